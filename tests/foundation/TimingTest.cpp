/*
 * Tests the timed helpers: waits, the shared coroutine host, delayed method sequences, awaitable
 * delays and the handler that tracks running tasks. Time moves only when a test runs frames with a
 * chosen delta, so the frame or moment at which something ends can be stated exactly. Several
 * tests destroy an owner while work is pending and expect that work to end or be dropped. One test
 * runs without an engine world to cover a host that cannot be built.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "src/foundation/AsyncEventsHandler.h"
#include "src/foundation/AsyncEventsHandlerInstatiator.h"
#include "src/foundation/AsyncExtensions.h"
#include "src/foundation/MethodSequence.h"
#include "src/foundation/StaticCoroutine.h"
#include "src/foundation/TimeManager.h"

using namespace engine;

namespace {

class Timing : public ::testing::Test {
protected:
    engine::testing::World world;
};

// Searches by object name, so it needs no pointer to a host. Destroyed objects that are still
// listed are not counted.
int HostCount() {
    int n = 0;
    for (auto& o : Runtime::Current().Objects())
        if (o->IsAlive() && o->name() == "StaticCoroutine") ++n;
    return n;
}

// Never finishes by itself, so a handle that reports done means the routine was stopped from
// outside. The counter is held by reference and must outlive the routine.
Routine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_yield NextFrame();
    }
}

}  // namespace

TEST_F(Timing, WaitOfZeroOrLessIsFinishedOnReturn) {
    EXPECT_TRUE(TimeManager::Wait(0).IsDone());
    EXPECT_TRUE(TimeManager::Wait(-1).IsDone());
    EXPECT_TRUE(TimeManager::WaitFixed(0).IsDone());
}

TEST_F(Timing, WaitOfOneSecondEndsOnTheFrameTheSummedDeltasReachIt) {
    const float dt = 1.0f / 30.0f;
    int expected = 0;
    // Adding 1/30 as a float gathers rounding error, so the sum may need a frame more than plain
    // arithmetic suggests. The expected count is therefore computed, not written as 30.
    for (float sum = 0; sum < 1.0f; sum += dt) ++expected;  // the same float sum the wait makes
    RoutineHandle h = TimeManager::Wait(1);
    int frames = 0;
    // The cap of 100 frames turns a wait that never ends into a failed check and not a hang.
    while (!h.IsDone() && frames < 100) {
        world.Frame(dt);
        ++frames;
    }
    EXPECT_EQ(frames, expected);
    EXPECT_GE(frames, 30);
}

TEST_F(Timing, WaitsCountScaledTimeAndFixedSteps) {
    // At scale 0 the deltas add nothing, so 20 frames do not bring even a 0.1 second wait to its
    // end.
    Time::SetTimeScale(0);
    RoutineHandle held = TimeManager::Wait(0.1f);
    world.Frames(20);
    EXPECT_FALSE(held.IsDone());
    Time::SetTimeScale(1);

    // With fixed steps of 0.25, a wait of 0.5 takes two steps, one in each of the following
    // frames.
    Time::SetFixedDeltaTime(0.25f);
    RoutineHandle fixed = TimeManager::WaitFixed(0.5f);
    world.Frame(0.25f);
    EXPECT_FALSE(fixed.IsDone());
    world.Frame(0.25f);
    EXPECT_TRUE(fixed.IsDone());
}

TEST_F(Timing, SharedHostIsMadeOnceAndDiesWithItsScene) {
    SceneManager::RegisterScene("A", 0, [] {});
    SceneManager::RegisterScene("B", 1, [] {});
    SceneManager::LoadSceneNow("A");
    int steps = 0;
    RoutineHandle h = StaticCoroutine::Start(Forever(steps));
    StaticCoroutine::Build();
    EXPECT_EQ(HostCount(), 1);
    world.Frames(2);
    // Start runs the routine up to its first yield, which counts 1, and each of the two frames
    // adds one more.
    EXPECT_EQ(steps, 3);

    // The host lives in scene A and goes with it, which ends the routine it was running. The next
    // Build then has to make a new host in B.
    SceneManager::LoadScene("B");
    world.Frame();
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(HostCount(), 0);
    StaticCoroutine* next = StaticCoroutine::Build();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(HostCount(), 1);
    EXPECT_EQ(next->gameObject().scene()->name, "B");
}

// Uses TEST and not the fixture, so no World exists and the host cannot be made. The routine body
// must not run at all, hence 0 steps.
TEST(TimingWithoutEngine, BuildFailureIsLoggedAndNothingIsDereferenced) {
    LogCapture log;
    int steps = 0;
    RoutineHandle h = StaticCoroutine::Start(Forever(steps));
    EXPECT_FALSE(h);
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "Build did not generate a replacement instance. Method Failed!"));
    EXPECT_NO_THROW(StaticCoroutine::Delay(1, [] {}));
}

TEST_F(Timing, MethodSequenceRunsEachEntryAfterItsDelay) {
    std::vector<std::string> calls;
    MethodSequence seq;
    seq.AddMethodAndDelay(0.5f, [&] { calls.push_back("A@" + std::to_string(Time::time())); })
        .AddMethodAndDelay(1.0f, [&] { calls.push_back("B@" + std::to_string(Time::time())); });
    // One call is enough to run the whole sequence. The second delay counts from the first method:
    // A runs at 0.5, B at 0.5 + 1.0 = 1.5.
    seq.DelayedLoop();
    world.Seconds(3, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"A@0.500000", "B@1.500000"}));
    // The index now equals the number of entries, so another call has no entry to run and throws,
    // just as on an empty sequence.
    EXPECT_EQ(seq.currentIndex, 2);
    EXPECT_THROW(seq.DelayedLoop(), std::out_of_range);  // finished
    MethodSequence empty;
    EXPECT_THROW(empty.DelayedLoop(), std::out_of_range);
}

TEST_F(Timing, MethodSequenceDestroyedBeforeItsCallDropsIt) {
    int calls = 0;
    {
        MethodSequence seq;
        seq.AddMethodAndDelay(0.1f, [&] { ++calls; });
        // The sequence goes out of scope with this call still pending. The second that runs
        // afterwards is well past the 0.1 delay, so a surviving call would be counted.
        seq.DelayedLoop();
    }
    world.Seconds(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(Timing, AsyncSecondsFollowsTheTimeScale) {
    Time::SetTimeScale(0.5f);
    Async<> delay = AsyncExtensions::Seconds(1);
    // At half speed 1.5 seconds count as 0.75, short of 1. The further 0.5 adds 0.25 and completes
    // the delay.
    world.Seconds(1.5f, 0.25f);
    EXPECT_FALSE(delay.IsDone());
    world.Seconds(0.5f, 0.25f);
    EXPECT_TRUE(delay.IsDone());
    EXPECT_TRUE(AsyncExtensions::Milliseconds(0).IsDone());
}

TEST_F(Timing, EventsHandlerKeepsTasksUntilTheyComplete) {
    AsyncEventsHandler* handler = AsyncEventsHandlerInstatiator::CreateEventsHandler("");
    EXPECT_EQ(handler->gameObject().name(), "EventsHandler");
    EXPECT_EQ(AsyncEventsHandlerInstatiator::CreateEventsHandler("Mine")->gameObject().name(), "Mine");

    Completion<> ok, bad;
    handler->AddNewEvent(ok.Task());
    handler->AddNewEvent(bad.Task());
    EXPECT_EQ(handler->CurrentEvents.size(), 2u);
    // Completing the task removes it from the list within this call, with no frame in between.
    ok.SetResult();
    EXPECT_EQ(handler->CurrentEvents.size(), 1u);
    LogCapture log;
    bad.SetException(std::make_exception_ptr(std::runtime_error("task broke")));
    world.Frame();
    EXPECT_EQ(handler->CurrentEvents.size(), 1u);  // a failed task stays listed
    EXPECT_TRUE(log.Contains(LogType::Error, "task broke"));
}

TEST_F(Timing, EventsHandlerDestroyedWhileATaskRunsIsNotTouched) {
    AsyncEventsHandler* handler = AsyncEventsHandlerInstatiator::CreateEventsHandler("H");
    Completion<> later;
    handler->AddNewEvent(later.Task());
    // The task outlives its handler, so whatever runs on completion has to notice that the handler
    // is gone.
    Destroy(&handler->gameObject());
    world.Frame();
    EXPECT_NO_THROW(later.SetResult());
}
