#include <gtest/gtest.h>

#include <memory>

#include "app/frontend/EventInput.h"
#include "engine/input/Input.h"
#include "engine/testing/World.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// The window's events between frames, read through the engine's input the way the game reads it.
class EventInputTest : public ::testing::Test {
protected:
    EventInputTest() {
        auto source = std::make_unique<frontend::EventInput>();
        in = source.get();
        Input::SetSource(std::move(source));
    }

    // The single touch of this frame: its phase and position.
    void ExpectTouch(TouchPhase phase, Vector2 at) {
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
        EXPECT_EQ(Input::GetTouch(0).position, at);
    }

    engine::testing::World world;
    frontend::EventInput* in = nullptr;
};

}  // namespace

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
    in->ReleaseAll();
    world.Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
}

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
    world.Frame();
    ExpectTouch(TouchPhase::Ended, {50, 60});
}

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
