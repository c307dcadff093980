/*
 * Runs one tween in two forms side by side, as an Animate operation and as a routine task, and
 * requires equal results after each frame. Both get the same calls in the same frame, and Watch
 * collects their notifications in separate traces for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/tween/Animate.h"
#include "tests/tween/TweenFixture.h"

using namespace Brio::Tween;

namespace {

struct Trace {
    std::vector<float> ticks;
    std::vector<std::string> events;
};

// The callbacks keep a reference to the trace, so it must outlive the task's last notification.
void Watch(const Task& task, Trace& trace) {
    task.OnTick().Subscribe([&trace](float t) { trace.ticks.push_back(t); });
    task.OnComplete().Subscribe([&trace] { trace.events.push_back("complete"); });
    task.Finished().Subscribe([&trace](bool manual) { trace.events.push_back(manual ? "manual" : "finished"); });
}

}  // namespace

// A tween operation's task (stepped by the host's own list) keeps the timing of the same tween
// run as a routine task: values, ticks and ends frame by frame, through pauses, stops and frames
// of zero, one and two fixed steps.
TEST_F(TweenTest, OperationTweensKeepTheTimingOfRoutineTasks) {
    struct Case {
        const char* name;
        // Frame numbers at which to act; -1 matches no frame and leaves the action out.
        int pauseAt, unpauseAt, stopAt;
    };
    // Six frames add up to 0.125 s. By frame 9 that makes 0.175 s of the 0.3 s tween, so the stop
    // there comes mid-run, and 40 frames are enough for each case to end.
    const float frames[] = {H, 0.03f, 0.0f, 0.045f, H, 0.01f};
    for (Case c : {Case{"natural end", -1, -1, -1}, Case{"paused", 6, 11, -1}, Case{"stopped", -1, -1, 9},
                   Case{"stopped while paused", 4, -1, 7}}) {
        Trace byList, byRoutine;
        auto* a = engine::GameObject::Create("a");
        Task listed = Animate::MoveX(a->transform(), 3, 0.3f, Easing::Type::QuadraticOut, [&] {
            byList.events.push_back("callback");
        });
        float routineValue = 0;
        Task routine(Animate::FloatAnimationRoutine(
                         0, 3, 0.3f, Easing::Type::QuadraticOut, [&](float v) { routineValue = v; },
                         [&] { byRoutine.events.push_back("callback"); }),
                     true, 0);
        Watch(listed, byList);
        Watch(routine, byRoutine);
        for (int f = 0; f < 40; ++f) {
            if (f == c.pauseAt) listed.Pause(), routine.Pause();
            if (f == c.unpauseAt) listed.Unpause(), routine.Unpause();
            if (f == c.stopAt) listed.Stop(), routine.Stop();
            world.Frame(frames[f % 6]);
            // Compared exactly, with no tolerance: both forms must compute the same floats.
            ASSERT_EQ(a->transform().position().x, routineValue) << c.name << " frame " << f;
            ASSERT_EQ(byList.events, byRoutine.events) << c.name << " frame " << f;
            ASSERT_EQ(byList.ticks, byRoutine.ticks) << c.name << " frame " << f;
            ASSERT_EQ(listed.Running(), routine.Running()) << c.name << " frame " << f;
        }
        // Two empty traces would also be equal, so this makes sure something was reported.
        EXPECT_FALSE(byList.events.empty()) << c.name;
        engine::Destroy(a);
        world.Frame();
    }
}
