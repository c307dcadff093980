#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Number and date texts of the app's one fixed culture (what a device culture would give).
class Culture {
public:
    static constexpr char GroupSeparator = ',';
    static constexpr char DecimalSeparator = '.';
    // Whole-number digits with a group separator before every third from the right: "1234567" -> "1,234,567".
    static std::string GroupDigits(std::string_view digits);

    // The standard date patterns "f" (full date, short time) "Thursday, 01 January 2026 12:00" and
    // "F" (full date, long time) "Thursday, 01 January 2026 12:00:00".
    using TimePoint = std::chrono::system_clock::time_point;
    static std::string FullDateShortTime(TimePoint time);
    static std::string FullDateLongTime(TimePoint time);
    // Reads either date pattern back; nothing when the text is not such a date.
    static std::optional<TimePoint> ParseDate(std::string_view text);
};

}  // namespace engine
