/*
 * Checks two groups of UI components in a simulated world: a toggle whose state persists under a
 * settings key, and progress displays that pass a value to a fill image and a text label. The
 * toggle tests use a helper that wires button, animator and toggle on one object and records the
 * announced states; they compare that record with the stored integer and the animator. The
 * progress tests mostly build a bar whose display feeds both updaters, then read the image and
 * label, with or without running frames in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/device/RecordingDeviceInfo.h"
#include "engine/store/StoredSettings.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/AnimatedProgressDisplay.h"
#include "src/ui/ImageFillProgressViewUpdater.h"
#include "src/ui/InstantProgressDisplay.h"
#include "src/ui/PercentageProgressViewUpdater.h"
#include "src/ui/ToggleButton.h"

using engine::GameObject;

namespace {

// Holds one wired toggle and the states it has announced, oldest first. Its address must stay
// fixed, since the subscription made in MakeToggle keeps a reference to it.
struct Toggle {
    ToggleButton* toggle;
    engine::Button* button;
    engine::Animator* anim;
    std::vector<bool> raised;
};

void MakeToggle(Toggle& t, const char* id, bool android, bool ios, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(std::string("Toggle_") + id);
    if (parent) go->transform().SetParent(&parent->transform(), false);
    // Spans the component adds and the field writes below, so the references, id and defaults are
    // all set by the time the scope ends.
    engine::WakeScope scope;
    t.button = go->AddComponent<engine::Button>();
    t.anim = go->AddComponent<engine::Animator>();
    t.toggle = go->AddComponent<ToggleButton>();
    t.toggle->button = t.button;
    t.toggle->anim = t.anim;
    t.toggle->toggleId = id;
    t.toggle->defaultStatusAndroid = android;
    t.toggle->defaultStatusIOS = ios;
    t.toggle->OnClick().Subscribe([&t](bool s) { t.raised.push_back(s); });
}

}  // namespace

TEST(ToggleButtonTest, FirstShowUsesThePlatformDefaultAndStoresNothing) {
    // The defaults passed are on for Android and off for iOS, so the two passes expect opposite
    // results.
    for (auto platform : {engine::DevicePlatform::Android, engine::DevicePlatform::IPhone}) {
        engine::testing::World world;
        engine::RecordingDeviceInfo::Current().devicePlatform = platform;
        Toggle t;
        // OnClick is bound before the toggle is enabled, as scene wiring is.
        GameObject* holder = GameObject::Create("Holder");
        holder->SetActive(false);
        MakeToggle(t, "music", true, false, holder);
        EXPECT_TRUE(t.raised.empty());
        holder->SetActive(true);
        const bool expected = platform == engine::DevicePlatform::Android;
        EXPECT_EQ(t.toggle->status, expected);
        EXPECT_EQ(t.raised, std::vector<bool>{expected});
        EXPECT_EQ(t.anim->GetBool("status"), expected);
        EXPECT_EQ(t.anim->currentStateName(), expected ? "ON IDLE" : "OFF IDLE");
        EXPECT_FALSE(engine::StoredSettings::HasKey("Toggle_music"));
    }
}

TEST(ToggleButtonTest, APressFlipsStoresAndAnnouncesAndReenablingDoesNotDoubleTheListener) {
    engine::testing::World world;
    Toggle t;
    MakeToggle(t, "sfx", false, false);
    int sceneWired = 0;
    t.button->onClick.AddPersistentListener(t.button, [&] { ++sceneWired; });
    // Drops what enabling announced, so the record below holds the press alone.
    t.raised.clear();
    t.button->Click();
    EXPECT_TRUE(t.toggle->status);
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(engine::StoredSettings::GetInt("Toggle_sfx", -1), 1);
    EXPECT_TRUE(t.anim->GetBool("status"));
    EXPECT_EQ(t.raised, std::vector<bool>{true});

    t.toggle->SetEnabled(false);
    t.toggle->SetEnabled(true);
    EXPECT_EQ(t.raised, (std::vector<bool>{true, true})) << "enabling announces the stored state again";
    t.button->Click();
    EXPECT_FALSE(t.toggle->status) << "one press, one flip";
    EXPECT_EQ(engine::StoredSettings::GetInt("Toggle_sfx", -1), 0);
    EXPECT_EQ(sceneWired, 2) << "scene-wired listeners survive the disable";
}

TEST(ToggleButtonTest, OnlyAStoredOneIsOnAndOneIdSharesOneValue) {
    engine::testing::World world;
    // A stored 2 is neither 0 nor 1; it reads as off and overrides the default of true given for
    // both platforms.
    engine::StoredSettings::SetInt("Toggle_x", 2);
    Toggle a, b;
    MakeToggle(a, "x", true, true);
    EXPECT_FALSE(a.toggle->status);
    MakeToggle(b, "x", false, false);
    a.button->Click();
    // The second toggle was never pressed. It reports on because both share the key Toggle_x,
    // which the first toggle's press has updated.
    EXPECT_TRUE(b.toggle->CurrentStatus());
}

namespace {

struct ProgressFixture : ::testing::Test {
    engine::testing::World world;
    engine::Image* fill = nullptr;
    engine::Text* label = nullptr;
    template <class Display>
    Display* Make() {
        GameObject* go = GameObject::Create("Bar");
        engine::WakeScope scope;
        fill = GameObject::Create("Fill")->AddComponent<engine::Image>();
        label = GameObject::Create("Label")->AddComponent<engine::Text>();
        go->AddComponent<ImageFillProgressViewUpdater>()->fillImages = {fill};
        go->AddComponent<PercentageProgressViewUpdater>()->textBox = label;
        return go->AddComponent<Display>();
    }
};

}  // namespace

TEST_F(ProgressFixture, PercentRoundsHalvesToEven) {
    auto* view = GameObject::Create("P")->AddComponent<PercentageProgressViewUpdater>();
    view->textBox = GameObject::Create("T")->AddComponent<engine::Text>();
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves and go to the even
    // neighbours 12 and 38. -0.4 percent gives 0 without a minus sign, and a value beyond the int
    // range stops at 2147483647.
    const std::pair<float, const char*> cases[] = {{0.125f, "12%"}, {0.375f, "38%"}, {1.2f, "120%"},
                                                   {0.5f, "50%"},   {-0.004f, "0%"}, {1e30f, "2147483647%"}};
    for (auto& [value, text] : cases) {
        view->UpdateView(value);
        EXPECT_EQ(view->textBox->text, text) << value;
    }
    view->textWrapper = "Spins {0}/100";
    view->UpdateView(0.42f);
    EXPECT_EQ(view->textBox->text, "Spins 42/100");
}

TEST_F(ProgressFixture, InstantDisplayShowsTheValueBeforeReturning) {
    auto* display = Make<InstantProgressDisplay>();
    auto done = display->UpdateProgressTo(0.4f);
    EXPECT_TRUE(done.IsDone());
    EXPECT_FLOAT_EQ(display->CurrentProgress(), 0.4f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
    EXPECT_EQ(label->text, "40%");
}

TEST_F(ProgressFixture, AnimatedDisplayContinuesFromTheValueReached) {
    auto* display = Make<AnimatedProgressDisplay>();
    display->Init(0);
    auto first = display->UpdateProgressTo(1);
    world.Seconds(0.15f);
    const float reached = display->CurrentProgress();
    EXPECT_GT(reached, 0.3f);
    EXPECT_LT(reached, 1.0f);
    // Called mid-tween: the second tween takes over from the first, whose awaitable is done before
    // another frame runs.
    auto second = display->UpdateProgressTo(0.5f);
    EXPECT_TRUE(first.IsDone()) << "a cut-short tween still finishes its awaitable";
    world.Frame();
    EXPECT_NEAR(display->CurrentProgress(), reached, 0.1f) << "starts from the value on screen, not from 1";
    world.Seconds(0.4f);
    EXPECT_TRUE(second.IsDone());
    EXPECT_FLOAT_EQ(display->CurrentProgress(), 0.5f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
    EXPECT_EQ(label->text, "50%");
}

TEST_F(ProgressFixture, DestroyingTheDisplayStopsItsTween) {
    auto* display = Make<AnimatedProgressDisplay>();
    auto pending = display->UpdateProgressTo(1);
    world.Frame();
    engine::Destroy(&display->gameObject());
    world.Frame();
    // The label is on an object of its own, so it outlives the destroyed bar and would show a late
    // update from the tween.
    const std::string shown = label->text;
    EXPECT_TRUE(pending.IsDone());
    world.Seconds(0.5f);
    EXPECT_EQ(label->text, shown);
}
