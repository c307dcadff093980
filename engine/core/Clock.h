#pragma once
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

// Wall-clock dates, UTC and local. Tests install fixed clocks so date logic is deterministic.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint UtcNow();
    // Local wall time expressed as a time point (UTC fields shifted by the local offset).
    static TimePoint LocalNow();
    // Offset of local time from UTC, in seconds.
    static std::int64_t LocalOffsetSeconds();
    // Milliseconds of a monotonic clock, like a system tick count.
    static std::int64_t TickCount();

    static void SetUtcNow(std::function<TimePoint()> source);
    // Replaces the tick source (tests); Reset restores the monotonic clock.
    static void SetTickCount(std::function<std::int64_t()> source);
    // Fixes the local offset; with no call the system's time zone is used.
    static void SetLocalOffset(std::int64_t seconds);
    static void Reset();
};

}  // namespace engine
