/*
 * Checks that a coroutine which stops itself in the middle of a step still runs on to its next
 * co_yield, is not resumed after that, and reports done through its handle. The first test ends
 * the routine through its host, the second through the routine's own handle. Both keep a log of
 * the parts of the body that ran, and run more frames than needed so that a routine still
 * scheduled would have time to write "never".
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

struct Host : Component {};

// A routine that ends its own host in the middle of a step, then keeps using its frame until the
// step's wait: the frame must outlive the step that stopped it.
Routine EndsItsHost(std::function<void(Host&)> end, Host* host, std::vector<std::string>& log) {
    // A local that lives across a wait is kept in the coroutine frame, so the assignment after
    // end() would touch freed memory if the stop destroyed the frame at once.
    std::string where = "before";
    log.push_back(where);
    co_yield NextFrame();
    end(*host);
    where = "after the stop";
    log.push_back(where);
    co_yield NextFrame();
    log.push_back("never");
}

}  // namespace

TEST(RoutineSelfStop, StoppingItsOwnHostMidStepFinishesTheStepAndEndsTheRoutine) {
    struct Case {
        const char* name;
        std::function<void(Host&)> end;
    };
    std::vector<Case> cases = {
        {"object deactivated", [](Host& h) { h.gameObject().SetActive(false); }},
        {"host disabled", [](Host& h) { h.SetEnabled(false); }},
        {"all routines stopped", [](Host& h) { h.StopAllCoroutines(); }},
        {"object destroyed at once", [](Host& h) { DestroyImmediate(&h.gameObject()); }},
        {"host destroyed at once", [](Host& h) { DestroyImmediate(&h); }},
    };
    for (auto& c : cases) {
        engine::testing::World world;
        Host* h = GameObject::Create("host")->AddComponent<Host>();
        std::vector<std::string> log;
        RoutineHandle handle = h->StartCoroutine(EndsItsHost(c.end, h, log));
        // The first frame resumes the routine, which ends its host; the other two would reach
        // "never" if it were still scheduled. Some cases have destroyed h by then, so only the log
        // and the handle are used from here on.
        world.Frames(3);
        EXPECT_EQ(log, (std::vector<std::string>{"before", "after the stop"})) << c.name;
        EXPECT_TRUE(handle.IsDone()) << c.name;
    }
}

TEST(RoutineSelfStop, StoppingItsOwnHandleMidStepEndsTheRoutine) {
    engine::testing::World world;
    Host* h = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
    RoutineHandle self;
    auto routine = [](RoutineHandle& me, std::vector<std::string>& l) -> Routine {
        // StartCoroutine runs the body up to this wait before it returns, so self is assigned only
        // afterwards. Without the wait, me.Stop() would act on a handle that is still empty.
        co_yield NextFrame();
        me.Stop();
        l.push_back("rest of the step");
        co_yield NextFrame();
        l.push_back("never");
    };
    self = h->StartCoroutine(routine(self, log));
    world.Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"rest of the step"});
    EXPECT_TRUE(self.IsDone());
}
