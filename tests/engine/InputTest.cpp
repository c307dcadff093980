/*
 * Drives scripted keys, mouse and touches through a test world and checks what Input reports frame
 * by frame. A test queues a press, move or touch on the world, then runs a frame for Input to show
 * it; Key, Swipe and Tap run frames themselves. Probe components record what game code would see
 * in Update, and the tests compare those records or read Input directly between frames. Down and
 * up edges, and the Began, Ended and Canceled phases, last a single frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Samples the input in Update and again in LateUpdate: a frame must see one state throughout.
struct KeyProbe : Component {
    KeyCode key = KeyCode::Space;
    std::vector<std::string> seen;
    std::string Sample() const {
        return std::string(Input::GetKeyDown(key) ? "D" : "-") + (Input::GetKey(key) ? "H" : "-") +
               (Input::GetKeyUp(key) ? "U" : "-");
    }
    void Update() override { seen.push_back(Sample()); }
    // LateUpdate follows Update within a frame, so the last entry is this frame's sample.
    void LateUpdate() override { EXPECT_EQ(Sample(), seen.back()); }
};

// Keeps the first touch of each frame that has one, and the touch count of each frame. Frames
// without a touch add a 0 to counts but nothing to seen, so the two lists can differ in length.
struct TouchProbe : Component {
    std::vector<Touch> seen;
    std::vector<int> counts;
    void Update() override {
        counts.push_back(Input::touchCount());
        if (Input::touchCount() > 0) seen.push_back(Input::GetTouch(0));
    }
};

const char* PhaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    // Reached only by a value outside the cases above; the text then shows up in a failed
    // comparison.
    return "?";
}

TEST(Input, KeyEdgesDownHeldUp) {
    engine::testing::World world;
    auto* probe = GameObject::Create("p")->AddComponent<KeyProbe>();
    world.Frame();
    // Key runs its own frames: three with the key held and one for the release. With a plain frame
    // before and after, that makes the six samples below.
    world.Key(KeyCode::Space, 3);
    world.Frame();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"---", "DH-", "-H-", "-H-", "--U", "---"}));
    // A one-frame press still gives both edges; time scale 0 does not stop input.
    probe->seen.clear();
    Time::SetTimeScale(0);
    world.Key(KeyCode::Space);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"DH-", "--U"}));
    // None stands for no key and must not read as held.
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

TEST(Input, RawAxesFromArrowsAndLetters) {
    struct Case {
        std::vector<KeyCode> held;
        float horizontal, vertical;
    };
    // Two keys for the same direction do not add up, so RightArrow with D stays 1, while opposite
    // keys cancel: LeftArrow with D gives 0.
    const std::vector<Case> cases = {
        {{}, 0, 0},
        {{KeyCode::RightArrow}, 1, 0},
        {{KeyCode::D}, 1, 0},
        {{KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::A}, -1, 0},
        {{KeyCode::UpArrow}, 0, 1},
        {{KeyCode::W}, 0, 1},
        {{KeyCode::DownArrow, KeyCode::S}, 0, -1},
        {{KeyCode::RightArrow, KeyCode::D}, 1, 0},
        {{KeyCode::LeftArrow, KeyCode::D}, 0, 0},
        {{KeyCode::W, KeyCode::LeftArrow}, -1, 1},
        {{KeyCode::Space, KeyCode::Return}, 0, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // A new world for each case keeps keys held in one case from leaking into the next.
        engine::testing::World world;
        for (KeyCode k : cases[i].held) world.PressKey(k);
        world.Frame();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), cases[i].horizontal);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), cases[i].vertical);
    }
    engine::testing::World world;
    LogCapture log;
    // An unknown axis name reads as 0 and logs an error that names it.
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "Jump"));
}

TEST(Input, MouseButtonsAndPosition) {
    engine::testing::World world;
    world.MoveMouse({120, 40});
    world.PressMouse(0);
    world.Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(120, 40, 0));
    world.MoveMouse({130, 45});
    world.Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 45, 0));
    // Both changes land in the same frame, so one button's up edge and the other's down edge must
    // show together.
    world.ReleaseMouse(0);
    world.PressMouse(1);
    world.Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // Button numbers out of range, high or negative, read as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
    world.Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(Input, ScriptedSwipeGivesPhasesPositionsAndDeltas) {
    engine::testing::World world;
    auto* probe = GameObject::Create("p")->AddComponent<TouchProbe>();
    // The 4 counts the frames with the finger down: Began at x 100, then moves to 200, 300 and
    // 400, each a delta of 100. A fifth frame reports Ended, and the extra frame after it has no
    // touch.
    world.Swipe({100, 500}, {400, 500}, 4);
    world.Frame();
    std::vector<std::string> phases;
    for (auto& t : probe->seen) phases.push_back(PhaseName(t.phase));
    EXPECT_EQ(phases, (std::vector<std::string>{"Began", "Moved", "Moved", "Moved", "Ended"}));
    EXPECT_EQ(probe->counts, (std::vector<int>{1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(probe->seen.front().position, Vector2(100, 500));
    EXPECT_EQ(probe->seen.front().deltaPosition, Vector2(0, 0));
    EXPECT_EQ(probe->seen[1].position, Vector2(200, 500));
    EXPECT_EQ(probe->seen[1].deltaPosition, Vector2(100, 0));
    EXPECT_EQ(probe->seen.back().position, Vector2(400, 500));
    // The last move already reached the end point, so lifting the finger adds no movement.
    EXPECT_EQ(probe->seen.back().deltaPosition, Vector2(0, 0));
}

TEST(Input, HeldTouchIsStationaryAndTapsBeginAndEndInPlace) {
    engine::testing::World world;
    auto* probe = GameObject::Create("p")->AddComponent<TouchProbe>();
    world.TouchDown({50, 60});
    // The first of these frames gives Began and the other two Stationary, as the finger does not
    // move.
    world.Frames(3);
    world.TouchUp();
    world.Frame();
    world.Tap({70, 80});
    std::vector<std::string> phases;
    for (auto& t : probe->seen) phases.push_back(PhaseName(t.phase));
    EXPECT_EQ(phases, (std::vector<std::string>{"Began", "Stationary", "Stationary", "Ended", "Began", "Ended"}));
    EXPECT_EQ(probe->seen.back().position, Vector2(70, 80));
}

TEST(Input, TwoFingersKeepTheirOrderAndACancelIsReportedOnce) {
    engine::testing::World world;
    world.TouchDown({10, 10}, 3);
    world.Frame();
    world.TouchDown({20, 20}, 7);
    world.Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // GetTouch takes a position in the list, in order of arrival here, while fingerId keeps the
    // number given at touch down.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // The cancelled touch keeps its place for one frame to report Canceled. After that it is gone
    // and finger 7 moves from index 1 to index 0.
    world.input().CancelTouch(3);
    world.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    world.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    LogCapture log;
    // An index past the last touch returns a touch with finger id -1 and logs one error.
    EXPECT_EQ(Input::GetTouch(5).fingerId, -1);
    EXPECT_EQ(log.CountType(LogType::Error), 1);
}

}  // namespace
