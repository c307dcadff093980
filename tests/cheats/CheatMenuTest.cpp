/*
 * Plays the cheat menu and the cheat window through clicks, taps and typed text, then checks the
 * open windows, level data, time scale, wallet and log. The menu tests build a CheatMenu from its
 * template and enter corner sequences one frame at a time, while the window tests open a
 * CheatsWindow through the window creator and look up its parts by object name. A frame runs after
 * a window is opened so that its parts can start, and another after a level cheat because the
 * scene reload comes with the next frame. After a reload, window and row pointers are fetched
 * again, while the level data is read on through the same reference.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "src/cheats/CheatsCurrencyController.h"
#include "src/cheats/GameSpeedController.h"
#include "src/cheats/MoveToLevelCheat.h"
#include "src/gameflow/LevelManager.h"
#include "tests/cheats/CheatsFixture.h"

using namespace cheats_test;
using Brio::Cheats::CheatManager;
using Brio::Cheats::CheatsWindow;
using ID = CheatManager::ButtonID;
using engine::GameObject;

namespace {

// Menu and manager stay null until MakeMenu has run, so a test calls MakeMenu before Corner, Tap
// or any manager access.
struct MenuFixture : CheatsFixture {
    GameObject* menu = nullptr;
    CheatManager* manager = nullptr;

    // The build flag is set before the template is instantiated, so it is in place whenever the
    // menu reads it. The order and the delay can be written only once the component exists, and
    // the frame at the end is the first to run with them.
    void MakeMenu(bool development, std::vector<ID> order = {ID::TopLeft, ID::TopRight, ID::BottomRight}) {
        SetDevelopmentBuild(development);
        menu = engine::Instantiate(engine::Templates::Get("CheatMenu"));
        manager = menu->GetComponent<CheatManager>();
        manager->correctOrder = std::move(order);
        // Half a second is the limit that the pauses of 0.4 and 0.6 in the tests below lie on
        // either side of.
        manager->delayBeforeReset = 0.5f;
        world.Frame();
    }
    engine::Button* Corner(ID id) {
        switch (id) {
            case ID::BottomLeft: return manager->bottomLeftButton.Get();
            case ID::BottomRight: return manager->bottomRightButton.Get();
            case ID::TopLeft: return manager->topLeftButton.Get();
            case ID::TopRight: return manager->topRightButton.Get();
        }
        // Reached only for a value outside the four cases. Tap uses the result without a null
        // test, so it must be given one of the four corners.
        return nullptr;
    }
    // Each tap in its own frame, as a player taps.
    void Tap(ID id) {
        Corner(id)->Click();
        world.Frame();
    }
};

}  // namespace

TEST_F(MenuFixture, DevelopmentBuildShowsTheButtonAndTheCornersDoNothing) {
    MakeMenu(true);
    EXPECT_TRUE(manager->visibleButton->gameObject().activeSelf());
    for (ID id : {ID::BottomLeft, ID::BottomRight, ID::TopLeft, ID::TopRight})
        EXPECT_FALSE(Corner(id)->gameObject().activeSelf());

    // Even reached through their handlers, the corners open nothing in this build.
    manager->TopLeftClicked();
    manager->TopRightClicked();
    manager->BottomRightClicked();
    // The three handler calls above are the whole configured order, so a count of 0 shows that the
    // build, and not a wrong sequence, keeps the window shut.
    EXPECT_EQ(OpenCheatWindows(), 0);

    EXPECT_TRUE(manager->visibleButton->Click());
    EXPECT_EQ(OpenCheatWindows(), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "<color=#FF00FFFF>Opened CheatsWindow</color>"));

    // The first window is still open here, so this click must end in the warning and leave the
    // count at 1.
    manager->visibleButton->Click();
    EXPECT_EQ(OpenCheatWindows(), 1) << "one menu at a time";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "<color=#FF00FFFF>CheatsWindow is already opened.</color>"));
}

TEST_F(MenuFixture, OtherBuildsShowTheCornersAndTheHiddenButtonOpensNothing) {
    MakeMenu(false);
    EXPECT_FALSE(manager->visibleButton->gameObject().activeSelf());
    for (ID id : {ID::BottomLeft, ID::BottomRight, ID::TopLeft, ID::TopRight})
        EXPECT_TRUE(Corner(id)->gameObject().activeSelf());

    EXPECT_FALSE(manager->visibleButton->Click()) << "a hidden button takes no click";
    // Activating the object removes the first barrier, the refused click. What is left to stop the
    // window is the build test behind the button.
    manager->visibleButton->gameObject().SetActive(true);
    manager->visibleButton->Click();
    EXPECT_EQ(OpenCheatWindows(), 0) << "shown by force, it still opens nothing outside development builds";

    Tap(ID::TopLeft);
    Tap(ID::TopRight);
    Tap(ID::BottomRight);
    EXPECT_EQ(OpenCheatWindows(), 1);
    // Success clears the collected taps and the waiting flag, so the next tap begins a new
    // sequence rather than extending the finished one.
    EXPECT_TRUE(manager->currentOrder.empty());
    EXPECT_FALSE(manager->waitingForInput);
}

// One menu with the order top left, top right, bottom right and a delay of 0.5 seconds serves all
// the cases, so each case has to start from closed windows and an empty sequence.
TEST_F(MenuFixture, TapSequenceOpensOnlyWithEveryPrefixRightAndNoLongPause) {
    struct Case {
        const char* name;
        std::vector<ID> taps;
        // Seconds that pass after the first tap only; 0 adds nothing to the frame that Tap runs.
        float pauseAfterFirst;
        bool opens;
    };
    // A wrong tap clears the sequence and is not kept as a first tap. With top left, top left, top
    // right, bottom right the second tap clears the first, and the last two then fail as first
    // taps. With 0.6 seconds after the first tap, that tap is already forgotten, so the same four
    // taps open the window.
    const std::vector<Case> cases = {
        {"in order, in time", {ID::TopLeft, ID::TopRight, ID::BottomRight}, 0, true},
        {"pause just inside the delay", {ID::TopLeft, ID::TopRight, ID::BottomRight}, 0.4f, true},
        {"wrong second tap", {ID::TopLeft, ID::BottomLeft, ID::TopRight, ID::BottomRight}, 0, false},
        {"wrong tap does not start a new sequence", {ID::TopLeft, ID::TopLeft, ID::TopRight, ID::BottomRight}, 0, false},
        {"pause longer than the delay", {ID::TopLeft, ID::TopRight, ID::BottomRight}, 0.6f, false},
        {"pause, then a fresh sequence", {ID::TopLeft, ID::TopLeft, ID::TopRight, ID::BottomRight}, 0.6f, true},
        {"too short", {ID::TopLeft, ID::TopRight}, 0, false},
    };
    MakeMenu(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A window left by an earlier case would be counted in this one. Reset likewise drops a
        // half-entered sequence, such as the two taps that "too short" ends with, should a case
        // follow it.
        creator->CloseAll();
        manager->Reset();
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            Tap(c.taps[i]);
            // The pause comes on top of the frames that the taps run, so the 0.4 case has less
            // than 0.1 seconds left for them before the delay is over.
            if (i == 0 && c.pauseAfterFirst > 0) world.Seconds(c.pauseAfterFirst);
        }
        EXPECT_EQ(OpenCheatWindows(), c.opens ? 1 : 0);
    }
}

// Looks at the manager's own state after each step, where the sequence test sees only whether a
// window opened.
TEST_F(MenuFixture, AWrongTapOrAPauseForgetsTheTapsSoFar) {
    MakeMenu(false);
    Tap(ID::TopLeft);
    EXPECT_EQ(manager->currentOrder, std::vector<ID>{ID::TopLeft});
    EXPECT_TRUE(manager->waitingForInput);
    // Bottom left is not second in the order, so it clears the sequence within its own tap, with
    // no need for the delay to run out.
    Tap(ID::BottomLeft);
    EXPECT_TRUE(manager->currentOrder.empty());
    EXPECT_FALSE(manager->waitingForInput);

    Tap(ID::TopLeft);
    world.Seconds(0.6f);
    EXPECT_TRUE(manager->currentOrder.empty());
    // About 0.1 seconds of frames follow the reset at 0.5, yet the time is still exactly 0: the
    // clock stands while no sequence is under way, and the next one gets the full delay.
    EXPECT_EQ(manager->currentTime, 0);
}

// Clicks at screen positions instead of on button objects, so the layout of the template, the hit
// test and the visibility for each build are checked together.
TEST_F(CheatsFixture, ScreenTapsReachTheMenuWhereItsBuildShowsIt) {
    for (bool development : {false, true}) {
        SCOPED_TRACE(development ? "development build" : "other build");
        creator->CloseAll();
        SetDevelopmentBuild(development);
        GameObject* canvas = GameObject::Create("HudCanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // The menu is placed under a canvas so that its buttons have positions on the screen for
        // the clicks to hit.
        engine::Instantiate(engine::Templates::Get("CheatMenu"), &canvas->transform());
        world.Frame();

        // Y grows upward from the bottom edge, so {5, screen.y - 5} lies in the top left corner, 5
        // units in from both edges.
        const engine::Vector2 screen = engine::Canvas::ScreenSize();
        // The template's sequence: top left, top right, bottom right, bottom left.
        for (engine::Vector2 corner : {engine::Vector2{5, screen.y - 5}, engine::Vector2{screen.x - 5, screen.y - 5},
                                       engine::Vector2{screen.x - 5, 5}, engine::Vector2{5, 5}}) {
            engine::UiInput::Click(corner);
            world.Frame();
        }
        EXPECT_EQ(OpenCheatWindows(), development ? 0 : 1);
        // Closes what the corners may have opened, so the next count shows the result of the
        // visible button alone.
        creator->CloseAll();
        engine::UiInput::Click({screen.x - 100, screen.y - 175});  // the visible button
        EXPECT_EQ(OpenCheatWindows(), development ? 1 : 0);
        // The canvas goes at once, with its menu, so that in the second pass only the menu of the
        // other build can take the clicks.
        engine::DestroyImmediate(canvas);
    }
}

// The component is added to a bare object, so its button references are all unset. Both the first
// frame and the direct call have to pass over them without logging an error.
TEST_F(CheatsFixture, AManagerWithoutButtonsStartsQuietly) {
    SetDevelopmentBuild(false);
    auto* manager = GameObject::Create("Cheats")->AddComponent<CheatManager>();
    world.Frame();
    manager->UpdateInvisibleButtonsState(true);
    EXPECT_EQ(log.CountType(engine::LogType::Error), 0);
}

TEST_F(CheatsFixture, TheFirstTabIsSelectedAndATabClickSwitchesPages) {
    CheatsWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    world.Frame();
    GameObject& root = window->gameObject();
    GameObject* levelPage = Find(root, "LevelPage");
    GameObject* speedPage = Find(root, "SpeedPage");
    GameObject* currencyPage = Find(root, "CurrencyPage");
    EXPECT_TRUE(levelPage->activeSelf());
    EXPECT_FALSE(speedPage->activeSelf());
    EXPECT_FALSE(currencyPage->activeSelf());

    auto* speedHeader = FindIn<MultipleImageButton>(root, "SpeedTab");
    // A header has a separate look, with its own button and text, for each state. A click
    // therefore has to go to the look of the state the header is in.
    EXPECT_EQ(speedHeader->state, ButtonState::Inactive);
    speedHeader->GetStateButton(ButtonState::Inactive)->button->Click();
    // The page switch is complete when the click returns; no frame runs in between.
    EXPECT_TRUE(speedPage->activeSelf());
    EXPECT_FALSE(levelPage->activeSelf());
    EXPECT_EQ(speedHeader->state, ButtonState::Active);
    EXPECT_EQ(FindIn<MultipleImageButton>(root, "LevelTab")->state, ButtonState::Inactive);
    EXPECT_EQ(speedHeader->GetStateButton(ButtonState::Active)->textDisplay->text, "Speed") << "no text is written";

    // Clicking the selected tab's Active look keeps it selected.
    speedHeader->GetStateButton(ButtonState::Active)->button->Click();
    EXPECT_TRUE(speedPage->activeSelf());
}

TEST_F(CheatsFixture, SpeedButtonsCreateOneControllerWhenTheSceneHasNone) {
    CheatsWindow* window = OpenWindow();
    world.Frame();
    // The test rests on this: with a controller already in the scene, the click below would not
    // have to create one.
    ASSERT_FALSE(GameSpeedController::Instance);
    // The speed page starts hidden and a hidden button takes no click, so its tab is selected
    // first.
    SelectTab(window->gameObject(), "Speed");
    FindIn<engine::Button>(window->gameObject(), "IncreaseSpeed")->Click();
    ASSERT_TRUE(GameSpeedController::Instance);
    GameSpeedController* created = GameSpeedController::Instance.Get();
    EXPECT_EQ(created->transform().position(), engine::Vector3(0, 0, 0));
    window->IncreaseGameSpeed();
    // The button click made 1.1 out of the default 1, and this second step makes 1.2, so the new
    // controller already acted on the click that created it.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.2f);
    window->DecreaseGameSpeed();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.1f);
    window->DefaultGameSpeed();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(GameSpeedController::Instance.Get(), created);
    // Four requests went out, one by button and three by direct call, and one controller served
    // them all.
    EXPECT_EQ(engine::FindObjectsOfType<GameSpeedController>().size(), 1u);
}

TEST_F(CheatsFixture, RestartAndResetReloadTheGameScene) {
    CheatsWindow* window = OpenWindow();
    world.Frame();
    // This reference is read again after each reload, so the provider and its level data have to
    // outlive the game scene.
    auto& data = provider->CurrentLevelsSystem->_currentLevelData;
    // Values that all differ from those of a reset, so that a restart and a reset cannot be
    // mistaken for each other.
    data = {5, 7, 8};
    FindIn<engine::Button>(window->gameObject(), "RestartLevel")->Click();
    world.Frame();
    // The fixture's own load was the first build, so one restart makes 2.
    EXPECT_EQ(gameSceneBuilds, 2);
    EXPECT_EQ(data._levelIndex, 5) << "a restart keeps the level";

    window = OpenWindow();
    world.Frame();
    FindIn<engine::Button>(window->gameObject(), "ResetLevels")->Click();
    // The level data is already reset when the click returns. The rebuilt scene comes only with
    // the next frame, so it starts from the new values.
    EXPECT_EQ(data._levelIndex, 0);
    EXPECT_EQ(data._highestLevelIndex, 0);
    EXPECT_EQ(data._shownLevelIndex, 1);
    world.Frame();
    EXPECT_EQ(gameSceneBuilds, 3);
}

namespace {
// Records what the cheats ask of the level flow.
struct RecordingLevelManager : LevelManager {
    // Kept in call order, so the test sees which cheat came first as well as that both arrived.
    std::vector<std::string> calls;
    bool CheckLevelCompletion() override { return false; }
    void LevelCompleted() override { calls.push_back("Completed"); }
    void LevelFailed() override { calls.push_back("Failed"); }
    void Setup() override {}
    void LevelPaused(bool) override {}
};
}  // namespace

TEST_F(CheatsFixture, CompleteAndFailGoToTheLevelManager) {
    CheatsWindow* window = OpenWindow();
    world.Frame();
    GameObject& root = window->gameObject();
    FindIn<engine::Button>(root, "CompleteLevel")->Click();
    EXPECT_EQ(log.Count("Missing reference of: LevelManager."), 1) << "without one it is reported";

    // The manager is created after the window opened and no frame runs before the clicks, so the
    // cheats must look for it at the time of the click.
    auto* manager = GameObject::Create("LevelManager")->AddComponent<RecordingLevelManager>();
    FindIn<engine::Button>(root, "CompleteLevel")->Click();
    FindIn<engine::Button>(root, "FailLevel")->Click();
    EXPECT_EQ(manager->calls, (std::vector<std::string>{"Completed", "Failed"}));
}

TEST_F(CheatsFixture, MoveToLevelWrapsOntoTheListAndKeepsTheTypedNumber) {
    struct Case {
        int number;
        int index;
    };
    CheatsWindow* window = OpenWindow();
    world.Frame();
    auto* move = FindIn<Brio::Cheats::MoveToLevelCheat>(window->gameObject(), "MoveToLevel");
    auto& data = provider->CurrentLevelsSystem->_currentLevelData;
    int builds = gameSceneBuilds;
    // The index is (number - 1) modulo the 20 levels: 21 gives 20 % 20 = 0, 25 gives 24 % 20 = 4,
    // and 2000000000 gives 1999999999 % 20 = 19. The shown number stays as typed.
    for (Case c : {Case{1, 0}, Case{20, 19}, Case{21, 0}, Case{25, 4}, Case{2000000000, 19}}) {
        SCOPED_TRACE(c.number);
        move->UpdateInputField(std::to_string(c.number));
        move->moveToButton->Click();
        EXPECT_EQ(data._levelIndex, c.index);
        EXPECT_EQ(data._shownLevelIndex, c.number);
        EXPECT_TRUE(log.Contains(engine::LogType::Info, "Mapped level: " + std::to_string(c.index)));
        world.Frame();
        // The expected count grows by one with each case, so a second reload for the same move
        // would fail here.
        EXPECT_EQ(gameSceneBuilds, ++builds);
        // The row belongs to a window from before the reload, so both are fetched anew. The new
        // row must start at 25, say, and not at the wrapped level.
        window = OpenWindow();
        world.Frame();
        move = FindIn<Brio::Cheats::MoveToLevelCheat>(window->gameObject(), "MoveToLevel");
        EXPECT_EQ(move->currentLevel, c.number) << "the row starts at the shown number";
        EXPECT_EQ(move->inputField->text(), std::to_string(c.number));
    }
}

TEST_F(CheatsFixture, MoveToLevelRefusesNumbersThatNameNoLevel) {
    CheatsWindow* window = OpenWindow();
    world.Frame();
    auto* move = FindIn<Brio::Cheats::MoveToLevelCheat>(window->gameObject(), "MoveToLevel");
    auto& data = provider->CurrentLevelsSystem->_currentLevelData;
    data = {3, 3, 4};
    move->MoveToLevel();  // nothing read yet: number 0
    for (const char* text : {"0", "-3"}) {
        move->UpdateInputField(text);
        move->MoveToLevel();
    }
    // One refusal each for the number not yet read, "0" and "-3".
    EXPECT_EQ(log.Count("levels are numbered from 1."), 3);
    // Emptied last, and followed by the valid number 4, so the move passes the number test and
    // stops at the empty list, which has no length to wrap onto.
    levels.gameLevels.clear();
    move->UpdateInputField("4");
    move->MoveToLevel();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can not move to level 4: the game mode has no levels."));
    EXPECT_EQ(data._levelIndex, 3);
    EXPECT_EQ(data._shownLevelIndex, 4);
    // A reload would come with the next frame, so the count means something only after one has
    // run.
    world.Frame();
    EXPECT_EQ(gameSceneBuilds, 1) << "nothing reloaded";
}

TEST_F(CheatsFixture, LevelFieldReadsWholeNumbersAndRestoresTheShownLevelOtherwise) {
    provider->CurrentLevelsSystem->_currentLevelData._shownLevelIndex = 7;
    CheatsWindow* window = OpenWindow();
    world.Frame();
    auto* move = FindIn<Brio::Cheats::MoveToLevelCheat>(window->gameObject(), "MoveToLevel");
    ASSERT_EQ(move->inputField->text(), "7");

    struct Case {
        const char* text;
        bool parses;
        int value;
    };
    // Blanks around the number and a leading plus are accepted, and the field is rewritten as
    // plain "13". The value 2147483648 is one above the largest 32-bit int, and "4x" is refused
    // whole instead of being read as 4.
    for (Case c : {Case{"12", true, 12}, Case{" +13 ", true, 13}, Case{"-2", true, -2}, Case{"abc", false, 0},
                   Case{"2147483648", false, 0}, Case{"1,000", false, 0}, Case{"", false, 0}, Case{"4x", false, 0}}) {
        SCOPED_TRACE(c.text);
        log.Clear();
        // No case parses to 99, so finding it afterwards proves that failed input left the stored
        // number alone.
        move->levelInInput = 99;
        move->UpdateInputField(c.text);
        if (c.parses) {
            EXPECT_EQ(move->levelInInput, c.value);
            EXPECT_EQ(move->inputField->text(), std::to_string(c.value));
            EXPECT_TRUE(log.Contains(engine::LogType::Info, "Parsed integer: " + std::to_string(c.value)));
        } else {
            EXPECT_EQ(move->levelInInput, 99);
            // After a failure the field shows the level from the data, 7, while levelInInput keeps
            // its last good value, so the two can differ.
            EXPECT_EQ(move->inputField->text(), "7");
            EXPECT_TRUE(log.Contains(engine::LogType::Error, "Parsed failed."));
        }
    }

    // Typed and submitted through the field itself.
    move->inputField->Select();
    // Clears the field without raising its events, so the row hears only of the typed 15 when it
    // is submitted.
    move->inputField->SetTextWithoutNotify("");
    move->inputField->TypeText("15");
    move->inputField->Submit();
    EXPECT_EQ(move->levelInInput, 15);
}

TEST_F(CheatsFixture, CurrencyRowsAddWithinCapsAndSpendPastZero) {
    CheatsWindow* window = OpenWindow();
    world.Frame();
    GameObject& root = window->gameObject();
    SelectTab(root, "Currency");
    auto* coins = FindIn<Brio::Cheats::CheatsCurrencyController>(root, "CoinsRow");
    auto* magnets = FindIn<Brio::Cheats::CheatsCurrencyController>(root, "MagnetsRow");
    EXPECT_EQ(coins->currencyNameText->text, "Coins");
    // This is the amount that one click adds or takes, not the balance, which the fixture starts
    // at 10.
    EXPECT_EQ(coins->currentAmount, 100);
    EXPECT_EQ(coins->amountInputField->text(), "100");

    coins->plusButton->Click();
    EXPECT_EQ(wallet->GetAmountOf(Currency::Coins), 110);
    // Sets only the row's amount; the wallet changes with the click. The balance goes 10 + 100 =
    // 110, then 110 - 500 = -390.
    coins->UpdateAmount("500");
    coins->minusButton->Click();
    EXPECT_EQ(wallet->GetAmountOf(Currency::Coins), -390) << "no balance test";
    coins->UpdateAmount("lots");
    EXPECT_EQ(coins->currentAmount, 500);

    // Magnets start at 2, so adding 4 would give 6, and the cap holds the balance at 5.
    magnets->UpdateAmount("4");
    magnets->plusButton->Click();
    EXPECT_EQ(wallet->GetAmountOf(Currency::Magnets), 5) << "the cap applies";

    // The field's end of edit reaches the row.
    coins->amountInputField->Select();
    coins->amountInputField->SetTextWithoutNotify("");
    coins->amountInputField->TypeText("3");
    coins->amountInputField->Submit();
    EXPECT_EQ(coins->currentAmount, 3);
}
