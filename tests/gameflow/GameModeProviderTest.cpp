/*
 * Drives a GameModeProvider inside a simulated engine world and reads the outcome from its fields,
 * the captured log, a scene build counter and the saved record. The fixture supplies one mode with
 * two extra elements and registers the scenes. Boot then creates the managers, which select the
 * mode as they wake. Scene loads show up after the next world.Frame(), so a test looks at
 * wake-time results first and steps a frame before it looks at the scene. The record on disk
 * carries progress between runs, and a test that needs earlier progress must write it before Boot.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/device/Application.h"
#include "engine/store/Files.h"
#include "engine/testing/World.h"
#include "src/foundation/SavesDirectories.h"
#include "src/foundation/SceneAppManager.h"
#include "src/foundation/SettingsContainer.h"
#include "src/gameflow/GameModeProvider.h"

using namespace Brio::GameModes;

namespace {

struct ProviderFixture : ::testing::Test {
    // Declared first, so the world is built before the other members and torn down after them.
    engine::testing::World world;
    engine::LogCapture log;
    GameModeLevelsContainer container;
    Brio::SceneManagement::SceneData gameScene;
    Brio::Settings::SettingsContainer settings;
    engine::Template extraA{"ExtraA", [] { return engine::GameObject::Create("ExtraA"); }};
    engine::Template extraB{"ExtraB", [] { return engine::GameObject::Create("ExtraB"); }};
    GameMode mode;
    int gameSceneBuilds = 0;

    ProviderFixture() {
        container.name = "AlphaLevels";
        // Three null entries give the list its length. The tests here move indices through it
        // without opening a level.
        container.gameLevels.assign(3, nullptr);
        // This string has to match the scene registered as "Game" below, because the load is
        // observed through that scene's build callback.
        gameScene.name = gameScene.Name = "Game";
        engine::SceneManager::RegisterScene("Boot", 0, [] {});
        engine::SceneManager::RegisterScene("Game", 1, [this] { ++gameSceneBuilds; });
        mode.name = "Alpha";
        mode.sceneToLoad = &gameScene;
        mode.levelsContainer = &container;
        mode.globalSettings = &settings;
        mode.additionalElements = {&extraA, &extraB};
    }

    // The boot managers, as the start-up scene holds them.
    GameModeProvider* Boot() {
        // Holds back the wake of all three managers until the scope closes, so the provider wakes
        // with defaultGameMode already set and the other two components present.
        engine::WakeScope scope;
        engine::GameObject::Create("Saves")->AddComponent<Brio::Saves::SavesDirectories>();
        engine::GameObject::Create("Scenes")->AddComponent<Brio::SceneManagement::SceneAppManager>();
        return AddProvider();
    }
    GameModeProvider* AddProvider() {
        // AddComponent outside a scope would wake the provider before the next line has given it a
        // mode.
        engine::WakeScope scope;
        auto* p = engine::GameObject::Create("GameMode")->AddComponent<GameModeProvider>();
        p->defaultGameMode = &mode;
        return p;
    }
    std::filesystem::path RecordPath() const { return world.DataPath() / "Levels" / "AlphaLevels.json"; }
};

}  // namespace

// Selection, the levels system and the spawned elements are checked with no frame run, so they
// must be finished when Boot returns. The frame rate, sleep setting and scene load are read after
// one frame.
TEST_F(ProviderFixture, StartUpSelectsModeSpawnsElementsAndLoadsTheGameScene) {
    GameModeProvider* provider = Boot();
    EXPECT_EQ(provider->CurrentGameMode, &mode);
    EXPECT_EQ(provider->CurrentSettings(), &settings);
    ASSERT_TRUE(provider->CurrentLevelsSystem);
    EXPECT_EQ(provider->CurrentLevelsSystem->ShownLevelIndex(), 1);
    EXPECT_TRUE(log.Contains("Game mode selected was: <color=#00FF00FF>Alpha</color>"));

    // Spawned in list order, at the origin, without a parent, each logged.
    auto* a = engine::GameObject::Find("ExtraA");
    auto* b = engine::GameObject::Find("ExtraB");
    ASSERT_TRUE(a && b);
    // The ids stand in for creation order: ExtraA comes first in the mode's list, so it must have
    // the lower id.
    EXPECT_LT(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(a->transform().position(), engine::Vector3());
    const char* lines[] = {"Loading game mode elements...",
                           "Spawned a additional element from GameMode named: <color=#00FF00FF>ExtraA</color>",
                           "Spawned a additional element from GameMode named: <color=#00FF00FF>ExtraB</color>",
                           "Finished spawning GameMode elements."};
    for (const char* line : lines) EXPECT_TRUE(log.Contains(line)) << line;
    // Two objects were spawned, yet the provider's own list stays empty. The swap test therefore
    // puts an entry in by hand.
    EXPECT_TRUE(provider->additionalElements.empty());

    world.Frame();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Application::sleepTimeout(), -1);
    EXPECT_EQ(gameSceneBuilds, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(GameModeProvider::Instance.Get(), provider) << "the provider survives the scene load";
}

TEST_F(ProviderFixture, ASecondProviderIsDestroyedAndChangesNothing) {
    GameModeProvider* first = Boot();
    // Moves the shown number from 1 to 2, so a duplicate that reset or replaced the progress would
    // be noticed below.
    first->CurrentLevelsSystem->CompleteEvent();
    GameMode other = mode;
    other.name = "Other";
    GameModeProvider* second;
    {
        engine::WakeScope scope;
        second = engine::GameObject::Create("GameMode2")->AddComponent<GameModeProvider>();
        second->defaultGameMode = &other;
    }
    EXPECT_EQ(GameModeProvider::Instance.Get(), first);
    // Read before the next frame, while the duplicate can still be inspected. Its levels system
    // was not set up, so it cannot compete for the record.
    EXPECT_FALSE(second->CurrentLevelsSystem);
    EXPECT_EQ(first->CurrentGameMode, &mode);
    EXPECT_EQ(first->CurrentLevelsSystem->ShownLevelIndex(), 2);
    EXPECT_EQ(log.Count("Game mode selected was"), 1);
    world.Frame();
    EXPECT_EQ(gameSceneBuilds, 1) << "the duplicate loads no scene";
}

TEST_F(ProviderFixture, PauseAndQuitWriteTheRecordResumeDoesNot) {
    GameModeProvider* provider = Boot();
    world.Frame();
    provider->CurrentLevelsSystem->CompleteEvent();
    // False means resume. The missing file also shows that completing a level does not save by
    // itself.
    world.runtime().RaiseApplicationPause(false);
    EXPECT_FALSE(engine::Files::Exists(RecordPath()));
    world.runtime().RaiseApplicationPause(true);
    // One completion from a fresh start: the level goes from 0 to 1, the highest is the level just
    // finished, 0, and the shown number goes from 1 to 2. The text is compared whole, so member
    // order counts too.
    EXPECT_EQ(engine::Files::ReadAllText(RecordPath()).value_or(""),
              R"({"_levelIndex":1,"_highestLevelIndex":0,"_shownLevelIndex":2})");
    provider->CurrentLevelsSystem->CompleteEvent();
    world.runtime().RaiseApplicationQuit();
    EXPECT_EQ(engine::Files::ReadAllText(RecordPath()).value_or(""),
              R"({"_levelIndex":2,"_highestLevelIndex":1,"_shownLevelIndex":3})");
}

TEST_F(ProviderFixture, ProgressSavedInOneRunIsLoadedByTheNext) {
    // Has to be on disk before Boot, as the provider reads it while waking. The shown number 9 is
    // independent of level index 2 and must come back unchanged.
    ASSERT_TRUE(engine::Files::WriteAllText(RecordPath(), R"({"_levelIndex":2,"_highestLevelIndex":1,"_shownLevelIndex":9})"));
    GameModeProvider* provider = Boot();
    EXPECT_EQ(provider->CurrentLevelsSystem->LevelIndex(), 2);
    EXPECT_EQ(provider->CurrentLevelsSystem->ShownLevelIndex(), 9);
}

TEST_F(ProviderFixture, WithoutADefaultModeItReportsAndLoadsNothing) {
    mode.name = "unused";
    GameModeProvider* provider;
    {
        // Repeats Boot without the assignment of defaultGameMode, so the provider wakes with a
        // null mode.
        engine::WakeScope scope;
        engine::GameObject::Create("Saves")->AddComponent<Brio::Saves::SavesDirectories>();
        engine::GameObject::Create("Scenes")->AddComponent<Brio::SceneManagement::SceneAppManager>();
        provider = engine::GameObject::Create("GameMode")->AddComponent<GameModeProvider>();
    }
    EXPECT_EQ(provider->CurrentSettings(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "GameModeProvider has no default game mode"));
    world.Frame();
    EXPECT_EQ(gameSceneBuilds, 0);
    // Quitting without a selected mode must cope with there being no progress to save, and leave
    // no file.
    world.runtime().RaiseApplicationQuit();
    EXPECT_FALSE(engine::Files::Exists(RecordPath()));
}

TEST_F(ProviderFixture, SwapChangesModeReloadsSceneAndKeepsTheLevelSequence) {
    GameModeProvider* provider = Boot();
    world.Frame();
    LevelsSystem* before = provider->CurrentLevelsSystem.get();
    GameMode other = mode;
    other.name = "Other";
    // The copy keeps the same levels container, which is what lets the level sequence carry on.
    // With no elements of its own, it spawns nothing extra.
    other.additionalElements = {};
    auto* old = engine::GameObject::Create("Recorded");
    // Makes the object survive the scene reload, so its disappearance can only be the work of the
    // swap.
    engine::DontDestroyOnLoad(old);
    provider->additionalElements.emplace_back(old);
    provider->SwapGameMode(&other);
    world.Frame();
    EXPECT_EQ(provider->CurrentGameMode, &other);
    EXPECT_EQ(provider->CurrentLevelsSystem.get(), before);
    EXPECT_EQ(gameSceneBuilds, 2);
    EXPECT_FALSE(provider->additionalElements[0]) << "the recorded element was destroyed";
}
