/*
 * Feeds window events to EventInput between frames and checks what the game then reads through the
 * engine's Input. Events only take effect when a frame runs, and a press and its release are shown
 * on separate frames even if both arrived between the same two, so each test alternates events
 * with world frames. The second fixture puts the same source under the loaded scenes to check that
 * Escape acts on the pause panel.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/frontend/EventInput.h"
#include "app/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "src/screens/SettingsManager.h"
#include "src/screens/WinScreenController.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// The window's events between frames, read through the engine's input the way the game reads it.
class EventInputTest : public ::testing::Test {
protected:
    EventInputTest() {
        // Input takes ownership of the source. The raw pointer is kept to send events and is valid
        // only as long as this source stays installed.
        auto source = std::make_unique<frontend::EventInput>();
        in = source.get();
        Input::SetSource(std::move(source));
    }

    // The single touch of this frame: its phase and position.
    void ExpectTouch(TouchPhase phase, Vector2 at) {
        // A wrong count returns from here at once, so touch 0 is not read when there is none.
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
        EXPECT_EQ(Input::GetTouch(0).position, at);
    }

    engine::testing::World world;
    frontend::EventInput* in = nullptr;
};

}  // namespace

// Both events arrive before the first frame: it shows the press, the second shows the release, and
// by the third the key is idle.
TEST_F(EventInputTest, AKeyPressedAndReleasedBetweenFramesIsSeenForOneFrame) {
    in->KeyDown(KeyCode::Space);
    in->KeyUp(KeyCode::Space);
    world.Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    world.Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    world.Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(EventInputTest, AHeldKeyIsReleasedOnTheNextFrameAndFocusLossLetsEverythingGo) {
    in->KeyDown(KeyCode::W);
    in->KeyDown(KeyCode::W);  // a repeat changes nothing
    world.Frames(3);
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);
    in->KeyUp(KeyCode::W);
    world.Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));

    in->KeyDown(KeyCode::LeftArrow);
    in->MouseDown(1, {5, 5});
    world.Frame();
    // One call must release keys and mouse buttons alike, with no KeyUp or MouseUp sent for them.
    in->ReleaseAll();
    world.Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
}

// Three events between two frames are spread over three frames: Began at 100, Moved at 400, Ended
// at 400. The stop at 250 is never seen, and the whole way, 400 - 100 = 300, arrives as one delta,
// which swipe detection needs.
TEST_F(EventInputTest, AFlickBetweenTwoFramesStillReadsAsASwipe) {
    in->MouseDown(0, {100, 500});
    in->MouseMove({250, 500});
    in->MouseUp(0, {400, 500});
    world.Frame();
    ExpectTouch(TouchPhase::Began, {100, 500});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    world.Frame();
    ExpectTouch(TouchPhase::Moved, {400, 500});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{300, 0}));
    EXPECT_EQ(Input::mousePosition().x, 400);
    world.Frame();
    ExpectTouch(TouchPhase::Ended, {400, 500});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    world.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(EventInputTest, AHeldPointerFollowsTheMouseAndEndsOnTheFrameAfterRelease) {
    in->MouseMove({10, 10});  // no button: no touch
    world.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition().y, 10);

    in->MouseDown(0, {100, 100});
    world.Frame();
    ExpectTouch(TouchPhase::Began, {100, 100});
    in->MouseMove({120, 100});
    world.Frame();
    ExpectTouch(TouchPhase::Moved, {120, 100});
    // No event came since the last frame, so the touch is still there but Stationary.
    world.Frame();
    ExpectTouch(TouchPhase::Stationary, {120, 100});
    in->MouseUp(0, {120, 100});
    world.Frame();
    ExpectTouch(TouchPhase::Ended, {120, 100});

    // A tap at one point: down for one frame, then up.
    in->MouseDown(0, {50, 60});
    in->MouseUp(0, {50, 60});
    world.Frame();
    ExpectTouch(TouchPhase::Began, {50, 60});
    // The pointer did not move, so there is no Moved frame between Began and Ended, unlike in the
    // flick.
    world.Frame();
    ExpectTouch(TouchPhase::Ended, {50, 60});
}

// Only button 0 makes a touch. Button 2 is reported as a mouse button, while 7, -1 and the None
// key must pass without effect.
TEST_F(EventInputTest, OtherButtonsAreMouseButtonsOnlyAndUnknownOnesAreIgnored) {
    in->MouseDown(2, {1, 1});
    in->MouseDown(7, {1, 1});
    in->MouseDown(-1, {1, 1});
    in->KeyDown(KeyCode::None);
    world.Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    in->MouseUp(2, {1, 1});
    world.Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(2));
}

namespace {

// The game scene's pause panel, driven by the window's Escape key.
class PauseKeyTest : public EventInputTest {
protected:
    void SetUp() override {
        RegisterScenes();
        engine::SceneManager::LoadSceneNow(SceneNames::Start);
        world.Frames(3);
        world.Seconds(1);
    }

    // Both kinds of panel share one class, so isMenu tells the home scene's (true) from the game's
    // (false). Null when the loaded scenes have no such panel.
    static SettingsManager* Panel(bool menu) {
        for (SettingsManager* s : engine::FindObjectsOfType<SettingsManager>())
            if (s->isMenu == menu) return s;
        return nullptr;
    }
    void Escape() {
        in->KeyDown(KeyCode::Escape);
        in->KeyUp(KeyCode::Escape);
        // Two frames, because the press shows on the first and the release on the second.
        world.Frames(2);
    }
};

}  // namespace

TEST_F(PauseKeyTest, EscapePausesTheGameAndASecondEscapeContinuesFromThePanelOrItsConfirmation) {
    SettingsManager* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    // Both rounds use the same panel, so the second relies on the first having closed it and set
    // time running again.
    for (bool confirming : {false, true}) {
        SCOPED_TRACE(confirming ? "from the give-up confirmation" : "from the panel");
        Escape();
        EXPECT_EQ(engine::Time::TimeScale(), 0);
        EXPECT_TRUE(panel->settingsWindow->activeSelf());
        if (confirming) {
            // Opens the confirmation window; the next Escape has to close it along with the
            // settings window.
            panel->giveUpButton->Click();
            ASSERT_TRUE(panel->areYouSureWindow->activeSelf());
        }
        Escape();
        EXPECT_EQ(engine::Time::TimeScale(), 1);
        EXPECT_FALSE(panel->settingsWindow->activeSelf());
        EXPECT_FALSE(panel->areYouSureWindow->activeSelf());
    }
}

// The key presses the button as a tap would: not through the screen that covers it, and the
// home scene's settings button is no pause button.
TEST_F(PauseKeyTest, EscapeDoesNothingUnderAnEndScreenOrOnTheHomeScreen) {
    SettingsManager* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    // The win screen is switched on by hand below, so the search asks for inactive objects too.
    const auto wins = engine::FindObjectsOfType<WinScreenController>(true);
    ASSERT_EQ(wins.size(), 1u);
    wins[0]->gameObject().SetActive(true);
    world.Frame();
    Escape();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(panel->settingsWindow->activeSelf());

    engine::SceneManager::LoadScene(SceneNames::Home);
    // The old panel belongs to the scene being left, so it is not used after this; the menu's
    // panel is looked up afresh.
    world.Frames(3);
    SettingsManager* menu = Panel(true);
    ASSERT_NE(menu, nullptr);
    Escape();
    EXPECT_FALSE(menu->settingsWindow->activeSelf());
    // A time scale of 1 shows that the home screen's Escape did not pause either.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}
