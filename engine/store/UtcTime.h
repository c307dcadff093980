#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The text form of a UTC moment in saved records: "2024-05-01T12:30:00.123456789Z"
// (fraction only when there is one). It round-trips the clock's full precision.
class UtcTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static std::string Format(TimePoint time);
    // Accepts the form above with 0 to 9 fraction digits and "Z" or "+00:00";
    // nothing for a date the clock cannot hold.
    static std::optional<TimePoint> Parse(std::string_view text);
};

}  // namespace engine
