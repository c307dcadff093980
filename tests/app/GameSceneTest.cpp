/*
 * Plays the real game scene from start button to win, loss, give-up, home screen and restart, and
 * checks the resulting state, the recorded analytics and the drawn picture. The fixture enters
 * through the start scene; tests then press keys, click buttons by object name and let the test
 * world run for as long as a screen or tween needs. Managers are reached through their static
 * `Instance`, which has to be read again after a scene reload. Analytics events and the log pile
 * up across reloads within a test, so counts cover the whole run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/frontend/DrawListBuilder.h"
#include "app/scenes/Scenes.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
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
#include "src/playfield/PlatformTile.h"
#include "src/playfield/RiverPlatform.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/powerups/PowerUp.h"
#include "src/rack/CollectibleObj.h"
#include "src/rack/Match3Manager.h"
#include "src/rack/ObjectivesManager.h"
#include "src/rack/Slot.h"
#include "src/screens/LoseScreenController.h"
#include "tests/app/PictureFixture.h"

namespace {

using engine::RecordingAnalytics;
using Kind = RecordingAnalytics::Event::Kind;

class GameSceneTest : public ::testing::Test {
protected:
    // The scenes must be registered before one can be loaded by name. The start scene then loads
    // the game scene itself, which the extra frames leave time for.
    void SetUp() override {
        RegisterScenes();
        engine::SceneManager::LoadSceneNow(SceneNames::Start);
        world.Frames(3);
    }

    // Looks through inactive objects as well but returns only a button that is active with all its
    // parents. Null therefore also means "exists but is hidden", and the tests use it to tell that
    // a screen is not shown.
    static engine::Button* ButtonNamed(const std::string& name) {
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>(true))
            if (b->gameObject().name() == name && b->gameObject().activeInHierarchy()) return b;
        return nullptr;
    }
    static int Count(Kind kind, const std::string& name) {
        int n = 0;
        // Kind and name must both match, as a level's start and its end are recorded under the
        // same name, such as "1".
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
        // Without this wait the frog is still blocked and key presses would do nothing.
        world.Seconds(2);
    }

    // The lanes of the current level that stand at their x.
    static int BuiltLanes() {
        // Counts positions, not objects: two managers at one x count once, and a lane standing at
        // the wrong x leaves a gap. The result equals LaneCount only if each index from 0 up is
        // taken by a ground or water lane.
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
        // Inactive power-ups are included, so a hidden one is still found.
        for (PowerUp* p : engine::FindObjectsOfType<PowerUp>(true))
            if (p->gameObject().name() == name) return p;
        return nullptr;
    }
    std::string FirstError() const {
        for (const auto& e : log.Entries())
            if (e.type == engine::LogType::Error) return e.message;
        // An empty string means no error was logged; the text only serves to explain a failed
        // check.
        return "";
    }
    // Reloads the game scene on the given level index.
    void MoveTo(int level) { picture::OpenLevel(world, level); }

    // Declared before the log capture, so it is destroyed after it.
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
    // Analytics and labels count levels from 1, while `currentLevel` and `LevelIndex` count from
    // 0.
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
    // A tenth of a second after the frog is freed is enough for the hint to appear, and it does
    // not stop the hop that follows.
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
    // At most 120 rounds of half a second or more, so a frog that stops losing lives ends the loop
    // after a minute or so of game time instead of hanging the test.
    for (int i = 0; i < 120 && !lives->lost; ++i) {
        // Asked in each round and remembered, since the warning need not be on screen any more
        // when the loop ends.
        warned = warned || engine::GameObject::Find("LivesWarning");
        PlayerHop* hop = PlayerHop::Instance.Get();
        // Acts only when the frog is back on the start lane and free to move. Two hops then take
        // it onto a log, and in the other rounds it simply rides until it is carried off.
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
    // The event name ends with the level number, so this is the loss of lives on level 1.
    EXPECT_EQ(Count(Kind::Custom, "Fail_Lives_1"), 1);
    engine::GameObject* offer = engine::GameObject::Find("ReviveScreen");
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_EQ(engine::GameObject::Find("LoseReason")->GetComponent<engine::Text>()->text, "Out Of Lives");
    // The greyed button stands in for the active one while the player cannot pay.
    EXPECT_NE(ButtonNamed("ReviveButtonInactive"), nullptr) << "no coins for a revive yet";

    ButtonNamed("CloseReviveButton")->Click();
    world.Frame();
    int failures = 0;
    for (const auto& e : RecordingAnalytics::Current().Events())
        failures += e.kind == Kind::LevelFinished && !e.levelComplete && e.name == "1";
    // Declining the revive closes the level, and that must have been reported as a failure exactly
    // once, although three lives were lost.
    EXPECT_EQ(failures, 1);
    // A loss leaves the level index alone, so the restart loads the same level.
    EXPECT_EQ(Levels().LevelIndex(), 0);

    ButtonNamed("RestartButton")->Click();
    world.Frames(3);
    EXPECT_EQ(Count(Kind::Custom, "Restart_1"), 1);
    EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat("LossesInLevel", 0), 1);
    // Two starts in total: the first from SetUp and the second from the restart, as the recording
    // survives the reload.
    EXPECT_EQ(Count(Kind::LevelStarted, "1"), 2) << "the same level starts again";
    // Read through `Instance` again, because `lives` was taken from the scene that the restart
    // replaced.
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
    // Raises the merge event directly, so the goal is reached without collecting items. Nothing
    // runs between the calls: the win and the level advance must have happened by the time the
    // last call returns.
    for (int i = 0; i < static_cast<int>(goal->_totalMatchesNeeded); ++i) goal->OnMerge.Raise();
    EXPECT_TRUE(LivesManager::Instance->won);
    EXPECT_EQ(Levels().LevelIndex(), 1) << "the win advances the level";
    world.Seconds(1.2f);
    engine::Button* next = ButtonNamed("ContinueButton");
    ASSERT_NE(next, nullptr) << "the win screen shows";
    EXPECT_EQ(engine::GameObject::Find("WinAmount")->GetComponent<engine::Text>()->text, "+20");

    next->Click();
    world.Frames(3);
    // Compared with the amount read before the win, so the test does not depend on what the player
    // owned at the start.
    EXPECT_EQ(Brio::Economy::CurrencyManager::Instance->GetAmountOf(Brio::Economy::Currency::Coins), coins + 20);
    ASSERT_TRUE(LanesSpawner::Instance);
    EXPECT_EQ(LanesSpawner::Instance->currentLevel, 1);
    EXPECT_EQ(Count(Kind::LevelStarted, "2"), 1);
    EXPECT_EQ(engine::GameObject::Find("LevelLabel")->GetComponent<engine::Text>()->text, "Level 2");

    // The second level's hint holds the frog until it is dismissed.
    PressStart();
    world.Seconds(0.1f);
    ASSERT_NE(engine::GameObject::Find("RackHint"), nullptr);
    // The start zoom has ended by now, so it is the hint that keeps the frog blocked.
    EXPECT_TRUE(PlayerHop::Instance->blockMove);
    world.Seconds(1);
    ButtonNamed("GotIt")->Click();
    world.Seconds(0.4f);
    EXPECT_EQ(engine::GameObject::Find("RackHint"), nullptr);
    EXPECT_FALSE(PlayerHop::Instance->blockMove);
}

TEST_F(GameSceneTest, TheLoseScreensHomeButtonOpensTheHomeSceneWhosePlayButtonReturnsToTheLevel) {
    PressStart();
    // Starts the game-over sequence directly instead of playing until the lives run out, which
    // keeps the test short.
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
    // The game scene has a button of the same name whose panel sets the time scale to 0; here time
    // has to go on.
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "the menu's panel does not pause";

    ButtonNamed("PlayButton")->Click();
    world.Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::Game);
    EXPECT_EQ(Count(Kind::LevelStarted, "1"), 2);
}

// The player chose to stop: the level ends as a failure reported once, straight on the
// level-failed screen; no revive is offered and no cause is claimed.
TEST_F(GameSceneTest, GivingUpFromThePausePanelEndsTheLevelOnTheLevelFailedScreen) {
    PressStart();
    ButtonNamed("SettingsButton")->Click();
    // Time stands still from here on, so the next two clicks must work at once, without a frame in
    // between.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    ButtonNamed("GiveUpButton")->Click();
    ButtonNamed("GiveUpConfirmButton")->Click();
    // The scale has to be back at 1 before the level-failed screen is waited for, as game time
    // would otherwise not advance.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    world.Seconds(2.5f);
    EXPECT_TRUE(LivesManager::Instance->lost);
    // Giving up ends the level without taking lives, so `lost` may be true while three lives
    // remain.
    EXPECT_EQ(LivesManager::Instance->CurrentLives(), 3);
    EXPECT_EQ(ButtonNamed("CloseReviveButton"), nullptr) << "no revive offer";
    ASSERT_NE(ButtonNamed("RestartButton"), nullptr) << "the level-failed screen shows";
    EXPECT_NE(ButtonNamed("HomeButton"), nullptr);
    int failures = 0;
    for (const auto& e : RecordingAnalytics::Current().Events())
        failures += e.kind == Kind::LevelFinished && !e.levelComplete;
    EXPECT_EQ(failures, 1);
    // Adding both counts and expecting 0 rules out either cause with one check.
    EXPECT_EQ(Count(Kind::Custom, "Fail_Lives_1") + Count(Kind::Custom, "Fail_Rack_1"), 0) << "no cause claimed";

    // A second give-up changes nothing; the restart plays the level again.
    EXPECT_FALSE(LivesManager::Instance->GiveUp());
    ButtonNamed("RestartButton")->Click();
    world.Frames(3);
    EXPECT_EQ(Count(Kind::LevelStarted, "1"), 2);
    EXPECT_FALSE(LivesManager::Instance->lost);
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
        // SetUp has already opened level index 0, so only the later ones need a reload.
        if (level > 0) MoveTo(level);
        ASSERT_TRUE(LanesSpawner::Instance);
        EXPECT_EQ(LanesSpawner::Instance->currentLevel, level);
        EXPECT_EQ(engine::GameObject::Find("LevelLabel")->GetComponent<engine::Text>()->text,
                  "Level " + std::to_string(level + 1));
        PressStart();
        world.Seconds(1);
        const int lanes = LanesSpawner::Instance->LaneCount();
        // Equal lengths are accepted, so two neighbouring levels may have the same number of
        // lanes.
        EXPECT_GE(lanes, previousLanes) << "a later level is no shorter";
        EXPECT_EQ(BuiltLanes(), lanes);
        previousLanes = lanes;

        OnboardingSetup* setup = OnboardingSetup::Instance.Get();
        ASSERT_NE(setup, nullptr);
        // Locked below the unlock level and open from it on: with an unlock level of 2, indexes 0
        // and 1 are locked while 2, 3 and 4 are open. Both sides use the index that starts at 0.
        EXPECT_EQ(PowerUpNamed("PowerUp_ExtraSlot")->locked(), level < setup->extraSlotUnlockLevel);
        EXPECT_EQ(PowerUpNamed("PowerUp_Magnet")->locked(), level < setup->magnetUnlockLevel);
        // The log is not emptied between levels, so an error on one level also fails the check on
        // those after it; the message shows the first one.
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
        // The buttons must hang directly below the HUD object, not somewhere deeper.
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

    // The test world counts as a development build unless told otherwise, so the first half needs
    // no setup.
    ASSERT_TRUE(engine::DeviceInfo::Current().isDevelopmentBuild());
    ASSERT_NE(ButtonNamed("CheatsButton"), nullptr);
    // The corner buttons are not active here; the visible button is the only way in.
    EXPECT_EQ(ButtonNamed("TopLeft"), nullptr);
    ButtonNamed("CheatsButton")->Click();
    world.Frame();
    CheatsWindow* window = engine::FindObjectOfType<CheatsWindow>();
    ASSERT_NE(window, nullptr) << "the window comes from the mode's window settings";
    // Closed before the second half, which looks for a window again and expects none at first.
    window->Close();
    world.Frames(2);

    // Changed before the reload, so the new scene's menu is set up as in any other build.
    engine::RecordingDeviceInfo::Current().developmentBuild = false;
    MoveTo(0);
    menu = CheatManager::Instance.Get();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ButtonNamed("CheatsButton"), nullptr);
    // Clicked through the menu's own reference, as `ButtonNamed` does not return hidden buttons.
    // Hiding alone is not enough: the click itself must have no effect.
    menu->visibleButton->Click();
    world.Frame();
    EXPECT_EQ(engine::FindObjectOfType<CheatsWindow>(), nullptr) << "the hidden button opens nothing";
    // The corners are clicked clockwise from the top left, and each button must be active when its
    // turn comes.
    for (const char* corner : {"TopLeft", "TopRight", "BottomRight", "BottomLeft"}) {
        ASSERT_NE(ButtonNamed(corner), nullptr) << corner;
        ButtonNamed(corner)->Click();
    }
    world.Frame();
    EXPECT_NE(engine::FindObjectOfType<CheatsWindow>(), nullptr);
    EXPECT_EQ(log.CountType(engine::LogType::Error), 0) << FirstError();
}

// With the frog idle on the start lane for a minute, the items that logs carry in from beyond the
// side of the field are still on their tiles once those tiles are inside the playable cells.
TEST_F(GameSceneTest, ItemsOnIncomingLogsReachThePlayableCells) {
    PressStart();
    const float zMax = static_cast<float>(LanesSpawner::Instance->zMax);
    // Both references turn false when their object is destroyed, which is how a vanished item is
    // noticed later. The item is remembered from the time outside the field, so a tile that has
    // lost its item is still checked.
    struct Carried {
        engine::Ref<PlatformTile> tile;
        engine::Ref<engine::GameObject> item;
        bool arrived = false;
    };
    std::vector<Carried> carried;
    int arrived = 0, lost = 0;
    // 600 steps of a tenth of a second make the minute, and the short steps catch tiles in the
    // narrow zone beyond the side.
    for (int step = 0; step < 600; ++step) {
        world.Seconds(0.1f);
        for (PlatformTile* tile : engine::FindObjectsOfType<PlatformTile>()) {
            RiverPlatform* platform = tile->riverPlatform.Get();
            if (!platform || platform->platformTypeOption != RiverPlatform::PlatformType::Moving) continue;
            if (!tile->hasItem || !tile->currentItem) continue;
            if (std::fabs(tile->transform().position().z) <= zMax) continue;  // only those still outside
            // A tile is recorded once, with the first item seen on it. After its arrival it is not
            // followed again, even if it goes out and returns.
            bool known = false;
            for (const Carried& c : carried) known = known || c.tile.Get() == tile;
            if (!known) carried.push_back({tile, tile->currentItem});
        }
        for (Carried& c : carried) {
            // A tile destroyed before it gets inside counts neither as arrived nor as lost.
            if (c.arrived || !c.tile) continue;
            // The half unit keeps tiles on the border out: with zMax at 5, a tile is recorded
            // beyond 5 and judged once it is within 4.5 of the middle.
            if (std::fabs(c.tile->transform().position().z) > zMax - 0.5f) continue;
            c.arrived = true;
            ++arrived;
            if (!c.item) ++lost;
        }
    }
    // Without enough arrivals, the zero losses checked next would prove nothing.
    EXPECT_GT(arrived, 5);
    EXPECT_EQ(lost, 0) << lost << " of " << arrived << " items were swept off their logs before the field";
    EXPECT_EQ(LivesManager::Instance->CurrentLives(), 3) << "the idle frog was never hit";
}

// The level-2 hint holds the frog from before the start zoom lets it go, so the frog is never held
// where a hazard can reach it; the hold lasts until the hint is dismissed.
TEST_F(GameSceneTest, TheHintHoldsTheFrogBeforeItIsFirstReleased) {
    // Index 1 is the second level, the one with the rack hint.
    MoveTo(1);
    // Clicks directly instead of calling `PressStart`, whose two-second wait would skip the very
    // frames to be watched.
    ButtonNamed("StartButton")->Click();
    bool released = false;
    bool hinted = false;
    for (int frame = 0; frame < 240 && !hinted; ++frame) {
        world.Frame();
        // Once true it stays true, so a release lasting a single frame is caught as well.
        released = released || !PlayerHop::Instance->blockMove;
        hinted = engine::GameObject::Find("RackHint") != nullptr;
    }
    ASSERT_TRUE(hinted);
    EXPECT_FALSE(released) << "the frog was free before the hint held it";
    // Longer than the zoom takes, so its end falls within this wait and must leave the frog held.
    world.Seconds(3);
    EXPECT_TRUE(PlayerHop::Instance->blockMove) << "the zoom's end does not free a frog the hint holds";
    EXPECT_EQ(engine::Mathf::RoundToInt(PlayerHop::Instance->transform().position().x), 0) << "on the start lane";
    ButtonNamed("GotIt")->Click();
    world.Seconds(0.4f);
    EXPECT_FALSE(PlayerHop::Instance->blockMove);
}

namespace {

using frontend::DrawList;

// Starts inside out, with the minimum above the maximum, so the first point added sets all four
// sides. A box of one point is not empty; one without points is.
struct Bounds {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool empty() const { return x0 > x1; }
    void Add(engine::Vector2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool Holds(engine::Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// The root's own renderer counts as under it, and a face without a renderer belongs to nothing.
bool Under(const engine::Renderer* r, const engine::GameObject& root) {
    for (const engine::Transform* t = r ? &r->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

// The screen bounds of the faces drawn for the renderers under `root`, and the index of the last.
Bounds Drawn(const DrawList& list, const engine::GameObject& root, std::size_t* last = nullptr) {
    Bounds b;
    // The loop does not stop at the first match, as `last` must end up as the index of the face
    // painted last. If nothing is drawn, `last` keeps the caller's value.
    for (std::size_t i = 0; i < list.items.size(); ++i)
        if (const auto* p = std::get_if<DrawList::Polygon>(&list.items[i]); p && Under(p->renderer, root)) {
            for (int k = 0; k < p->count; ++k) b.Add(p->points[k]);
            if (last) *last = i;
        }
    return b;
}

const DrawList::Label* LabelWith(const DrawList& list, const std::string& text) {
    // Returns the first label whose text is exactly equal. The pointer leads into the list and is
    // valid only while that list is unchanged.
    for (const auto& item : list.items)
        if (const auto* l = std::get_if<DrawList::Label>(&item); l && l->text == text) return l;
    return nullptr;
}

}  // namespace

// The drawn picture: the goal bar reads "0/N" with an empty fill at the top of the screen; after
// the frog has hopped ten lanes forward the rack's seven slots are still drawn across the bottom of
// the screen, and a picked item is drawn in its slot, over the slot's plate.
TEST_F(GameSceneTest, TheGoalBarAndTheRackAreDrawnWhereThePlayerLooks) {
    // Set before the level is opened, so the scene is laid out for this size from its first frame.
    engine::Screen::SetSize(720, 1280);
    MoveTo(4);
    PressStart();
    ObjectivesManager* goal = ObjectivesManager::Instance.Get();
    const int needed = static_cast<int>(goal->_totalMatchesNeeded);
    const float h = static_cast<float>(engine::Screen::height()), w = static_cast<float>(engine::Screen::width());

    DrawList list = frontend::DrawListBuilder::Build();
    const DrawList::Label* count = LabelWith(list, "0/" + std::to_string(needed));
    ASSERT_NE(count, nullptr) << "the goal bar's count is drawn";
    // Screen y grows upwards, so the label must lie above 960 of the 1280 pixels.
    EXPECT_GT(count->box.y, h * 0.75f) << "at the top of the screen";
    const DrawList::Quad* fill = nullptr;
    // The goal bar is recognised only by its horizontal fill; if there are several such quads, the
    // last one is taken.
    for (const auto& item : list.items)
        if (const auto* q = std::get_if<DrawList::Quad>(&item); q && q->fill == DrawList::Quad::Fill::Horizontal)
            fill = q;
    ASSERT_NE(fill, nullptr) << "the goal bar's fill is drawn";
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
    goal->OnMerge.Raise();
    // Assigning a new list destroys the old items, so `count` and `fill` must not be used from
    // here on.
    list = frontend::DrawListBuilder::Build();
    ASSERT_NE(LabelWith(list, "1/" + std::to_string(needed)), nullptr);
    for (const auto& item : list.items) {
        // Here each horizontally filled quad is checked, so another bar of that kind on the screen
        // would have to show the same amount.
        if (const auto* q = std::get_if<DrawList::Quad>(&item); q && q->fill == DrawList::Quad::Fill::Horizontal) {
            EXPECT_FLOAT_EQ(q->fillAmount, 1.0f / static_cast<float>(needed));
        }
    }

    // Ten lanes forward, shielded so the hazards on the way cost nothing.
    PlayerHop* hop = PlayerHop::Instance.Get();
    // Stops at 9.5, where the position rounds to lane 10, or after 80 tries, in which case the
    // ASSERT below ends the test.
    for (int tries = 0; tries < 80 && hop->transform().position().x < 9.5f; ++tries) {
        // Set again on each try, so the shield does not depend on how long one lasts.
        LivesManager::Instance->isStared = true;
        const float x = hop->transform().position().x;
        world.Key(engine::KeyCode::UpArrow);
        world.Seconds(0.25f);
        // Less than half a lane gained means the hop was blocked. The side is picked by the sign
        // of z: at z = 2 the right key is pressed, at z = 0 or -1 the left one.
        if (hop->transform().position().x < x + 0.5f) {  // an obstacle: step aside
            world.Key(hop->transform().position().z > 0 ? engine::KeyCode::RightArrow : engine::KeyCode::LeftArrow);
            world.Seconds(0.25f);
        }
    }
    ASSERT_GE(hop->transform().position().x, 9.5f);
    world.Seconds(2);  // the camera catches up

    Match3Manager* rack = Match3Manager::Instance.Get();
    engine::GameObject* item = engine::Instantiate(engine::Templates::Get("Item_Apple"));
    item->transform().SetPosition(hop->transform().position());  // where the frog picks it up
    // Time for the pickup and for the item to settle in its slot before the picture is taken.
    world.Seconds(1.5f);
    list = frontend::DrawListBuilder::Build();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        // The bounds cover everything below the slot object, so an item already lying in it has to
        // fit on the screen as well.
        const Bounds slot = Drawn(list, rack->slotList[static_cast<std::size_t>(i)]->gameObject());
        ASSERT_FALSE(slot.empty()) << "the slot is drawn";
        EXPECT_GE(slot.x0, 0);
        EXPECT_LE(slot.x1, w);
        EXPECT_GE(slot.y0, 0);
        EXPECT_LE(slot.y1, h * 0.2f) << "in the bottom part of the screen";
    }
    // The frog may have picked items on its way; the apple has a slot of its own.
    Slot* slot = nullptr;
    // The slot is found through the item's parent, since earlier pickups may have filled the first
    // ones.
    for (const auto& s : rack->slotList)
        if (s->itemParent.Get() == item->transform().parent()) slot = s.Get();
    ASSERT_NE(slot, nullptr) << "the item sits in a slot";
    std::size_t plateLast = 0, itemLast = 0;
    // Measures the plate alone. The bounds of the whole slot would include the item and make the
    // comparison below meaningless.
    const Bounds plate = Drawn(list, slot->gameObject().transform().Find("Plate")->gameObject(), &plateLast);
    const Bounds drawnItem = Drawn(list, *item, &itemLast);
    ASSERT_FALSE(drawnItem.empty()) << "the picked item is drawn";
    // Only the centre of the item has to lie on the plate, so an item that sticks out a little
    // still passes.
    EXPECT_TRUE(plate.Holds({(drawnItem.x0 + drawnItem.x1) / 2, (drawnItem.y0 + drawnItem.y1) / 2}))
        << "inside its slot";
    // Later items are painted over earlier ones, so the item's last face must come after the
    // plate's last.
    EXPECT_GT(itemLast, plateLast) << "over the plate";
}
