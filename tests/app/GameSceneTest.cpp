#include <gtest/gtest.h>

#include <string>

#include "app/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/RecordingAnalytics.h"
#include "engine/device/RecordingDeviceInfo.h"
#include "engine/input/KeyCode.h"
#include "engine/store/StoredSettings.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/alpha/OnboardingSetup.h"
#include "src/cheats/CheatManager.h"
#include "src/cheats/CheatsWindow.h"
#include "src/economy/CurrencyManager.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/gameflow/GameStateProvider.h"
#include "src/gameflow/LevelManager.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/powerups/PowerUp.h"
#include "src/rack/ObjectivesManager.h"
#include "src/screens/LoseScreenController.h"

namespace {

using engine::RecordingAnalytics;
using Kind = RecordingAnalytics::Event::Kind;

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterScenes();
        engine::SceneManager::LoadSceneNow(SceneNames::Start);
        world.Frames(3);
    }

    static engine::Button* ButtonNamed(const std::string& name) {
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>(true))
            if (b->gameObject().name() == name && b->gameObject().activeInHierarchy()) return b;
        return nullptr;
    }
    static int Count(Kind kind, const std::string& name) {
        int n = 0;
        for (const auto& e : RecordingAnalytics::Current().Events())
            if (e.kind == kind && e.name == name) ++n;
        return n;
    }
    Brio::GameModes::LevelsSystem& Levels() {
        return *Brio::GameModes::GameModeProvider::Instance->CurrentLevelsSystem;
    }
    // Presses start and waits out the camera's zoom, which frees the frog.
    void PressStart() {
        engine::Button* start = ButtonNamed("StartButton");
        ASSERT_NE(start, nullptr);
        start->Click();
        world.Seconds(2);
    }

    // The lanes of the current level that stand at their x.
    static int BuiltLanes() {
        const int lanes = LanesSpawner::Instance->LaneCount();
        int built = 0;
        for (int x = 0; x < lanes; ++x) {
            bool found = false;
            for (auto* g : engine::FindObjectsOfType<RiverBorderLaneManager>())
                found = found || engine::Mathf::RoundToInt(g->transform().position().x) == x;
            for (auto* w : engine::FindObjectsOfType<RiverLaneManager>())
                found = found || engine::Mathf::RoundToInt(w->transform().position().x) == x;
            built += found ? 1 : 0;
        }
        return built;
    }
    static PowerUp* PowerUpNamed(const std::string& name) {
        for (PowerUp* p : engine::FindObjectsOfType<PowerUp>(true))
            if (p->gameObject().name() == name) return p;
        return nullptr;
    }
    std::string FirstError() const {
        for (const auto& e : log.Entries())
            if (e.type == engine::LogType::Error) return e.message;
        return "";
    }
    // Reloads the game scene on the given level index.
    void MoveTo(int level) {
        Levels().SetCurrentLevelIndex(level);
        Levels().SetShownLevelIndex(level + 1);
        Levels().Reload();
        world.Frames(3);
    }

    engine::testing::World world;
    engine::LogCapture log;
};

}  // namespace

TEST_F(GameSceneTest, TheStartSceneLoadsTheGameSceneWhichStartsTheFirstLevelAndBuildsItsLanes) {
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::Game);
    ASSERT_TRUE(LevelManager::Instance);
    ASSERT_TRUE(LanesSpawner::Instance);
    EXPECT_EQ(LanesSpawner::Instance->currentLevel, 0);
    EXPECT_EQ(Brio::GameState::GameStateProvider::Instance->CurrentState(), Brio::GameState::GameState::Play);
    EXPECT_EQ(Count(Kind::LevelStarted, "1"), 1);

    world.Seconds(1);
    const int lanes = LanesSpawner::Instance->LaneCount();
    ASSERT_GT(lanes, 0);
    EXPECT_EQ(BuiltLanes(), lanes) << "every lane of the level stands at its x";
    engine::GameObject* label = engine::GameObject::Find("LevelLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Level 1");

    // The frog waits for the start button.
    EXPECT_TRUE(PlayerHop::Instance->blockMove);
    PressStart();
    EXPECT_FALSE(PlayerHop::Instance->blockMove);
    world.Seconds(0.1f);
    EXPECT_NE(engine::GameObject::Find("SwipeHand"), nullptr) << "the first level shows the swipe hand";
    world.Key(engine::KeyCode::UpArrow);
    world.Seconds(0.5f);
    EXPECT_EQ(engine::Mathf::RoundToInt(PlayerHop::Instance->transform().position().x), 1) << "one hop forward";
}

// Three times the frog rides a log off the side of the level; the third loss of a life ends the
// level, the revive is declined and the level restarts.
TEST_F(GameSceneTest, ThreeLivesLostOffTheSideEndTheLevelAndARestartPlaysItAgain) {
    PressStart();
    LivesManager* lives = LivesManager::Instance.Get();
    bool warned = false;
    for (int i = 0; i < 120 && !lives->lost; ++i) {
        warned = warned || engine::GameObject::Find("LivesWarning");
        PlayerHop* hop = PlayerHop::Instance.Get();
        if (hop->transform().position().x < 0.5f && !hop->blockMove && !hop->isRespawning) {
            world.Key(engine::KeyCode::UpArrow);
            world.Seconds(0.3f);
            world.Key(engine::KeyCode::UpArrow);
        }
        world.Seconds(0.5f);
    }
    ASSERT_TRUE(lives->lost) << "the frog still has " << lives->CurrentLives() << " lives";
    EXPECT_TRUE(warned) << "the last life was announced";
    world.Seconds(2);
    EXPECT_EQ(Count(Kind::Custom, "Fail_Lives_1"), 1);
    engine::GameObject* offer = engine::GameObject::Find("ReviveScreen");
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_EQ(engine::GameObject::Find("LoseReason")->GetComponent<engine::Text>()->text, "Out Of Lives");
    EXPECT_NE(ButtonNamed("ReviveButtonInactive"), nullptr) << "no coins for a revive yet";

    ButtonNamed("CloseReviveButton")->Click();
    world.Frame();
    int failures = 0;
    for (const auto& e : RecordingAnalytics::Current().Events())
        failures += e.kind == Kind::LevelFinished && !e.levelComplete && e.name == "1";
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Levels().LevelIndex(), 0);

    ButtonNamed("RestartButton")->Click();
    world.Frames(3);
    EXPECT_EQ(Count(Kind::Custom, "Restart_1"), 1);
    EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat("LossesInLevel", 0), 1);
    EXPECT_EQ(Count(Kind::LevelStarted, "1"), 2) << "the same level starts again";
    ASSERT_TRUE(LivesManager::Instance);
    EXPECT_FALSE(LivesManager::Instance->lost);
    EXPECT_EQ(LivesManager::Instance->CurrentLives(), 3);
}

// The level's goal is reached (its merges counted as the rack reports them); the win screen pays
// the reward and the reloaded game scene starts the next level.
TEST_F(GameSceneTest, ReachingTheGoalShowsTheWinScreenWhoseContinueStartsTheNextLevel) {
    PressStart();
    ObjectivesManager* goal = ObjectivesManager::Instance.Get();
    ASSERT_NE(goal, nullptr);
    const int coins = Brio::Economy::CurrencyManager::Instance->GetAmountOf(Brio::Economy::Currency::Coins);
    for (int i = 0; i < static_cast<int>(goal->_totalMatchesNeeded); ++i) goal->OnMerge.Raise();
    EXPECT_TRUE(LivesManager::Instance->won);
    EXPECT_EQ(Levels().LevelIndex(), 1) << "the win advances the level";
    world.Seconds(1.2f);
    engine::Button* next = ButtonNamed("ContinueButton");
    ASSERT_NE(next, nullptr) << "the win screen shows";
    EXPECT_EQ(engine::GameObject::Find("WinAmount")->GetComponent<engine::Text>()->text, "+20");

    next->Click();
    world.Frames(3);
    EXPECT_EQ(Brio::Economy::CurrencyManager::Instance->GetAmountOf(Brio::Economy::Currency::Coins), coins + 20);
    ASSERT_TRUE(LanesSpawner::Instance);
    EXPECT_EQ(LanesSpawner::Instance->currentLevel, 1);
    EXPECT_EQ(Count(Kind::LevelStarted, "2"), 1);
    EXPECT_EQ(engine::GameObject::Find("LevelLabel")->GetComponent<engine::Text>()->text, "Level 2");

    // The second level's hint holds the frog until it is dismissed.
    PressStart();
    world.Seconds(0.1f);
    ASSERT_NE(engine::GameObject::Find("RackHint"), nullptr);
    EXPECT_TRUE(PlayerHop::Instance->blockMove);
    world.Seconds(1);
    ButtonNamed("GotIt")->Click();
    world.Seconds(0.4f);
    EXPECT_EQ(engine::GameObject::Find("RackHint"), nullptr);
    EXPECT_FALSE(PlayerHop::Instance->blockMove);
}

TEST_F(GameSceneTest, TheLoseScreensHomeButtonOpensTheHomeSceneWhosePlayButtonReturnsToTheLevel) {
    PressStart();
    LivesManager::Instance->StartCoroutine(LivesManager::Instance->GameOver(0));
    world.Seconds(2.5f);
    ButtonNamed("CloseReviveButton")->Click();
    ButtonNamed("HomeButton")->Click();
    world.Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::Home);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 2);

    engine::Button* settings = ButtonNamed("SettingsButton");
    ASSERT_NE(settings, nullptr);
    settings->Click();
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "the menu's panel does not pause";

    ButtonNamed("PlayButton")->Click();
    world.Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::Game);
    EXPECT_EQ(Count(Kind::LevelStarted, "1"), 2);
}

TEST_F(GameSceneTest, GivingUpFromThePausePanelEndsTheLevelAsALoss) {
    PressStart();
    ButtonNamed("SettingsButton")->Click();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    ButtonNamed("GiveUpButton")->Click();
    ButtonNamed("GiveUpConfirmButton")->Click();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    world.Seconds(2.5f);
    EXPECT_TRUE(LivesManager::Instance->lost);
    EXPECT_NE(ButtonNamed("CloseReviveButton"), nullptr) << "the revive offer shows";
}

// Every level of the mode has lanes of its own: each starts, builds all its lanes and logs no
// error; the levels grow longer, and the power-ups unlock at the onboarding's levels.
TEST_F(GameSceneTest, EveryLevelOfTheModeBuildsItsLanesWithoutAnError) {
    const auto* container = Levels().Container();
    ASSERT_NE(container, nullptr);
    const int count = static_cast<int>(container->gameLevels.size());
    ASSERT_EQ(count, 5);
    int previousLanes = 0;
    for (int level = 0; level < count; ++level) {
        SCOPED_TRACE("level index " + std::to_string(level));
        if (level > 0) MoveTo(level);
        ASSERT_TRUE(LanesSpawner::Instance);
        EXPECT_EQ(LanesSpawner::Instance->currentLevel, level);
        EXPECT_EQ(engine::GameObject::Find("LevelLabel")->GetComponent<engine::Text>()->text,
                  "Level " + std::to_string(level + 1));
        PressStart();
        world.Seconds(1);
        const int lanes = LanesSpawner::Instance->LaneCount();
        EXPECT_GE(lanes, previousLanes) << "a later level is no shorter";
        EXPECT_EQ(BuiltLanes(), lanes);
        previousLanes = lanes;

        OnboardingSetup* setup = OnboardingSetup::Instance.Get();
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(PowerUpNamed("PowerUp_ExtraSlot")->locked(), level < setup->extraSlotUnlockLevel);
        EXPECT_EQ(PowerUpNamed("PowerUp_Magnet")->locked(), level < setup->magnetUnlockLevel);
        EXPECT_EQ(log.CountType(engine::LogType::Error), 0) << FirstError();
    }
}

TEST_F(GameSceneTest, ThePowerUpButtonsSitOnTheHudAndAreLockedOnTheFirstLevel) {
    engine::GameObject* hud = engine::GameObject::Find("Hud");
    ASSERT_NE(hud, nullptr);
    for (const char* name : {"PowerUp_Magnet", "PowerUp_ExtraSlot"}) {
        SCOPED_TRACE(name);
        PowerUp* powerUp = PowerUpNamed(name);
        ASSERT_NE(powerUp, nullptr);
        EXPECT_EQ(powerUp->transform().parent(), &hud->transform());
        EXPECT_TRUE(powerUp->gameObject().activeInHierarchy());
        EXPECT_TRUE(powerUp->locked());
        EXPECT_TRUE(powerUp->lockedButton->gameObject().activeSelf()) << "the locked look shows";
    }
}

// A development build shows the visible button; any other build hides it and opens the menu only
// by the corner sequence.
TEST_F(GameSceneTest, TheCheatMenuShowsItsVisibleButtonOnlyInADevelopmentBuild) {
    using Brio::Cheats::CheatManager;
    using Brio::Cheats::CheatsWindow;
    auto* menu = CheatManager::Instance.Get();
    ASSERT_NE(menu, nullptr);
    engine::Transform* canvas = menu->transform().parent();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->parent(), nullptr);
    EXPECT_NE(canvas->gameObject().GetComponent<engine::Canvas>(), nullptr) << "under a root canvas";

    ASSERT_TRUE(engine::DeviceInfo::Current().isDevelopmentBuild());
    ASSERT_NE(ButtonNamed("CheatsButton"), nullptr);
    EXPECT_EQ(ButtonNamed("TopLeft"), nullptr);
    ButtonNamed("CheatsButton")->Click();
    world.Frame();
    CheatsWindow* window = engine::FindObjectOfType<CheatsWindow>();
    ASSERT_NE(window, nullptr) << "the window comes from the mode's window settings";
    window->Close();
    world.Frames(2);

    engine::RecordingDeviceInfo::Current().developmentBuild = false;
    MoveTo(0);
    menu = CheatManager::Instance.Get();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ButtonNamed("CheatsButton"), nullptr);
    menu->visibleButton->Click();
    world.Frame();
    EXPECT_EQ(engine::FindObjectOfType<CheatsWindow>(), nullptr) << "the hidden button opens nothing";
    for (const char* corner : {"TopLeft", "TopRight", "BottomRight", "BottomLeft"}) {
        ASSERT_NE(ButtonNamed(corner), nullptr) << corner;
        ButtonNamed(corner)->Click();
    }
    world.Frame();
    EXPECT_NE(engine::FindObjectOfType<CheatsWindow>(), nullptr);
    EXPECT_EQ(log.CountType(engine::LogType::Error), 0) << FirstError();
}
