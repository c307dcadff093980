/*
 * Checks how coroutines, named invokes and Async work advance with the engine loop. Each test
 * builds its own World, starts some work and then runs frames by hand, reading a log or a counter
 * to see how far the work has come. Routines and invokes belong to a host component, while Async
 * functions need no host and start running when called. Where an error is expected, a LogCapture
 * is in place before the failure happens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/routine/Async.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

struct Host : Component {
    std::vector<std::string> log;
    int ticks = 0;
    // Gives the string "Tick" a function to call, whose runs are counted in ticks. Invoking a name
    // that nothing has bound logs an error instead.
    void Awake() override { BindMethod("Tick", [this] { ++ticks; }); }
};

Host* MakeHost() { return GameObject::Create("host")->AddComponent<Host>(); }

// One body serves all kinds of wait. The size of the log tells the state: 1 while waiting, 2 once
// resumed and finished. The log is held by reference, so it has to outlive the routine.
Routine Steps(std::vector<std::string>& log, Wait w) {
    log.push_back("begin");
    co_yield std::move(w);
    log.push_back("end");
}

}  // namespace

TEST(Routines, RunToFirstWaitAtOnceThenResumeByWaitKind) {
    struct Case {
        const char* name;
        std::function<Wait()> wait;
        int framesUntilEnd;  // at 60 frames per second
    };
    std::vector<Case> cases = {
        {"next frame", [] { return NextFrame(); }, 1},
        {"half a second", [] { return Seconds(0.5); }, 30},
        {"real seconds", [] { return RealSeconds(0.25); }, 15},
        {"fixed step", [] { return NextFixedStep(); }, 1},
    };
    for (auto& c : cases) {
        engine::testing::World world;
        Host* h = MakeHost();
        std::vector<std::string> log;
        h->StartCoroutine(Steps(log, c.wait()));
        EXPECT_EQ(log, std::vector<std::string>{"begin"}) << c.name;
        // The limit of 200 keeps a wait that never ends from hanging the test; the count is then
        // far from the expected one and the check below fails.
        int frames = 0;
        while (log.size() < 2 && frames < 200) world.Frame(), ++frames;
        // Half a second is 0.5 * 60 = 30 frames. One frame either way is allowed for rounding, and
        // because a frame of 1/60 s is shorter than a 0.02 s fixed step, so the first fixed step
        // may come only on the second frame.
        EXPECT_NEAR(frames, c.framesUntilEnd, 1) << c.name;
    }
}

TEST(Routines, ScaledWaitHoldsAtTimeScaleZeroRealWaitDoesNot) {
    engine::testing::World world;
    Host* h = MakeHost();
    std::vector<std::string> scaled, real;
    h->StartCoroutine(Steps(scaled, Seconds(0.1)));
    h->StartCoroutine(Steps(real, RealSeconds(0.1)));
    // Set after both routines have begun to wait, so it is a wait already under way that has to
    // stand still.
    Time::SetTimeScale(0);
    world.Seconds(0.5f);
    EXPECT_EQ(scaled.size(), 1u);
    EXPECT_EQ(real.size(), 2u);
}

TEST(Routines, StopsWhenHostDisabledOrStoppedAndStoppingTwiceIsHarmless) {
    engine::testing::World world;
    Host* h = MakeHost();
    std::vector<std::string> log;
    RoutineHandle handle = h->StartCoroutine(Steps(log, Seconds(1)));
    h->SetEnabled(false);
    world.Seconds(2);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(handle.IsDone());
    // Enabling the host again must not revive the first routine: an "end" from it would bring the
    // final count to 3.
    h->SetEnabled(true);
    RoutineHandle second = h->StartCoroutine(Steps(log, NextFrame()));
    h->StopCoroutine(second);
    h->StopCoroutine(second);
    // An empty handle names no routine, and stopping it has to do nothing.
    h->StopCoroutine(RoutineHandle{});
    world.Frames(3);
    EXPECT_EQ(log.size(), 2u);  // the second began and never ended
}

TEST(Routines, WaitingOnFinishedHandleResumesNextFrameNotInsideStarter) {
    engine::testing::World world;
    Host* h = MakeHost();
    std::vector<std::string> log;
    auto inner = [](std::vector<std::string>& l) -> Routine {
        l.push_back("inner");
        co_return;
    };
    RoutineHandle done = h->StartCoroutine(inner(log));
    // The body reaches co_return without a wait, so it is finished before StartCoroutine returns.
    ASSERT_TRUE(done.IsDone());
    auto outer = [](std::vector<std::string>& l, RoutineHandle d) -> Routine {
        co_await d;
        l.push_back("after");
    };
    h->StartCoroutine(outer(log, done));
    EXPECT_EQ(log, std::vector<std::string>{"inner"});
    world.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "after"}));
}

TEST(Routines, NestedRoutineRunsInsideParent) {
    engine::testing::World world;
    Host* h = MakeHost();
    std::vector<std::string> log;
    auto child = [](std::vector<std::string>& l) -> Routine {
        l.push_back("child");
        co_yield NextFrame();
        l.push_back("child done");
    };
    auto parent = [&](std::vector<std::string>& l) -> Routine {
        // The parent is held here until the child has run to its end, including the child's own
        // wait for a frame; the order of the log shows it.
        co_await child(l);
        l.push_back("parent done");
    };
    h->StartCoroutine(parent(log));
    world.Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child done", "parent done"}));
}

TEST(Routines, ExceptionEndsOnlyThatRoutine) {
    engine::testing::World world;
    LogCapture capture;
    Host* h = MakeHost();
    auto bad = []() -> Routine {
        co_yield NextFrame();
        // Thrown after a wait, so the exception leaves the body inside the frame loop and not in
        // StartCoroutine. The loop has to log it and still resume the other routine.
        throw std::runtime_error("routine broke");
    };
    std::vector<std::string> log;
    h->StartCoroutine(bad());
    h->StartCoroutine(Steps(log, Seconds(0.1)));
    world.Seconds(0.5f);
    EXPECT_TRUE(capture.Contains("routine broke"));
    EXPECT_EQ(log.size(), 2u);
}

TEST(Invokes, FireByNameInDueOrderWhileInactiveNotAfterDestroy) {
    engine::testing::World world;
    Host* h = MakeHost();
    // Queued in the opposite order to their due times: 0.2 s in, only the 0.1 s call has fired and
    // ticks is 1; 0.7 s in, both have and it is 2.
    h->Invoke("Tick", 0.5f);
    h->Invoke("Tick", 0.1f);
    EXPECT_TRUE(h->IsInvoking("Tick"));
    h->gameObject().SetActive(false);
    world.Seconds(0.2f);
    EXPECT_EQ(h->ticks, 1);
    world.Seconds(0.5f);
    EXPECT_EQ(h->ticks, 2);
    EXPECT_FALSE(h->IsInvoking("Tick"));

    h->gameObject().SetActive(true);
    h->InvokeRepeating("Tick", 0.0f, 0.1f);
    world.Seconds(0.55f);
    // Starting from 2, calls due at 0, 0.1 and so on up to 0.5 s add 6 and make 8; the bound
    // leaves room for one lost to rounding.
    EXPECT_GE(h->ticks, 7);
    h->CancelInvoke("Tick");
    int before = h->ticks;
    world.Seconds(0.5f);
    EXPECT_EQ(h->ticks, before);

    h->Invoke("Tick", 0.1f);
    Destroy(&h->gameObject());
    world.Seconds(0.5f);  // no call into a destroyed host (the sanitizer would see it)
}

TEST(Invokes, UnknownMethodIsAnErrorNotACrash) {
    engine::testing::World world;
    LogCapture capture;
    Host* h = MakeHost();
    h->Invoke("Missing", 0);
    world.Frames(2);
    EXPECT_TRUE(capture.Contains("Missing"));
}

namespace {
Async<int> AddLater(int a, int b) {
    co_await Delay(0.5);
    co_return a + b;
}
Async<void> Chain(std::vector<std::string>& log) {
    log.push_back("start");
    int v = co_await AddLater(1, 2);
    log.push_back("got " + std::to_string(v));
    co_await Yield();
    log.push_back("yielded");
}
Async<void> Fails() {
    co_await Yield();
    throw std::runtime_error("async broke");
}
}  // namespace

TEST(AsyncWork, StartsEagerlyAndResumesOnTheLoop) {
    engine::testing::World world;
    std::vector<std::string> log;
    Async<void> a = Chain(log);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    world.Seconds(0.4f);
    EXPECT_EQ(log.size(), 1u);
    // The 0.4 s already run fall short of the 0.5 s delay. The loop stops at the frame that adds
    // the sum, so that the entry after Yield can be checked exactly one frame later.
    for (int i = 0; i < 30 && log.size() < 2; ++i) world.Frame();
    EXPECT_EQ(log.back(), "got 3");
    world.Frame();
    EXPECT_EQ(log.back(), "yielded");
    EXPECT_TRUE(a.IsDone());
}

TEST(AsyncWork, CompletionOnceAndAwaitersResume) {
    engine::testing::World world;
    Completion<int> source;
    int got = 0;
    auto waiter = [](Async<int> t, int& out) -> Async<void> { out = co_await t; };
    Async<void> w = waiter(source.Task(), got);
    // Setting the result resumes the waiter before the call returns, so got is 7 without a frame
    // being run. The second call is refused and changes nothing.
    EXPECT_TRUE(source.SetResult(7));
    EXPECT_FALSE(source.SetResult(8));
    EXPECT_EQ(got, 7);
    EXPECT_TRUE(w.IsDone());
}

TEST(AsyncWork, FireAndForgetFailureIsLoggedAndAwaitedFailureRethrows) {
    engine::testing::World world;
    LogCapture capture;
    { Fails(); }
    world.Frame();
    // The Async was dropped before its work failed, so no one is left to receive the exception and
    // it goes to the log.
    EXPECT_TRUE(capture.Contains("async broke"));

    capture.Clear();
    Async<void> f = Fails();
    world.Frame();
    EXPECT_THROW(f.Result(), std::runtime_error);
    // Result() has already handed the exception over, so letting go of the Async must not log it
    // as well.
    f = {};
    EXPECT_FALSE(capture.Contains("async broke"));
}

TEST(AsyncWork, NeverResumedWorkIsFreedWithTheRuntime) {
    // Declared outside the block so that it outlives the world: its task is still pending when the
    // world goes, and the waiter's frame has to be freed without being resumed.
    Completion<void> never;
    {
        engine::testing::World world;
        auto w = [](Async<void> t) -> Async<void> { co_await t; };
        w(never.Task());
        auto d = []() -> Async<void> { co_await Delay(100); };
        d();
    }
    // The leak checker verifies both frames were freed.
    SUCCEED();
}

TEST(Routines, FixedStepWaitsCountFixedSteps) {
    engine::testing::World world;
    Host* h = MakeHost();
    int steps = 0;
    auto counter = [](int& n) -> Routine {
        // The loop has no end of its own; the routine stays waiting until the world goes.
        for (;;) {
            co_yield NextFixedStep();
            ++n;
        }
    };
    h->StartCoroutine(counter(steps));
    world.Seconds(1.0f);  // 60 frames of 1/60 s against a 0.02 s fixed step
    // 1.0 / 0.02 = 50 steps over 60 frames, so some frames run no fixed step at all.
    EXPECT_NEAR(steps, 50, 1);
    Time::SetTimeScale(0);
    world.Frames(30);
    EXPECT_NEAR(steps, 50, 1);  // time scale 0 runs no fixed step
}

TEST(Routines, UntilWithANamedPredicateOwningItsCapturesIsFreedOnceWhenStopped) {
    auto owned = std::make_shared<int>(0);
    {
        engine::testing::World world;
        Host* h = MakeHost();
        auto waitFor = [](std::shared_ptr<int> p) -> Routine {
            // The predicate shares ownership of p, so each copy of it that the wait keeps adds to
            // the use count until it is destroyed. The value stays 0, so the predicate never holds
            // and only the stop can end the routine.
            auto ready = [p] { return *p > 5; };
            co_yield Until(ready);
        };
        RoutineHandle r = h->StartCoroutine(waitFor(owned));
        world.Frames(2);
        h->StopCoroutine(r);
        world.Frames(2);
    }
    // Only the test's own pointer is left; a higher count would mean that a copy of the predicate
    // leaked.
    EXPECT_EQ(owned.use_count(), 1);
}
