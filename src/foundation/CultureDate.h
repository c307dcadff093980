#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Date texts of the app's one fixed culture: the standard patterns "f" (full date, short time)
// "Thursday, 01 January 2026 12:00" and "F" (full date, long time) "Thursday, 01 January 2026 12:00:00".
class CultureDate {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static std::string FullDateShortTime(TimePoint time);
    static std::string FullDateLongTime(TimePoint time);
    // Reads either pattern back; nothing when the text is not such a date.
    static std::optional<TimePoint> Parse(std::string_view text);
};
