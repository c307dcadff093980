/*
 * Feeds scripted mouse input to InputController and checks what its swipe, tap, hold, swerve,
 * joystick and drag modes report. The controller is polled: a Poller on the same object runs a
 * function from its Update, and the tests swap that function to choose the mode. A test changes
 * the mouse state, then steps a frame so that the poll sees it, and compares the returned values
 * and raised events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "src/foundation/InputController.h"

using namespace engine;
using Brio::InputController;
using Brio::InputType;
using Brio::SwipeDirection;

namespace {

// Polls one mode every frame, as a caller of the controller does.
struct Poller : Component {
    // The tests store lambdas that capture their locals by reference, so no frame may run after
    // those locals are gone.
    std::function<void()> poll;
    void Update() override {
        // The function is empty until a test sets it, and calling an empty std::function throws.
        if (poll) poll();
    }
};

class Gestures : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Input");
        input = go->AddComponent<InputController>();
        poller = go->AddComponent<Poller>();
    }
    // Press at `from`, hold while moving to `to` over `steps` frames, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 2) {
        world.MoveMouse(from);
        world.PressMouse();
        // The press gets a frame of its own, so the gesture starts at `from` before the pointer
        // moves.
        world.Frame();
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the division from being done on integers, which would give 0 until
            // the last step. With two steps the pointer goes halfway and then to `to`; steps must
            // be at least 1 for it to arrive.
            world.MoveMouse(from + (to - from) * (static_cast<float>(i) / steps));
            world.Frame();
        }
        world.ReleaseMouse();
        world.Frame();
    }
    engine::testing::World world;
    InputController* input = nullptr;
    Poller* poller = nullptr;
};

// Gives the point at an angle, counted from the positive x axis towards positive y, around (100,
// 100), which is also where the swipes start.
Vector2 Polar(float degrees, float length) {
    const float r = degrees * Mathf::Deg2Rad;
    return {100 + std::cos(r) * length, 100 + std::sin(r) * length};
}

}  // namespace

TEST_F(Gestures, SwipesAreClassifiedFromThePointerPath) {
    struct Case {
        Vector2 to;
        bool diagonals;
        SwipeDirection expected;
    };
    const Vector2 from{100, 100};
    const Case cases[] = {
        {{150, 150}, false, SwipeDirection::None},  // exactly dragDistance on both axes: a tap
        {{151, 100}, false, SwipeDirection::Right},
        {{100, 151}, false, SwipeDirection::Up},
        {{49, 100}, false, SwipeDirection::Left},
        {{100, 49}, false, SwipeDirection::Down},
        {{200, 200}, false, SwipeDirection::Up},  // dx == dy without diagonals
        {{200, 0}, false, SwipeDirection::Down},
        {Polar(40, 200), true, SwipeDirection::UpRight},
        {Polar(30, 200), true, SwipeDirection::Right},
        {{0, 0}, true, SwipeDirection::DownLeft},
        {{0, 200}, true, SwipeDirection::UpLeft},
        {{200, 0}, true, SwipeDirection::DownRight},
    };
    // A distance of 50 has to be exceeded, so 50 is a tap and 51 a swipe. With a margin of 10
    // degrees around the diagonal, a path at 40 degrees is 5 away from 45 and counts as UpRight,
    // while one at 30 degrees is 15 away and counts as Right. Without diagonals a tie between the
    // axes goes to the vertical one.
    input->dragDistance = 50;
    input->diagonalMargin = 10;
    for (const Case& c : cases) {
        input->allowDiagonals = c.diagonals;
        std::vector<SwipeDirection> results, events;
        auto sub = input->onSwipe.Subscribe([&](SwipeDirection d) { events.push_back(d); });
        poller->poll = [&] {
            // Frames without a finished swipe return None and are dropped. What remains must be
            // exactly one entry, so a swipe reported on two frames fails.
            if (auto d = input->SwipeInput(); d != SwipeDirection::None) results.push_back(d);
        };
        LogCapture log;
        Drag(from, c.to);
        // The handler refers to this round's events vector and has to be removed before that goes
        // out of scope.
        input->onSwipe.Unsubscribe(sub);
        SCOPED_TRACE("to " + std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        if (c.expected == SwipeDirection::None) {
            EXPECT_TRUE(results.empty());
            EXPECT_TRUE(events.empty());
            EXPECT_EQ(log.Count("Tap"), 1);
        } else {
            EXPECT_EQ(results, std::vector<SwipeDirection>{c.expected});
            EXPECT_EQ(events, std::vector<SwipeDirection>{c.expected});
            EXPECT_EQ(log.Count("Tap"), 0);
        }
    }
}

TEST_F(Gestures, TapHoldAndGetInputConversion) {
    std::vector<std::string> seen;
    poller->poll = [&] {
        // Writes two characters per frame, the first for tap and the second for hold.
        seen.push_back(std::string(input->TapInput() ? "T" : "-") + (input->HoldInput() ? "H" : "-"));
    };
    world.PressMouse();
    world.Frames(2);
    world.ReleaseMouse();
    world.Frame();
    // Tap shows on the press frame alone, hold on both frames with the button down, and neither on
    // the release frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"TH", "-H", "--"}));

    poller->poll = nullptr;
    EXPECT_EQ(input->GetInput<int>(InputType::Swipe), static_cast<int>(SwipeDirection::None));
    // A value outside the enum falls back to zero, whereas the joystick mode, polled elsewhere as
    // a Vector2, refuses conversion to a single number by throwing.
    EXPECT_EQ(input->GetInput<float>(static_cast<InputType>(42)), 0.0f);
    EXPECT_THROW(input->GetInput<float>(InputType::Joystick), std::invalid_argument);
}

TEST_F(Gestures, SwerveAddsTravelOverScreenWidthTimesSensitivityAndKeepsItsValue) {
    input->sensitivity = 2;
    input->swerveBounds = {-5, 5};
    int ended = 0;
    input->onSwerveEnded.Subscribe([&] { ++ended; });
    float value = 0;
    poller->poll = [&] { value = input->SwerveInput(); };
    const float half = Screen::width() / 2.0f;
    // Half a screen width times the sensitivity of 2 adds 1 to the value, which begins at 0.
    Drag({100, 300}, {100 + half, 300}, 4);
    EXPECT_NEAR(value, 1, 1e-4f);
    EXPECT_EQ(ended, 1);
    // With the button up the value stays where the drag left it.
    world.Frames(3);
    EXPECT_NEAR(value, 1, 1e-4f);

    input->swerveBounds = {-5, 1.5f};
    // The same drag would take the value from 1 to 2, but the upper bound stops it at 1.5.
    Drag({100, 300}, {100 + half, 300}, 2);
    EXPECT_FLOAT_EQ(value, 1.5f);

    input->swerveDirection = InputController::SwerveDirection::Vertical;
    input->swerveBounds = {-5, 5};
    Drag({100, 300}, {100, 300 - half}, 2);  // vertical travel is measured in screen widths too
    // The value carries over the change of direction: 1.5 minus half a width times 2 is 0.5.
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(Gestures, JoystickClampsToItsRadiusShapesByTheCurveAndGlidesBack) {
    GameObject* camObj = GameObject::Create("Camera");
    camObj->SetTag("MainCamera");
    camObj->AddComponent<Camera>();
    Vector2 out;
    poller->poll = [&] { out = input->JoystickInput(); };
    world.MoveMouse({500, 500});
    world.PressMouse();
    world.Frame();
    // A pull of 1000 pixels, far past the radius, so the raw input is cut to length 1.
    world.MoveMouse({1500, 500});
    world.Frame();
    EXPECT_NEAR(input->RawInput().Magnitude(), 1, 1e-5f);
    EXPECT_GT(out.x, 0);
    // Horizontal() follows the raw input gradually, so it gets time to build up before it is
    // compared.
    world.Frames(60);
    const float held = input->Horizontal();
    EXPECT_GT(held, 0.5f);

    // The curve maps the length of the input, so the full deflection of 1 comes out as 0.5.
    input->curve = [](float m) { return m * 0.5f; };
    world.Frame();
    EXPECT_NEAR(input->RawInput().Magnitude(), 0.5f, 1e-5f);

    world.ReleaseMouse();
    world.Frame();
    // The raw input drops to zero on the release frame, while the smoothed value is still on its
    // way down; it must shrink without crossing zero.
    EXPECT_EQ(input->RawInput(), Vector2::Zero());
    const float afterRelease = input->Horizontal();
    world.Frames(30);
    EXPECT_LT(input->Horizontal(), afterRelease);
    EXPECT_GE(input->Horizontal(), 0);
}

TEST_F(Gestures, DragPicksOnTheDraggableLayersAndFollowsThePointer) {
    GameObject* camObj = GameObject::Create("Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({0, 0, -10});
    Camera* cam = camObj->AddComponent<Camera>();
    GameObject* box = GameObject::Create("Box");
    box->SetLayer(8);
    box->AddComponent<BoxCollider>();
    // A bit mask of layers, not a layer number: bit 8 selects the layer the box was put on.
    input->draggable = 1 << 8;
    std::vector<std::string> events;
    input->onDrag.Subscribe([&](GameObject* g) { events.push_back("drag " + g->name()); });
    input->onDragEnded.Subscribe([&] { events.push_back("ended"); });
    poller->poll = [&] { input->DragInput(); };

    // A press on nothing draggable.
    world.MoveMouse({10, 10});
    world.PressMouse();
    world.Frame();
    world.ReleaseMouse();
    world.Frame();
    // A press that picks nothing must not raise the ended event on release either.
    EXPECT_TRUE(events.empty());

    const Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
    world.MoveMouse({centre.x, centre.y});
    world.PressMouse();
    world.Frame();
    EXPECT_EQ(events, std::vector<std::string>{"drag Box"});
    EXPECT_EQ(input->GetDragObject(), box);
    // Reuses the depth of the box's centre, so the target lies at the same distance in front of
    // the camera. That is why z is expected to stay 0 while x follows the pointer.
    const Vector3 target = cam->ScreenToWorldPoint({centre.x + 100, centre.y, centre.z});
    world.MoveMouse({centre.x + 100, centre.y});
    world.Frame();
    EXPECT_NEAR(box->transform().position().x, target.x, 1e-3f);
    EXPECT_NEAR(box->transform().position().z, 0, 1e-3f);
    world.ReleaseMouse();
    world.Frame();
    // Still a single drag entry after the frame that moved the box, so the event marks the pick
    // and not each frame of movement.
    EXPECT_EQ(events, (std::vector<std::string>{"drag Box", "ended"}));
    EXPECT_EQ(input->GetDragObject(), nullptr);
}
