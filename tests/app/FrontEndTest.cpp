/*
 * Tests the parts around the game loop that need no real window: the choice of display mode, frame
 * pacing, window size, pixel conversion and the passing on of window events. The pacing tests own
 * a plain number as their clock and move it by hand, calling `BeginFrame`, then adding work, then
 * calling `WaitAfter`, so the results do not depend on the machine's speed. The vertical sync
 * setting and the window events are checked inside a test world, since they act on engine state
 * and components.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/frontend/AppLifecycle.h"
#include "app/frontend/DisplayChoice.h"
#include "app/frontend/FramePacer.h"
#include "app/frontend/WindowSize.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/testing/World.h"

using frontend::AppLifecycle;
using frontend::DisplayChoice;
using frontend::FramePacer;
using frontend::WindowSize;

namespace {

// The returned function owns the map, so the `c_str` pointers it hands out stay valid as long as
// the function itself lives. An unset name gives null, which differs from a name set to an empty
// string.
DisplayChoice::Environment Env(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

}  // namespace

TEST(DisplayChoiceTest, ADisplayIsANonEmptyDisplayOrWaylandDisplay) {
    EXPECT_TRUE(DisplayChoice::HasDisplay(Env({{"DISPLAY", ":0"}})));
    EXPECT_TRUE(DisplayChoice::HasDisplay(Env({{"WAYLAND_DISPLAY", "wayland-0"}})));
    // An empty DISPLAY counts as unset but does not stop the search: WAYLAND_DISPLAY is still
    // looked at.
    EXPECT_TRUE(DisplayChoice::HasDisplay(Env({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}})));
    EXPECT_FALSE(DisplayChoice::HasDisplay(Env({{"DISPLAY", ""}})));
    EXPECT_FALSE(DisplayChoice::HasDisplay(Env({{"SDL_VIDEODRIVER", "offscreen"}})));
    EXPECT_FALSE(DisplayChoice::HasDisplay(nullptr));
}

TEST(DisplayChoiceTest, HeadlessUnlessADisplayExistsOrAWindowIsAskedFor) {
    using Mode = DisplayChoice::Mode;
    struct Case {
        bool headless, window, display;
        Mode expected;
    };
    const Case cases[] = {
        {false, false, false, Mode::Headless},      // CI: no display
        {false, false, true, Mode::TryWindow},      // a desktop
        {true, false, true, Mode::Headless},        // --headless on a desktop
        {true, false, false, Mode::Headless},
        {false, true, false, Mode::RequireWindow},  // --window with a dummy video driver
        {false, true, true, Mode::RequireWindow},
    };
    // The flags are printed as three digits on failure, so 101 means headless asked for, no window
    // asked for, display present.
    for (const Case& c : cases)
        EXPECT_EQ(DisplayChoice::Choose(c.headless, c.window, c.display), c.expected)
            << c.headless << c.window << c.display;
}

TEST(FramePacerTest, IntervalFollowsTheTargetWithSixtyForThePlatformDefault) {
    EXPECT_DOUBLE_EQ(FramePacer::Interval(60), 1.0 / 60);
    EXPECT_DOUBLE_EQ(FramePacer::Interval(30), 1.0 / 30);
    // Zero and negative targets both fall back to 60 frames per second, which also avoids a
    // division by zero; a huge target is capped at MaxFrameRate.
    EXPECT_DOUBLE_EQ(FramePacer::Interval(-1), 1.0 / 60);
    EXPECT_DOUBLE_EQ(FramePacer::Interval(0), 1.0 / 60);
    EXPECT_DOUBLE_EQ(FramePacer::Interval(1000000), 1.0 / FramePacer::MaxFrameRate);
}

// Runs `frames` frames of `work` seconds each on a clock that sleeps `oversleep` too long.
struct PacedRun {
    // `deltas` holds what `BeginFrame` reported and `waits` what `WaitAfter` asked for, one of
    // each per frame, so equal indexes belong to the same frame.
    std::vector<double> deltas, waits;
    double end = 0;
};
// The clock is passed by reference, so runs made one after another continue on the same timeline
// with the same pacer. The oversleep is added only when there was a wait, as a frame that does not
// sleep cannot sleep too long.
PacedRun Pace(FramePacer& pacer, double& clock, int frames, int fps, double work, double oversleep = 0.0004) {
    PacedRun run;
    for (int i = 0; i < frames; ++i) {
        run.deltas.push_back(pacer.BeginFrame(clock, fps));
        clock += work;
        double wait = pacer.WaitAfter(clock, fps);
        run.waits.push_back(wait);
        if (wait > 0) clock += wait + oversleep;
    }
    run.end = clock;
    return run;
}

TEST(FramePacerTest, KeepsTheTargetRateOnAverageAndReportsTheRealElapsedTime) {
    FramePacer pacer;
    double clock = 100;
    PacedRun run = Pace(pacer, clock, 301, 30, 0.005);
    EXPECT_DOUBLE_EQ(run.deltas.front(), 1.0 / 30);  // the first frame has no previous one
    double sum = 0;
    // Starts at 1 because the first delta is the nominal interval and not a measured time. If the
    // 0.4 ms oversleeps added up, 300 of them would make 0.12 s, well beyond the allowed 0.033 s.
    for (std::size_t i = 1; i < run.deltas.size(); ++i) {
        EXPECT_GT(run.deltas[i], 0);
        sum += run.deltas[i];
    }
    // 300 frame-to-frame steps at 30 per second: 10 s, the oversleeps absorbed rather than summed.
    EXPECT_NEAR(sum, 10.0, 1.0 / 30);
}

TEST(FramePacerTest, ALateFrameIsNotFollowedByABurstOfFrames) {
    FramePacer pacer;
    double clock = 0;
    Pace(pacer, clock, 10, 60, 0.002);
    pacer.BeginFrame(clock, 60);
    clock += 0.5;  // a stall of thirty frames
    // The frame is already far past its due time, so there is nothing left to wait for.
    EXPECT_EQ(pacer.WaitAfter(clock, 60), 0);
    PacedRun after = Pace(pacer, clock, 5, 60, 0.002);
    // `deltas[0]` still contains the half-second stall, so the checks begin with the next frame.
    // Waits above 10 ms out of a 16.7 ms interval show that the missed frames are not made up for.
    EXPECT_NEAR(after.deltas[1], 1.0 / 60, 0.001);
    for (std::size_t i = 1; i < after.waits.size(); ++i) EXPECT_GT(after.waits[i], 0.01);
}

TEST(FramePacerTest, FollowsAChangedTargetAndNeverReportsNegativeTime) {
    FramePacer pacer;
    double clock = 0;
    Pace(pacer, clock, 5, 60, 0.001);
    PacedRun slower = Pace(pacer, clock, 5, 30, 0.001);
    EXPECT_NEAR(slower.deltas.back(), 1.0 / 30, 0.001);
    // A clock that jumps back by one second gives a delta of 0, so game time cannot run backwards.
    EXPECT_EQ(pacer.BeginFrame(clock - 1, 30), 0);
}

TEST(FramePacerTest, VerticalSyncLeavesThePacingToTheDisplayAndPacingResumesWhenItIsOff) {
    FramePacer pacer;
    double clock = 0;
    for (int i = 0; i < 5; ++i) {
        pacer.BeginFrame(clock, 30);
        clock += 0.002;
        // The last argument is the sync count: with 1 the pacer asks for no wait, yet it must keep
        // its schedule moving for the moment sync goes off.
        EXPECT_EQ(pacer.WaitAfter(clock, 30, 1), 0);
        clock += 1.0 / 60;  // the display's blank
    }
    // Off again: the next frame is due one interval after the last synced one, not at once.
    EXPECT_NEAR(pacer.BeginFrame(clock, 30), 1.0 / 60 + 0.002, 1e-9);
    clock += 0.002;
    // If the last synced frame began at T, its `WaitAfter` came at T + 0.002, which makes the next
    // frame due at T + 0.002 + 1/30. The clock now stands at T + 1/60 + 0.004, so about 14.7 ms
    // remain.
    EXPECT_NEAR(pacer.WaitAfter(clock, 30), 1.0 / 30 - 1.0 / 60 - 0.002, 1e-9);
}

TEST(ApplicationSettingsTest, VerticalSyncIsOffByDefaultAndNeverNegative) {
    engine::testing::World world;
    EXPECT_EQ(engine::Application::vSyncCount(), 0);
    engine::Application::SetVSyncCount(2);
    EXPECT_EQ(engine::Application::vSyncCount(), 2);
    // A negative count is stored as 0, replacing the 2 set before rather than being ignored.
    engine::Application::SetVSyncCount(-1);
    EXPECT_EQ(engine::Application::vSyncCount(), 0);
}

TEST(WindowSizeTest, FitsThePhoneScreenIntoTheDesktopKeepingItsShape) {
    struct Case {
        int sw, sh, dw, dh, w, h;
    };
    // The window takes at most nine tenths of the desktop: 1080 high gives 972, and 972 * 1080 /
    // 1920 = 546.75 is cut to 546. With 800 wide, 720 is the limit and the height follows as 1280.
    const Case cases[] = {
        {1080, 1920, 1920, 1080, 546, 972},   // a landscape desktop: height-bound
        {1080, 1920, 800, 4000, 720, 1280},   // a narrow one: width-bound
        {1080, 1920, 4000, 4000, 1080, 1920}, // never larger than the screen
        {1080, 1920, 0, 0, 1080, 1920},       // desktop unknown
        {1080, 1920, 1, 1, 1, 1},             // never nothing
    };
    for (const Case& c : cases) {
        WindowSize::Size s = WindowSize::Fit(c.sw, c.sh, c.dw, c.dh);
        EXPECT_EQ(s.width, c.w) << c.dw << "x" << c.dh;
        EXPECT_EQ(s.height, c.h) << c.dw << "x" << c.dh;
    }
}

TEST(WindowSizeTest, WindowPixelsBecomeScreenPointsFromTheBottomLeft) {
    // The result is the centre of the pixel, hence the halves, and y is flipped: the top row 0 of
    // 1920 becomes 1919.5 and the bottom row 1919 becomes 0.5.
    EXPECT_EQ(WindowSize::ToScreenPoint(0, 0, 1920), (engine::Vector2{0.5f, 1919.5f}));
    EXPECT_EQ(WindowSize::ToScreenPoint(1079, 1919, 1920), (engine::Vector2{1079.5f, 0.5f}));
}

namespace {

// Writes both kinds of call into one list, so their order relative to each other can be checked
// too.
class LifecycleProbe : public engine::Component {
public:
    std::vector<std::string> calls;
    void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
};

}  // namespace

TEST(AppLifecycleTest, WindowChangesReachComponentsOncePerRealChange) {
    engine::testing::World world;
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<LifecycleProbe>();
    world.Frame();
    AppLifecycle life;
    using E = AppLifecycle::WindowEvent;
    // Repeats are dropped: the second FocusGained, Hidden after Minimized, the second Restored and
    // both Shown events cause no call. Ten events therefore leave five calls.
    for (E e : {E::Shown, E::FocusGained, E::FocusGained, E::FocusLost, E::Minimized, E::Hidden, E::Restored,
                E::Restored, E::Shown, E::FocusGained})
        life.OnWindowEvent(e);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"focus", "blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(life.paused());
    EXPECT_EQ(life.focused(), true);
}
