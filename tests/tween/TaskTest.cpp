/*
 * Checks how a task starts, pauses, ends, fails and hands out its routine handle. The tests build
 * a Task from a small logging routine or an Animate tween, subscribe with Record, advance the
 * world with Step, then compare the logged steps, events and ticks. Record comes before the frame
 * in which the task ends, so that no notification is missed. A task that starts by itself takes
 * its first step in a later frame, while Start and Initialize run it inside the call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/tween/Animate.h"
#include "src/tween/TaskExtensions.h"
#include "src/tween/TaskManager.h"
#include "tests/tween/TweenFixture.h"

using namespace Brio::Tween;
using engine::Vector3;

namespace {

// A routine of `steps` fixed-step waits that writes what it does into `log`.
engine::Routine Steps(std::vector<std::string>& log, int steps) {
    // Each entry is written before the wait, so n steps need n + 1 resumptions: with 3, the fourth
    // one logs only the end. The log is held by reference and must outlive the running routine.
    for (int i = 0; i < steps; ++i) {
        log.push_back("step" + std::to_string(i));
        co_yield engine::NextFixedStep();
    }
    log.push_back("end");
}

// The first resumption only reaches the wait; the exception comes on the second, in the middle of
// a run.
engine::Routine Throws() {
    co_yield engine::NextFixedStep();
    throw std::runtime_error("broken step");
}

int CountObjects(const std::string& name) {
    int n = 0;
    for (auto& o : engine::Runtime::Current().Objects())
        if (o->IsAlive() && o->name() == name) ++n;
    return n;
}

}  // namespace

class TaskLifecycle : public TweenTest {
protected:
    std::vector<std::string> steps;
};

// Three yields give three ticks, at H, 2H and 3H, the first in the starting frame. The fourth
// resumption ends the routine and raises the notifications instead; the five steps after it must
// add none.
TEST_F(TaskLifecycle, NaturalEndTicksEveryYieldingStepThenCompletesAfterTheRoutinesOwnEnd) {
    Task task(Steps(steps, 3));
    Record(task);
    EXPECT_TRUE(steps.empty()) << "the start is deferred past the creating call";
    EXPECT_TRUE(CountObjects("TaskManager") == 1);

    Step();  // deferred start: the first step runs in this frame
    EXPECT_EQ(steps, (std::vector<std::string>{"step0"}));
    EXPECT_TRUE(task.Running());
    Step(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"step0", "step1", "step2", "end"}));
    steps.push_back("|");
    // The routine's end, then the two notifications, in one step; the ending step raises no tick.
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "finished"}));
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_FLOAT_EQ(ticks[0], H);
    EXPECT_FLOAT_EQ(ticks[2], 3 * H);
    EXPECT_FALSE(task.Running());
    Step(5);
    EXPECT_EQ(events.size(), 2u);
}

// The first step runs in the frame where the summed fixed steps reach the delay: with steps of
// 0.25, a delay of 0.3 is not met at 0.25 but is at 0.5, so in frame 2. Zero still costs one
// frame.
TEST_F(TaskLifecycle, StartDelayCountsWholeFixedSteps) {
    struct Case {
        float fixedStep, delay;
        int framesToFirstStep;
    };
    for (Case c : {Case{0.25f, 0.5f, 2}, Case{0.25f, 0.0f, 1}, Case{0.25f, 0.3f, 2},
                   Case{0.02f, 0.1f, 6}}) {  // five float steps of 0.02 stay below 0.1
        // Frames get the same length as the fixed step, so frames count steps. The fixture's
        // constructor sets H again for the next test.
        engine::Time::SetFixedDeltaTime(c.fixedStep);
        std::vector<std::string> log;
        Task task(Steps(log, 1), true, c.delay);
        int frames = 0;
        while (log.empty() && frames < 100) world.Frame(c.fixedStep), ++frames;
        EXPECT_EQ(frames, c.framesToFirstStep) << "delay " << c.delay << " step " << c.fixedStep;
        while (log.size() < 2 && frames < 200) world.Frame(c.fixedStep), ++frames;  // let it end with `log`
    }
}

TEST_F(TaskLifecycle, StartingByHandDuringTheDelayDoesNotStepTwice) {
    Task task(Steps(steps, 4), true, 0.1f);
    Record(task);
    task.Start();
    EXPECT_EQ(steps.size(), 1u) << "the first step runs at once";
    Step(10);  // the deferred start comes meanwhile
    EXPECT_EQ(steps.back(), "end");
    EXPECT_EQ(steps.size(), 5u);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "finished"}));
}

// Stop clears Running and the handle inside the call, but the notifications wait for the next
// step. The position must stay where the last step left it, not jump to 10.
TEST_F(TaskLifecycle, StopEndsAtTheNextStepWithoutTheFinalValueOrCallback) {
    auto* go = engine::GameObject::Create("mover");
    bool callback = false;
    Task task = Animate::Move(go->transform(), Vector3{0, 0, 0}, Vector3{10, 0, 0}, 1.0f, Easing::Type::Linear,
                              [&] { callback = true; });
    Record(task);
    // The starting step applies t = 0 and ten more reach 0.2 s, so 10 units in 1 s gives x = 2.
    Step(11);  // values at t = 0 .. 0.2
    const float x = go->transform().position().x;
    EXPECT_NEAR(x, 2.0f, 1e-4);
    task.Stop();
    EXPECT_FALSE(task.Running());
    EXPECT_FALSE(task.Routine());
    EXPECT_TRUE(events.empty()) << "notifications come at the next resumption";
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "finished:manual"}));
    Step(60);
    EXPECT_EQ(go->transform().position().x, x);
    EXPECT_FALSE(callback);
    task.Stop();  // again, after the end: nothing more
    Step();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TaskLifecycle, AbortEndsWithoutAnyNotification) {
    auto* go = engine::GameObject::Create("mover");
    Task task = Animate::MoveX(go->transform(), 10, 1.0f);
    Record(task);
    Step(6);
    const float x = go->transform().position().x;
    task.Abort();
    Step(60);
    EXPECT_EQ(go->transform().position().x, x);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(task.Running());
}

// The tween covers 1 unit in 1 s, so x equals the elapsed seconds. It is 0.2 at the pause and must
// be 0.22 one step after it; a clock that ran on through the 30 frames would give about 0.82.
TEST_F(TaskLifecycle, PauseFreezesValuesAndElapsedTimeThenContinues) {
    auto* go = engine::GameObject::Create("mover");
    Task task = Animate::MoveX(go->transform(), 1, 1.0f);
    Record(task);
    Step(11);
    task.Pause();
    EXPECT_TRUE(task.Paused());
    const float x = go->transform().position().x;
    const size_t tickCount = ticks.size();
    Step(30);
    EXPECT_EQ(go->transform().position().x, x);
    EXPECT_EQ(ticks.size(), tickCount);
    task.Unpause();
    Step();  // stepping resumes at the next frame
    EXPECT_GT(go->transform().position().x, x);
    EXPECT_NEAR(go->transform().position().x, x + H, 1e-4) << "continues from where it stood";
    Step(60);
    EXPECT_EQ(go->transform().position().x, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "finished"}));
}

TEST_F(TaskLifecycle, StoppingAPausedTaskEndsItAtTheNextFrame) {
    Task task(Steps(steps, 10));
    Record(task);
    Step(2);
    task.Pause();
    Step(3);
    task.Stop();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "finished:manual"}));
}

// With no routine to run, Start raises both notifications before it returns, as a natural end and
// without a frame.
TEST_F(TaskLifecycle, EmptyTaskStartedEndsAtOnce) {
    Task task;
    Record(task);
    EXPECT_EQ(CountObjects("TaskManager"), 0) << "an empty task makes no host until it starts";
    task.Start();
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "finished"}));
    EXPECT_FALSE(task.Running());

    Task never;  // stop flags only
    never.Stop();
    Step();
    EXPECT_FALSE(never.Running());
}

// Subscribers recorded on the old task still hear its manual end at the next step, although `held`
// already equals `next` by then.
TEST_F(TaskLifecycle, ResetAndStartStopsTheHeldTaskAndHoldsTheNewOne) {
    Task held(Steps(steps, 100));
    Record(held);
    Step(3);
    std::vector<std::string> other;
    Task next(Steps(other, 2));
    TaskExtensions::ResetAndStart(held, next);
    EXPECT_TRUE(held == next);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "finished:manual"}));
    Step(3);
    EXPECT_EQ(other.back(), "end");

    std::optional<Task> none;
    TaskExtensions::ResetAndStart(none, next);
    EXPECT_TRUE(none && *none == next);
}

// Both handles are gone before the first frame, so the subscriptions must not depend on them. The
// jump ends in frame 1 and the two-step routine in frame 3, which fixes the order of the events.
TEST_F(TaskLifecycle, DroppedHandleStillNotifiesItsSubscribers) {
    {
        Task task(Steps(steps, 2));
        Record(task);
    }
    {
        // Zero duration: the end comes at the deferred start, after the caller has subscribed.
        auto* go = engine::GameObject::Create("jumper");
        Task jump = Animate::Move(go->transform(), Vector3{3, 0, 0}, 0.0f);
        jump.OnComplete().Subscribe([this] { events.push_back("jump"); });
    }
    Step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"jump", "complete", "finished"}));
}

// After two frames of a 0.1 s delay neither routine has begun. Stop still reports a manual end,
// Abort reports nothing, and the delayed start must not run either of them later.
TEST_F(TaskLifecycle, StopOrAbortDuringTheStartDelayKeepsTheTweenFromStarting) {
    auto* go = engine::GameObject::Create("mover");
    Task stopped(Animate::FloatAnimationRoutine(0, 5, 1, Easing::Type::Linear,
                                                [go](float v) {
                                                    go->transform().SetPosition({v, 0, 0});
                                                }),
                 true, 0.1f);
    Record(stopped);
    Task aborted(Steps(steps, 3), true, 0.1f);
    aborted.OnComplete().Subscribe([this] { events.push_back("aborted complete"); });
    Step(2);
    stopped.Stop();
    aborted.Abort();
    Step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "finished:manual"}));
    EXPECT_EQ(go->transform().position().x, 0.0f);
    EXPECT_TRUE(steps.empty());
}

// Subscriptions made before Initialize stay with the handle and hear the new routine. Replacing
// the old routine raises no manual end, so just one natural pair arrives.
TEST_F(TaskLifecycle, InitializeRetargetsTheHandleAndOnlyTheNewRoutineReports) {
    Task task(Steps(steps, 50));
    Record(task);
    Step(3);
    std::vector<std::string> second;
    task.Initialize(Steps(second, 2));
    EXPECT_EQ(second, (std::vector<std::string>{"step0"})) << "an initialized task starts at once";
    Step(5);
    EXPECT_EQ(second.back(), "end");
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "finished"}));
    EXPECT_EQ(steps.size(), 3u) << "the previous routine was stopped";
}

// The throw comes in the second frame and is logged without reaching the test or the other task,
// which ends in the fourth.
TEST_F(TaskLifecycle, AnErrorInAStepEndsOnlyThatTaskSilently) {
    Task broken(Throws());
    Record(broken);
    std::vector<std::string> fine;
    Task healthy(Steps(fine, 3));
    bool healthyDone = false;
    healthy.OnComplete().Subscribe([&] { healthyDone = true; });
    Step(6);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(broken.Running());
    EXPECT_TRUE(healthyDone);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "broken step"));
}

// The host goes away with scene A and takes its tasks along silently, so the next task has to make
// a host of its own.
TEST_F(TaskLifecycle, SceneLoadDropsRunningTasksAndTheNextTaskMakesOneNewHost) {
    engine::SceneManager::RegisterScene("A", 0, [] {});
    engine::SceneManager::RegisterScene("B", 1, [] {});
    engine::SceneManager::LoadSceneNow("A");
    Task task(Steps(steps, 100));
    Record(task);
    Step(3);
    engine::SceneManager::LoadScene("B");
    Step();  // the load happens at the end of this frame
    const size_t stepped = steps.size();
    Step(10);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(steps.size(), stepped);
    EXPECT_EQ(CountObjects("TaskManager"), 0);

    std::vector<std::string> after;
    Task next(Steps(after, 1));
    next.OnComplete().Subscribe([this] { events.push_back("next"); });
    Step(3);
    EXPECT_EQ(CountObjects("TaskManager"), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"next"}));
}

// At scale zero the 50 frames contain no fixed step, so the routine keeps waiting after step0.
TEST_F(TaskLifecycle, TimeScaleZeroFreezesTasks) {
    Task task(Steps(steps, 3));
    Record(task);
    Step();
    engine::Time::SetTimeScale(0);
    Step(50);
    EXPECT_EQ(steps.size(), 1u);
    engine::Time::SetTimeScale(1);
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "finished"}));
}

// A tween runs as a record of the host, yet its task hands out a live handle of the host's, as a
// task whose routine runs in a wrapper does: running while the tween runs, done when it ends,
// awaitable, and stopping it ends the tween silently (as stopping the wrapper would).
TEST_F(TaskLifecycle, ATweensRoutineHandleIsLiveAwaitableAndStoppable) {
    struct Case {
        const char* how;
        void (*stop)(Task&);  // nullptr: left to end by itself
    };
    const Case cases[] = {
        {"ends by itself", nullptr},
        {"host stops the handle", [](Task& t) { TaskManager::singleton->StopCoroutine(t.Routine()); }},
        {"handle stopped", [](Task& t) { t.Routine().Stop(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        events.clear();
        auto* go = engine::GameObject::Create("mover");
        bool callback = false;
        Task task = Animate::MoveX(go->transform(), 10, 0.5f, Easing::Type::Linear, [&] { callback = true; });
        Record(task);
        EXPECT_FALSE(task.Routine()) << "not started before the deferred start";
        Step();
        const engine::RoutineHandle handle = task.Routine();
        ASSERT_TRUE(handle);
        EXPECT_TRUE(handle.IsRunning());
        EXPECT_EQ(task.Routine(), handle);  // one handle, not a new one per look

        bool awaited = false;
        auto* waiter = go->AddComponent<engine::Component>();
        // The handle and flag are parameters, not captures: the lambda object dies at the end of
        // this statement, while the parameters live in the coroutine's frame until the waiter
        // resumes.
        waiter->StartCoroutine([](engine::RoutineHandle h, bool& flag) -> engine::Routine {
            co_yield engine::WaitFor(h);
            flag = true;
        }(handle, awaited));

        Step(5);
        const float x = go->transform().position().x;
        EXPECT_GT(x, 0);
        if (c.stop) {
            c.stop(task);
            Step(40);
            EXPECT_EQ(go->transform().position().x, x);  // never stepped again
            EXPECT_TRUE(events.empty());
            EXPECT_FALSE(callback);
            EXPECT_FALSE(task.Running());
        } else {
            Step(StepsFor(0.5f));
            EXPECT_EQ(go->transform().position().x, 10);
            EXPECT_EQ(events, (std::vector<std::string>{"complete", "finished"}));
            EXPECT_TRUE(callback);
        }
        // One more frame gives the waiter time to resume after the handle is done.
        Step();
        EXPECT_TRUE(handle.IsDone());
        EXPECT_TRUE(awaited);
        engine::DestroyImmediate(go);
    }
}

// Stop and Abort clear the handle; the tween they end is then not ended a second time.
TEST_F(TaskLifecycle, StopAndAbortClearATweensHandle) {
    auto* go = engine::GameObject::Create("mover");
    Task stopped = Animate::MoveX(go->transform(), 10, 1.0f);
    Task aborted = Animate::MoveZ(go->transform(), 10, 1.0f);
    Step(2);
    // Copied before Stop clears the task's own handle, so that the routine's end can still be
    // checked through it.
    const engine::RoutineHandle handle = stopped.Routine();
    ASSERT_TRUE(handle.IsRunning());
    Record(stopped);
    stopped.Stop();
    aborted.Abort();
    EXPECT_FALSE(stopped.Routine());
    EXPECT_FALSE(aborted.Routine());
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "finished:manual"}));
    EXPECT_TRUE(handle.IsDone());
}
