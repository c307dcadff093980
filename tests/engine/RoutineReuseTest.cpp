// Routine frames and states are reused: a block handed on must never carry its last owner's
// values, and a stopped routine must never run again, whoever holds its block now.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/routine/Routine.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

struct Host : Component {};

Host* MakeHost(const char* name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }

// Counts its steps in `steps`; its local starts at `from` and is logged with each step.
Routine Counter(int from, int& steps, std::vector<int>& seen) {
    int local = from;
    for (;;) {
        seen.push_back(local++);
        ++steps;
        co_yield NextFrame();
    }
}

Routine WaitsSeconds(double s, int& steps) {
    co_yield Seconds(s);
    ++steps;
}

Routine Logs(int id, std::vector<int>& log, std::function<void(int)> onStep) {
    for (;;) {
        log.push_back(id);
        if (onStep) onStep(id);
        co_yield NextFrame();
    }
}

}  // namespace

TEST(RoutineReuse, AStoppedRoutinesBlocksGoToTheNextWithoutItsValuesAndItNeverRunsAgain) {
    engine::testing::World world;
    Host* h = MakeHost();
    int oldSteps = 0, newSteps = 0;
    std::vector<int> oldSeen, newSeen;
    RoutineHandle old = h->StartCoroutine(Counter(100, oldSteps, oldSeen));
    world.Frames(2);
    h->StopCoroutine(old);  // its frame goes back to the pool; its entry still sits in the wait list
    const auto before = BlockPool::Stats();
    RoutineHandle next = h->StartCoroutine(Counter(0, newSteps, newSeen));
    EXPECT_EQ(BlockPool::Stats().made, before.made) << "the new routine runs in reused blocks";
    world.Frames(3);
    EXPECT_EQ(oldSeen, (std::vector<int>{100, 101, 102}));
    EXPECT_EQ(newSeen, (std::vector<int>{0, 1, 2, 3})) << "one step a frame, from its own start";
    EXPECT_TRUE(old.IsDone());
    EXPECT_FALSE(next.IsDone());
    old.Stop();  // stopping it again touches nothing of the new one
    world.Frame();
    EXPECT_EQ(newSteps, 5);
}

TEST(RoutineReuse, AReusedStateWaitsItsOwnWaitNotTheLastOwnersDue) {
    engine::testing::World world;
    Host* h = MakeHost();
    int slow = 0, quick = 0;
    {
        RoutineHandle r = h->StartCoroutine(WaitsSeconds(100, slow));
        h->StopCoroutine(r);
    }
    world.Frame();  // the stopped entry leaves the list and its state goes back to the pool
    h->StartCoroutine(WaitsSeconds(0.1, quick));
    world.Seconds(0.2f);
    EXPECT_EQ(quick, 1);
    EXPECT_EQ(slow, 0);
}

TEST(RoutineReuse, OrderIsStartOrderWithStopsAndStartsInsideAPass) {
    engine::testing::World world;
    Host* h = MakeHost();
    std::vector<int> log;
    std::vector<RoutineHandle> started;
    RoutineHandle sixth;
    bool armed = false;
    // Once armed, for one pass: 1 stops 2 and 3 starts 6.
    auto act = [&](int id) {
        if (!armed) return;
        if (id == 1) h->StopCoroutine(started[1]);
        if (id == 3) {
            armed = false;
            sixth = h->StartCoroutine(Logs(6, log, nullptr));
        }
    };
    for (int id = 1; id <= 5; ++id) started.push_back(h->StartCoroutine(Logs(id, log, act)));
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 5}));
    auto frame = [&] {
        log.clear();
        world.Frame();
        return log;
    };
    armed = true;
    // 2 is skipped; 6 takes its first step inside 3's and files itself before 3 does.
    EXPECT_EQ(frame(), (std::vector<int>{1, 3, 6, 4, 5}));
    EXPECT_EQ(frame(), (std::vector<int>{1, 6, 3, 4, 5}));
    EXPECT_TRUE(started[1].IsDone());
}

TEST(RoutineReuse, AFrameTooBigForThePoolRunsAndIsCounted) {
    engine::testing::World world;
    Host* h = MakeHost();
    std::string out;
    auto big = [](std::string& o) -> Routine {
        char room[BlockPool::LargestPooled + 512];
        for (std::size_t i = 0; i < sizeof room; ++i) room[i] = static_cast<char>('a' + i % 26);
        co_yield NextFrame();
        o.assign(room + sizeof room - 3, 3);
    };
    const auto before = BlockPool::Stats();
    RoutineHandle r = h->StartCoroutine(big(out));
    EXPECT_EQ(BlockPool::Stats().oversize, before.oversize + 1);
    world.Frame();
    EXPECT_TRUE(r.IsDone());
    EXPECT_EQ(out.size(), 3u);
}

TEST(RoutineReuse, StartingAndEndingRoutinesOverAndOverStopsTakingBlocksFromTheHeap) {
    engine::testing::World world;
    Host* h = MakeHost();
    int steps = 0;
    auto round = [&] {
        std::vector<RoutineHandle> hs;
        for (int i = 0; i < 200; ++i) hs.push_back(h->StartCoroutine(WaitsSeconds(0, steps)));
        world.Frames(2);
        for (auto& r : hs) EXPECT_TRUE(r.IsDone());
    };
    round();
    const auto warm = BlockPool::Stats();
    for (int i = 0; i < 5; ++i) round();
    EXPECT_EQ(steps, 6 * 200);
    EXPECT_EQ(BlockPool::Stats().made, warm.made);
    EXPECT_GE(BlockPool::Stats().taken, warm.taken + 5 * 2 * 200) << "a frame and a state per start";
}
