/*
 * Covers the path from the selected mode to a running level: the instatiator creates the mode's
 * level manager, which loads the level data, sets up the lanes, reports the start, moves the game
 * state to Play and raises the started event. Later calls on the manager move the state, the level
 * indices and the core events together. The remaining tests cover the level label and the level
 * data files. The provider is prepared by hand in SetUp instead of through a start-up scene, and
 * the events, resource loader and content folder are shared by the whole process, so what a test
 * changes there has to be put back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/device/RecordingAnalytics.h"
#include "engine/store/ContentError.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/Resources.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "src/alpha/AlphaLevelManager.h"
#include "src/gameflow/CoreEvents.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/gameflow/GameStateEvents.h"
#include "src/gameflow/GameStateProvider.h"
#include "src/gameflow/LevelDataAssets.h"
#include "src/gameflow/LevelDisplay.h"
#include "src/gameflow/LevelManagerInstatiator.h"
#include "src/gameflow/ResourcesGameLevelData.h"
#include "src/gameflow/TemplateLevelData.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/PlayfieldContent.h"

using Brio::Events::CoreEvents;
using Brio::GameModes::GameModeProvider;
using Brio::GameState::GameStateEvents;
using Brio::GameState::GameStateProvider;
using State = Brio::GameState::GameState;
using engine::GameObject;
using engine::RecordingAnalytics;

namespace {

// A selected mode with two levels, a state provider and a lane generator on the shipped lanes.
class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Templates::Register("TestLevelManager", [] {
            GameObject* go = GameObject::Create("LevelManager");
            go->AddComponent<Brio::Alpha::AlphaLevelManager>();
            return go;
        });
        engine::Templates::Register("TestLevel", [] { return GameObject::Create("LevelObject"); });
        withTemplate.levelTemplate = engine::Templates::Find("TestLevel");
        container.name = "TestLevels";
        container.restartOnLevel = 0;
        // Each index stands for one kind of data: 0 has a template, 1 has none, 2 names a resource
        // that does not exist. Tests pick a kind by setting the current level index.
        container.gameLevels = {&withTemplate, &empty, &missingResource};
        mode.name = "TestMode";
        mode.levelsContainer = &container;
        mode.levelManager = engine::Templates::Find("TestLevelManager");

        GameObject* managers = GameObject::Create("Managers");
        // Kept inactive while components are added, so neither of them wakes before both are
        // there.
        managers->SetActive(false);
        provider = managers->AddComponent<GameModeProvider>();
        states = managers->AddComponent<GameStateProvider>();
        managers->SetActive(true);
        provider->SetEnabled(false);  // no scene load at start
        // No default mode was given, so the selection and the levels system that waking would have
        // produced are filled in here. Init needs the finished container, as it works with its
        // level list.
        provider->CurrentGameMode = &mode;
        provider->CurrentLevelsSystem = std::make_unique<Brio::GameModes::LevelsSystem>();
        provider->CurrentLevelsSystem->Init(&container);

        lanes = GameObject::Create("LanesSpawner")->AddComponent<LanesSpawner>();
        // Keeps the address of the returned reference, so the loaded levels must outlive the
        // spawner.
        lanes->allLevels = &PlayfieldContent::LoadAllLevels("AllLevelsConfig");
        lanes->levelCounter = GameObject::Create("Counter")->AddComponent<engine::Text>();
    }
    // These events are static and the handlers in the tests capture local variables by reference.
    // A handler left behind would write to a dead stack frame in a later test.
    void TearDown() override {
        CoreEvents::OnLevelStarted.Clear();
        CoreEvents::OnLevelCompleted.Clear();
        CoreEvents::OnLevelFail.Clear();
        CoreEvents::OnLevelPause.Clear();
    }

    Brio::GameModes::LevelsSystem& Levels() { return *provider->CurrentLevelsSystem; }
    Brio::Alpha::AlphaLevelManager* Start() {
        // The object is active, so adding the component runs it at once and the manager exists on
        // the next line. The cast gives null when no manager was created.
        GameObject::Create("Instatiator")->AddComponent<Brio::GameModes::LevelManagerInstatiator>();
        return dynamic_cast<Brio::Alpha::AlphaLevelManager*>(LevelManager::Instance.Get());
    }
    // Counts over everything recorded since the world was set up, so the number grows with each
    // level started within a test.
    static int LevelStarts() {
        int n = 0;
        for (const auto& e : RecordingAnalytics::Current().Events())
            n += e.kind == RecordingAnalytics::Event::Kind::LevelStarted;
        return n;
    }

    engine::testing::World world;
    Brio::GameLevels::TemplateLevelData withTemplate;
    Brio::GameLevels::TemplateLevelData empty;
    Brio::GameLevels::ResourcesGameLevelData missingResource{"NoSuchLevel"};
    Brio::GameModes::GameModeLevelsContainer container;
    Brio::GameModes::GameMode mode;
    GameModeProvider* provider = nullptr;
    GameStateProvider* states = nullptr;
    LanesSpawner* lanes = nullptr;
};

}  // namespace

TEST_F(LevelManagerTest, TheInstatiatorStartsTheCurrentLevelInOrderBeforeItReturns) {
    // Index 1 and shown number 7 are deliberately far apart, so swapping them between the lanes
    // and the label would fail the checks below.
    Levels().SetCurrentLevelIndex(1);
    Levels().SetShownLevelIndex(7);
    std::vector<std::string> seen;
    // Notes how many start reports existed when the state changed. Together with the handler
    // below, this fixes the order: analytics report, then state, then started event.
    GameStateEvents::OnGameStateChange.Subscribe([&](State s) {
        seen.push_back("state " + std::to_string(static_cast<int>(s)) + " after " + std::to_string(LevelStarts()) +
                       " start reports");
    });
    CoreEvents::OnLevelStarted.Subscribe([&] { seen.push_back("started in state " + std::to_string(static_cast<int>(states->CurrentState()))); });
    engine::LogCapture log;

    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(lanes->currentLevel, 1) << "the lanes get the level index";
    EXPECT_EQ(lanes->levelCounter->text, "Level 7") << "and the shown number";
    EXPECT_TRUE(log.Contains("Start Level: 7"));
    // 4 is the numeric value of Play, the state a started level ends in. Inserting a state before
    // it in the enum would change these strings.
    EXPECT_EQ(seen, (std::vector<std::string>{"state 4 after 1 start reports", "started in state 4"}));
    // TearDown does not clear this event, and the handler refers to the local vector.
    GameStateEvents::OnGameStateChange.Clear();
}

TEST_F(LevelManagerTest, LevelDataOfEachKindLoadsOrIsSkippedAndTheLevelStartsEitherWay) {
    struct Case {
        int index;
        bool levelObject;
        const char* warning;
    };
    // Missing level data is not fatal: index 1 loads nothing silently, index 2 logs a warning with
    // the full resource path, and both still reach Play.
    for (const Case& c : {Case{0, true, nullptr}, Case{1, false, nullptr},
                          Case{2, false, "No level object at resources path \"Levels/NoSuchLevel\""}}) {
        Levels().SetCurrentLevelIndex(c.index);
        // The previous case left the state at Play, so it is reset to let the check below prove
        // this start.
        states->ChangeGameState(State::None);
        engine::LogCapture log;
        LevelManager* manager = Start();
        ASSERT_NE(manager, nullptr);
        GameObject* level = GameObject::Find("LevelObject");
        EXPECT_EQ(level != nullptr, c.levelObject) << c.index;
        if (level) {
            EXPECT_EQ(level->transform().position(), engine::Vector3(0, 0, 0));
        }
        if (c.warning) {
            EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning)) << c.index;
        }
        // Reports add up over the loop: case 0 expects 1, case 1 expects 2, case 2 expects 3. The
        // cases therefore have to run in index order.
        EXPECT_EQ(LevelStarts(), c.index + 1) << c.index;
        EXPECT_EQ(states->CurrentState(), State::Play) << c.index;
        // The manager is a singleton, so the next case would be refused while this one lives. No
        // frame runs in the loop, hence the immediate form.
        engine::DestroyImmediate(&manager->gameObject());
        // Left alive, it would be found by name in the next case, which expects no level object.
        if (level) engine::DestroyImmediate(level);
    }
}

TEST_F(LevelManagerTest, CompleteFailAndPauseMoveTheStateAndRaiseTheirEvents) {
    auto* manager = Start();
    ASSERT_NE(manager, nullptr);
    std::vector<std::string> events;
    CoreEvents::OnLevelCompleted.Subscribe([&] { events.push_back("completed"); });
    CoreEvents::OnLevelFail.Subscribe([&] { events.push_back("failed"); });
    CoreEvents::OnLevelPause.Subscribe([&](bool paused) { events.push_back(paused ? "paused" : "resumed"); });

    manager->LevelFailed();
    EXPECT_EQ(states->CurrentState(), State::Lose);
    // Failing keeps both numbers, so the same level is played again.
    EXPECT_EQ(Levels().LevelIndex(), 0);
    EXPECT_EQ(Levels().ShownLevelIndex(), 1);

    manager->LevelPaused(true);
    EXPECT_EQ(states->CurrentState(), State::Pause);
    // Resuming sets Play outright. It does not return to Lose, the state that was current before
    // the pause.
    manager->LevelPaused(false);
    EXPECT_EQ(states->CurrentState(), State::Play);

    manager->LevelCompleted();
    EXPECT_EQ(states->CurrentState(), State::Win);
    EXPECT_EQ(Levels().LevelIndex(), 1);
    EXPECT_EQ(Levels().ShownLevelIndex(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"failed", "paused", "resumed", "completed"}));
    // This manager has no completion check of its own to run, and calling it is reported as a
    // logic error.
    EXPECT_THROW(manager->CheckLevelCompletion(), std::logic_error);
}

TEST_F(LevelManagerTest, ASecondManagerIsRefusedAndStartsNothing) {
    Start();
    engine::LogCapture log;
    // Goes round the instatiator and builds a manager straight from the template, so the singleton
    // rule itself has to stop it.
    engine::Instantiate(*mode.levelManager);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "An instance of this singleton already exists."));
    // Gives the refused manager a frame in which it could still start a level or be removed.
    world.Frame();
    EXPECT_EQ(LevelStarts(), 1);
    EXPECT_EQ(engine::FindObjectsOfType<LevelManager>().size(), 1u);
}

TEST_F(LevelManagerTest, WithoutAModeNoManagerIsCreated) {
    // Without a mode there is no manager template to use, so the instatiator logs an error and
    // leaves the level unstarted.
    provider->CurrentGameMode = nullptr;
    engine::LogCapture log;
    EXPECT_EQ(Start(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "level does not start"));
    EXPECT_EQ(LevelStarts(), 0);
}

TEST_F(LevelManagerTest, TheLabelShowsTheShownLevelWithItsOffset) {
    struct Case {
        int shown, offset;
        const char* format;
        const char* expected;
    };
    // The label prints shown plus offset, for example 12 + 1 gives "Lv.13". The lowest int is
    // written as a subtraction because 2147483648 does not fit in an int literal.
    for (const Case& c : {Case{1, 0, "Level {0}", "Level 1"}, Case{1, -1, "Level {0}", "Level 0"},
                          Case{3, 0, "Level {0}", "Level 3"}, Case{12, 1, "Lv.{0}", "Lv.13"},
                          // Held at the ends of the int range rather than wrapping.
                          Case{2147483647, 1, "Level {0}", "Level 2147483647"},
                          Case{-2147483647 - 1, -1, "Level {0}", "Level -2147483648"}}) {
        Levels().SetShownLevelIndex(c.shown);
        GameObject* go = GameObject::Create("Label");
        // Inactive until offset and format are set, so the label cannot wake with its defaults.
        go->SetActive(false);
        auto* text = go->AddComponent<engine::Text>();
        auto* display = go->AddComponent<Brio::GameLevels::LevelDisplay>();
        display->offset = c.offset;
        display->textWrappper = c.format;
        go->SetActive(true);
        world.Frame();
        EXPECT_EQ(text->text, c.expected);
    }
}

TEST_F(LevelManagerTest, ShippedLevelDataLoadsOncePerName) {
    const auto& level = Brio::GameLevels::LevelDataAssets::Load("Level_1");
    // Equal addresses mean the second call returned the cached object, so callers share one
    // instance per name.
    EXPECT_EQ(&level, &Brio::GameLevels::LevelDataAssets::Load("Level_1"));
    EXPECT_NE(dynamic_cast<const Brio::GameLevels::TemplateLevelData*>(&level), nullptr);
    EXPECT_THROW(Brio::GameLevels::LevelDataAssets::Load("NoSuchLevelData"), std::exception);
}

TEST_F(LevelManagerTest, MalformedLevelDataNamesTheFileAndTheField) {
    namespace fs = std::filesystem;
    const fs::path root = world.DataPath() / "content";
    // Redirects content lookups to a temporary folder, which must be undone at the end because
    // other tests load the shipped files.
    engine::ContentFolder::SetOverride(root.string());
    fs::create_directories(root / "gamemodes" / "leveldata");
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(root / "gamemodes" / "leveldata" / (name + ".json")) << text;
    };
    // Each file breaks one thing: an unknown type, a missing address, and a template name that is
    // not registered.
    write("BadType", R"({"type": "PrefabLevel"})");
    write("NoAddress", R"({"type": "ResourcesGameLevelData"})");
    write("NoTemplate", R"({"type": "TemplateLevelData", "levelTemplate": "Nowhere"})");
    for (const auto& [name, field] : std::vector<std::pair<std::string, std::string>>{
             {"BadType", "type"}, {"NoAddress", "address"}, {"NoTemplate", "levelTemplate"}}) {
        try {
            Brio::GameLevels::LevelDataAssets::Load(name);
            ADD_FAILURE() << name << " was accepted";
        } catch (const engine::ContentError& e) {
            // The error gives the path relative to the content root, so the temporary folder does
            // not appear in it.
            EXPECT_EQ(e.file(), "gamemodes/leveldata/" + name + ".json");
            EXPECT_EQ(e.field(), field) << name;
        }
    }
    engine::ContentFolder::Reset();
}

TEST_F(LevelManagerTest, AResourcesLevelComesAtTheLoadedObjectsOwnPlace) {
    engine::Resources::SetLoader<engine::Template>([](const std::string& path) -> std::unique_ptr<engine::Template> {
        // The address "Meadow" must arrive with the "Levels/" prefix. Other paths yield null,
        // which is how the loader says there is no such resource.
        if (path != "Levels/Meadow") return nullptr;
        return std::make_unique<engine::Template>("Meadow", [] {
            GameObject* go = GameObject::Create("MeadowLevel");
            // Away from the origin, so a load that reset the position would be caught.
            go->transform().SetPosition({3, 0, -2});
            return go;
        });
    });
    Brio::GameLevels::ResourcesGameLevelData meadow("Meadow");
    meadow.LoadData();
    GameObject* level = GameObject::Find("MeadowLevel");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->transform().position(), engine::Vector3(3, 0, -2));
    // The loader is registered globally for this type, so it is removed again for the tests that
    // follow.
    engine::Resources::SetLoader<engine::Template>(nullptr);
}
