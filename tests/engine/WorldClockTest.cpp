#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/testing/World.h"

using namespace engine;

TEST(WorldClock, TheTickClockIsFixedTooAndMovesOnlyWithFrames) {
    engine::testing::World world;
    const std::int64_t start = Clock::TickCount();
    // Real time passing within a frame must not show: code seeded by the tick stays repeatable.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(Clock::TickCount(), start);
    world.Frames(60);
    EXPECT_NEAR(static_cast<double>(Clock::TickCount() - start), 1000.0, 1.0);
    // A test may still install a tick source of its own.
    Clock::SetTickCount([] { return std::int64_t{424242}; });
    EXPECT_EQ(Clock::TickCount(), 424242);
}
