/*
 * Writes and reads English date texts and groups digits, independent of the system locale. Both
 * formatters share Text, and ParseDate accepts what they write, with or without seconds, refusing
 * a text whose parts don't form a real date. No time zone is applied in either direction, so the
 * fields are those of the time point itself.
 */
#include "engine/core/Culture.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

using namespace std::chrono;

constexpr std::array<const char*, 7> Weekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> Months = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};

std::string Text(system_clock::time_point time, bool seconds) {
    // Floor rather than truncation keeps times before 1970 on the right day: one second before the
    // epoch is day -1 at 23:59:59, not a negative time on day 0.
    auto secs = floor<std::chrono::seconds>(time);
    auto day = floor<days>(secs);
    year_month_day ymd{day};
    hh_mm_ss hms{secs - day};
    char buf[96];
    const char* dayName = Weekdays[std::chrono::weekday{day}.c_encoding()];
    if (seconds)
        std::snprintf(buf, sizeof buf, "%s, %02u %s %04d %02d:%02d:%02d", dayName, unsigned(ymd.day()),
                      Months[unsigned(ymd.month()) - 1], int(ymd.year()), int(hms.hours().count()),
                      int(hms.minutes().count()), int(hms.seconds().count()));
    else
        std::snprintf(buf, sizeof buf, "%s, %02u %s %04d %02d:%02d", dayName, unsigned(ymd.day()),
                      Months[unsigned(ymd.month()) - 1], int(ymd.year()), int(hms.hours().count()),
                      int(hms.minutes().count()));
    return buf;
}

// The match is exact, including case, and -1 means not found.
template <std::size_t N>
int IndexOf(const std::array<const char*, N>& names, const std::string& word) {
    for (std::size_t i = 0; i < N; ++i)
        if (word == names[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string Culture::GroupDigits(std::string_view digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[i];
        // Characters still to come after this one. For "1234567" it is 6 after the 1 and 3 after
        // the 4, so commas follow those two. Every character counts, so a sign must be left out:
        // "-123" would become "-,123".
        const std::size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += GroupSeparator;
    }
    return out;
}

std::string Culture::FullDateShortTime(TimePoint time) { return Text(time, false); }
std::string Culture::FullDateLongTime(TimePoint time) { return Text(time, true); }

std::optional<Culture::TimePoint> Culture::ParseDate(std::string_view text) {
    if (text.size() > 80) return std::nullopt;
    std::string s(text);
    char weekdayName[16] = {}, monthName[16] = {};
    int d = 0, y = 0, h = 0, m = 0, sec = 0, used = 0;
    // The widths of 15 leave room for the terminator in the 16-byte names. %n stores how far the
    // scan got but isn't counted, so a full match returns 6.
    int fields = std::sscanf(s.c_str(), "%15[A-Za-z], %2d %15[A-Za-z] %4d %2d:%2d%n", weekdayName, &d, monthName, &y,
                             &h, &m, &used);
    if (fields != 6) return std::nullopt;
    std::string rest = s.substr(static_cast<std::size_t>(used));
    if (!rest.empty()) {
        int more = 0;
        // The seconds must reach the end of the text, so "12:00:00x" is refused.
        if (std::sscanf(rest.c_str(), ":%2d%n", &sec, &more) != 1 || more != static_cast<int>(rest.size()))
            return std::nullopt;
    }
    const int monthIndex = IndexOf(Months, monthName);
    const int weekdayIndex = IndexOf(Weekdays, weekdayName);
    if (monthIndex < 0 || weekdayIndex < 0 || y < 1 || h > 23 || m > 59 || sec > 59 || h < 0 || m < 0 || sec < 0)
        return std::nullopt;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(monthIndex + 1)}, day{static_cast<unsigned>(d)}};
    // Catches day 0 and days the month lacks, such as 30 February.
    if (!ymd.ok()) return std::nullopt;
    sys_days date{ymd};
    // The weekday must agree with the date: 1 January 2026 is accepted only as a Thursday.
    if (static_cast<int>(weekday{date}.c_encoding()) != weekdayIndex) return std::nullopt;
    const sys_seconds whole = date + hours{h} + minutes{m} + seconds{sec};
    // The clock counts nanoseconds in 64 bits (about 1678 to 2262); a date outside would overflow.
    const auto limit = duration_cast<seconds>(TimePoint::duration::max()) - seconds{1};
    // Compared in whole seconds, before the conversion to the clock's finer unit could overflow.
    if (whole.time_since_epoch() > limit || whole.time_since_epoch() < -limit) return std::nullopt;
    return TimePoint{duration_cast<TimePoint::duration>(whole.time_since_epoch())};
}

}  // namespace engine
