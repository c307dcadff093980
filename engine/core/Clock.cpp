/*
 * Answers time queries from the system clocks or from replaceable sources kept in function-local
 * statics. LocalNow adds the local offset to UtcNow, while TickCount has a source of its own, so
 * fixing the date leaves ticks running. An installed source stays in force until it is replaced or
 * Reset clears it.
 */
#include "engine/core/Clock.h"

#include <ctime>
#include <optional>

namespace engine {

namespace {
std::function<Clock::TimePoint()>& UtcSource() {
    static std::function<Clock::TimePoint()> s;
    return s;
}
std::function<std::int64_t()>& TickSource() {
    static std::function<std::int64_t()> s;
    return s;
}
std::optional<std::int64_t>& FixedOffset() {
    static std::optional<std::int64_t> o;
    return o;
}
}  // namespace

Clock::TimePoint Clock::UtcNow() {
    auto& s = UtcSource();
    return s ? s() : std::chrono::system_clock::now();
}

std::int64_t Clock::LocalOffsetSeconds() {
    if (FixedOffset()) return *FixedOffset();
    // The zone's offset is taken at UtcNow's moment, so an installed July date gets summer time
    // where the zone has it.
    std::time_t t = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

Clock::TimePoint Clock::LocalNow() { return UtcNow() + std::chrono::seconds(LocalOffsetSeconds()); }

std::int64_t Clock::TickCount() {
    if (auto& s = TickSource()) return s();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Clock::SetUtcNow(std::function<TimePoint()> source) { UtcSource() = std::move(source); }
void Clock::SetTickCount(std::function<std::int64_t()> source) { TickSource() = std::move(source); }
void Clock::SetLocalOffset(std::int64_t seconds) { FixedOffset() = seconds; }
void Clock::Reset() {
    UtcSource() = nullptr;
    TickSource() = nullptr;
    FixedOffset().reset();
}

}  // namespace engine
