/*
 * Exercises the life of UI windows, from template lookup through creation under a UiRoot to
 * closing and destruction. The fixture chains game mode, settings container and window settings by
 * pointer, and the creator finds its templates through that chain unless a test hands it one
 * directly. Windows that open are listed by the creator and leave the list when closed, while a
 * scene load can leave a stale entry behind. The last tests use WindowSettings alone, for sorting,
 * duplicate checks and loading from JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/testing/World.h"
#include "src/cheats/CheatsWindow.h"
#include "src/foundation/SettingsContainer.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/ui/UiRoot.h"
#include "src/ui/Window.h"
#include "src/ui/WindowCreator.h"
#include "src/ui/WindowSettings.h"

using namespace Brio::UI::Windows;
using engine::GameObject;

using Brio::Cheats::CheatsWindow;

namespace {

// Has no entry in the fixture's settings, so it serves for lookup misses and for windows opened
// from a template passed by hand.
class OtherWindow : public Window {};

// Pairs a name with a factory that builds a new object per call. The lambda copies the name,
// because it runs after this function's argument may be gone.
engine::Template WindowTemplate(const std::string& name) {
    return {name, [name] {
                GameObject* go = GameObject::Create(name);
                go->AddComponent<Window>();
                return go;
            }};
}
template <class T>
engine::Template TemplateOf(const std::string& name) {
    return {name, [name] {
                GameObject* go = GameObject::Create(name);
                go->AddComponent<T>();
                return go;
            }};
}

// Owns the templates and settings that the mode reaches through raw pointers, so they stay valid
// for the whole test. Tests edit these members directly to change what the creator will find.
struct WindowsFixture : ::testing::Test {
    engine::testing::World world;
    engine::LogCapture log;
    engine::Template plain = WindowTemplate("PlainWindow");
    engine::Template cheats = TemplateOf<CheatsWindow>("CheatsWindow");
    WindowSettings windowSettings;
    Brio::Settings::SettingsContainer container;
    Brio::GameModes::GameMode mode;
    WindowCreator* creator = nullptr;
    UiRoot* root = nullptr;

    WindowsFixture() {
        // Order matters: lookups take the first match, and the plain Window entry stands before
        // the CheatsWindow one.
        windowSettings.windows = {&plain, &cheats};
        container.AllSettings = {&windowSettings};
        mode.name = "Alpha";
        mode.globalSettings = &container;
        engine::SceneManager::RegisterScene("Game", 1, [] {});
        // The scene is loaded before the objects are created, since a load destroys scene objects
        // such as open windows.
        engine::SceneManager::LoadSceneNow("Game");
        {
            engine::WakeScope scope;
            GameObject::Create("GameMode")->AddComponent<Brio::GameModes::GameModeProvider>()->defaultGameMode = &mode;
            creator = GameObject::Create("Windows")->AddComponent<WindowCreator>();
        }
        root = GameObject::Create("Canvas")->AddComponent<UiRoot>();
    }
};

}  // namespace

TEST_F(WindowsFixture, AWindowOpensOnceAndClosesOnce) {
    std::vector<std::string> events;
    std::vector<Window*> announced;
    creator->NewWindowOpened.Subscribe([&](Window* w) { announced.push_back(w); });

    EXPECT_FALSE(creator->CheckIfAlreadyExists<CheatsWindow>());
    CheatsWindow* w = creator->CreateWindow<CheatsWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->transform().parent(), &root->transform());
    EXPECT_TRUE(w->gameObject().activeSelf());
    EXPECT_EQ(announced, std::vector<Window*>{w});
    EXPECT_TRUE(creator->CheckIfAlreadyExists<CheatsWindow>());
    EXPECT_TRUE(creator->CheckIfAlreadyExists<Window>()) << "a derived window counts for its base";
    EXPECT_FALSE(creator->CheckIfAlreadyExists<OtherWindow>());

    for (auto* e : {&w->Closing, &w->Closed})
        e->Subscribe([&events, e, w] { events.push_back(e == &w->Closing ? "Closing" : "Closed"); });
    // Taken before the close and done as soon as Close returns, with no frame in between.
    auto closeTask = w->CloseTask();
    w->Close();
    // The second call must do nothing; the record below holds one Closing and one Closed, in that
    // order.
    w->Close();
    EXPECT_EQ(events, (std::vector<std::string>{"Closing", "Closed"}));
    EXPECT_TRUE(closeTask.IsDone());
    EXPECT_TRUE(w->IsClosing());
    EXPECT_FALSE(creator->CheckIfAlreadyExists<CheatsWindow>());
    EXPECT_FALSE(creator->IsAnyWindowsOpened());
    // Closing unlists the window at once, but the object's destruction is checked after a frame.
    // The Ref turns false when the object is gone, whereas w would dangle.
    engine::Ref<GameObject> go(&w->gameObject());
    world.Frame();
    EXPECT_FALSE(go) << "a closed window is destroyed";
}

TEST_F(WindowsFixture, ShowRaisesOpeningAndEndShowProcessRaisesOpened) {
    int opening = 0, opened = 0;
    // The override writes through hook, which is null at creation, so the test must set it before
    // EndShowProcess runs.
    struct Counting : Window {
        int* hook = nullptr;
        void OnWindowOpened() override { ++*hook; }
    };
    engine::Template counting = TemplateOf<Counting>("Counting");
    // The explicit template stands in for the settings lookup, which has no entry for this local
    // type.
    auto* w = creator->CreateWindow<Counting>(&counting);
    ASSERT_NE(w, nullptr);
    int openedHook = 0;
    w->hook = &openedHook;
    w->Opening.Subscribe([&] { ++opening; });
    w->Opened.Subscribe([&] { ++opened; });
    w->Show();
    w->EndShowProcess();
    EXPECT_EQ(opening, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(openedHook, 1);
}

TEST_F(WindowsFixture, CloseAllClosesEveryOpenWindow) {
    engine::Template other = TemplateOf<OtherWindow>("Other");
    std::vector<Window*> windows = {creator->CreateWindow<Window>(), creator->CreateWindow<CheatsWindow>(),
                                    creator->CreateWindow<OtherWindow>(&other)};
    int closed = 0;
    for (Window* w : windows) {
        ASSERT_NE(w, nullptr);
        w->Closed.Subscribe([&] { ++closed; });
    }
    EXPECT_EQ(creator->CurrentWindows().size(), 3u);
    creator->CloseAll();
    EXPECT_EQ(closed, 3);
    EXPECT_TRUE(creator->CurrentWindows().empty());
    EXPECT_TRUE(creator->TryClose<Window>() == false);
}

TEST_F(WindowsFixture, TryCloseClosesTheOpenWindowOfThatType) {
    EXPECT_FALSE(creator->TryClose<CheatsWindow>());
    auto* w = creator->CreateWindow<CheatsWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(creator->TryClose<CheatsWindow>());
    EXPECT_TRUE(w->IsClosing());
    // The closed window is no longer found, even though no frame has run since TryClose.
    EXPECT_FALSE(creator->TryClose<CheatsWindow>());
}

TEST_F(WindowsFixture, TemplateLookupTakesTheFirstMatchingEntry) {
    EXPECT_EQ(windowSettings.GetWindowFromType<Window>(), &plain);
    EXPECT_EQ(windowSettings.GetWindowFromType<CheatsWindow>(), &cheats);
    EXPECT_EQ(windowSettings.GetWindowFromType<OtherWindow>(), nullptr);
}

TEST_F(WindowsFixture, AMissingTemplateIsReportedAndOpensNothing) {
    EXPECT_EQ(creator->CreateWindow<OtherWindow>(), nullptr);
    EXPECT_TRUE(log.Contains("<color=#FF0000FF>Failed</color> to find Window with type "));
    EXPECT_FALSE(creator->IsAnyWindowsOpened());
}

TEST_F(WindowsFixture, MissLineNamesTheFullType) {
    // The remaining template builds the base class, which is not accepted for a derived type. The
    // type in the message is written with dots, not with C++ scope colons.
    windowSettings.windows = {&plain};
    EXPECT_EQ(creator->CreateWindow<CheatsWindow>(), nullptr);
    EXPECT_TRUE(log.Contains("<color=#FF0000FF>Failed</color> to find Window with type Brio.Cheats.CheatsWindow"));
}

TEST_F(WindowsFixture, AModeWithoutWindowSettingsIsAMissNotACrash) {
    // With no WindowSettings in the container, the creator must take the same path as for a
    // missing template: null and a log line.
    container.AllSettings.clear();
    EXPECT_EQ(creator->CreateWindow<CheatsWindow>(), nullptr);
    EXPECT_TRUE(log.Contains("to find Window with type Brio.Cheats.CheatsWindow"));
    EXPECT_FALSE(creator->IsAnyWindowsOpened());
}

TEST_F(WindowsFixture, MissingRootThrowsAndRegistersNothing) {
    // An inactive root is not found, so this leaves the creator without a Local root although the
    // object still exists.
    root->gameObject().SetActive(false);
    try {
        creator->CreateWindow<CheatsWindow>();
        FAIL() << "expected an exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Can not find UiRoot of type Local");
    }
    // The throw must come before the window is listed, or a failed call would leave an entry
    // behind.
    EXPECT_FALSE(creator->IsAnyWindowsOpened());
    EXPECT_THROW(creator->CreateWindow<CheatsWindow>(UiRootType::World), std::runtime_error);
}

TEST_F(WindowsFixture, RootTypeAndOverrideParentDecideWhereWindowsGo) {
    auto* worldRoot = GameObject::Create("WorldCanvas")->AddComponent<UiRoot>();
    // A root is Local unless told otherwise, as the fixture's own root shows, so the type has to
    // be set for the World request to find this one.
    worldRoot->RootType = UiRootType::World;
    GameObject* panel = GameObject::Create("Panel");
    panel->transform().SetParent(&worldRoot->transform(), false);
    // The override wins over the root's own transform as the parent of new windows.
    worldRoot->OverrideWindowsParent = &panel->transform();
    auto* w = creator->CreateWindowWithOptions<CheatsWindow>(UiRootType::World);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->transform().parent(), &panel->transform());
}

// A scene load destroys an open window without closing it; its stale entry must neither hide a
// live window of the same type nor let a second one open.
TEST_F(WindowsFixture, AWindowDestroyedByASceneLoadNeverHidesALiveOne) {
    ASSERT_NE(creator->CreateWindow<CheatsWindow>(), nullptr);
    engine::SceneManager::LoadScene("Game");
    world.Frame();
    // The fixture's canvas belonged to the scene that was replaced, so a new root is needed before
    // windows can open again. The creator remains in use.
    root = GameObject::Create("Canvas")->AddComponent<UiRoot>();
    EXPECT_FALSE(creator->CheckIfAlreadyExists<CheatsWindow>());
    // The two queries differ here: the check by type skips entries whose window is destroyed,
    // while this one counts them.
    EXPECT_TRUE(creator->IsAnyWindowsOpened()) << "the stale entry stays listed until closed";

    // The cheat button's call pattern: open only when none is open; pressed twice.
    for (int press = 0; press < 2; ++press)
        if (!creator->CheckIfAlreadyExists<CheatsWindow>()) creator->CreateWindow<CheatsWindow>();
    EXPECT_TRUE(creator->CheckIfAlreadyExists<CheatsWindow>());
    CheatsWindow* live = engine::FindObjectOfType<CheatsWindow>();
    ASSERT_NE(live, nullptr);
    int liveWindows = 0;
    // A stale entry tests false, so the count covers live windows. Two presses must give one, as
    // the second finds the first one's window.
    for (auto& entry : creator->CurrentWindows())
        if (entry) ++liveWindows;
    EXPECT_EQ(liveWindows, 1);
    // Must pass over the stale entry and close the live window, which the next line confirms.
    EXPECT_TRUE(creator->TryClose<CheatsWindow>());
    EXPECT_TRUE(live->IsClosing());
    creator->CloseAll();
    EXPECT_FALSE(creator->IsAnyWindowsOpened()) << "closing all also drops the stale entry";
}

TEST(WindowSettingsTest, SortOrdersByFirstLetterAndKeepsTiesInOrder) {
    engine::testing::World world;
    engine::Template m = WindowTemplate("Menu"), a = WindowTemplate("Alpha"), b = WindowTemplate("Bravo"),
                     a2 = WindowTemplate("Atlas");
    WindowSettings settings;
    // First letters are M, A, B, A. The two A entries keep their list order, Alpha at 1 before
    // Atlas at 3, then come Bravo and Menu.
    settings.windows = {&m, &a, &b, &a2};
    settings.Sort();
    EXPECT_EQ(settings.windows, (std::vector<const engine::Template*>{&a, &a2, &b, &m}));
}

TEST(WindowSettingsTest, TwoTemplatesOfOneWindowClassAreRejected) {
    engine::testing::World world;
    // X and Z differ in name but build the same class, and that is what clashes. Y builds the base
    // class Window, which does not count as the same type.
    engine::Template x = TemplateOf<CheatsWindow>("X"), y = WindowTemplate("Y"), z = TemplateOf<CheatsWindow>("Z");
    WindowSettings settings;
    settings.windows = {&x, &y};
    EXPECT_NO_THROW(settings.Validate());
    // The clash is reported by list position, so the first and third entries appear as 0 and 2.
    settings.windows = {&x, &y, &z};
    try {
        settings.Validate();
        FAIL() << "expected an exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Windows at 0 and 2 indexes have same type(Brio.Cheats.CheatsWindow) in WindowSettings");
    }
}

TEST(WindowSettingsTest, ContentListsTemplatesByNameAndMaySortThem) {
    engine::testing::World world;
    // JSON content refers to templates by name, so both names must be registered before FromJson
    // is called. The factories build different classes, as a list may not hold two templates of
    // one class.
    engine::Templates::Register("Menu", [] {
        GameObject* go = GameObject::Create("Menu");
        go->AddComponent<OtherWindow>();
        return go;
    });
    engine::Templates::Register("Alpha", [] {
        GameObject* go = GameObject::Create("Alpha");
        go->AddComponent<CheatsWindow>();
        return go;
    });
    auto plainOrder = WindowSettings::FromJson(engine::Json::parse(R"({"windows":["Menu","Alpha"]})"), "w.json");
    ASSERT_EQ(plainOrder->windows.size(), 2u);
    EXPECT_EQ(plainOrder->windows[0]->name(), "Menu");
    // Without sortList the listed order stands; with it, Alpha moves ahead of Menu.
    auto sorted = WindowSettings::FromJson(engine::Json::parse(R"({"windows":["Menu","Alpha"],"sortList":true})"), "w.json");
    EXPECT_EQ(sorted->windows[0]->name(), "Alpha");
    // The registry is static and outlives this test's World, so it is emptied to keep these names
    // out of later tests.
    engine::Templates::Clear();
}
