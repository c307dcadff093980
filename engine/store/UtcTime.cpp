/*
 * Converts between a system clock time point and its UTC text. Format splits the time into a day
 * and the time within that day. Parse walks the text once with a position shared by its two small
 * readers, checks the ranges, then rebuilds the time point; a mismatch gives nullopt.
 */
#include "engine/store/UtcTime.h"

#include <charconv>
#include <cstdio>

namespace engine {
namespace chr = std::chrono;

std::string UtcTime::Format(TimePoint time) {
    // Floor, not truncation, keeps the time of day non-negative before 1970: one second before the
    // epoch gives 1969-12-31 and 23:59:59.
    const auto day = chr::floor<chr::days>(time);
    const chr::year_month_day ymd{day};
    const chr::hh_mm_ss hms{chr::duration_cast<chr::nanoseconds>(time - day)};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    std::string text = buffer;
    long long nanos = hms.subseconds().count();
    if (nanos != 0) {
        char fraction[16];
        std::snprintf(fraction, sizeof fraction, ".%09lld", nanos);
        // The loop below cuts trailing zeros, so 120000000 ns goes from ".120000000" to ".12". It
        // stops at a nonzero digit because nanos is not 0 here.
        std::string f = fraction;
        while (f.back() == '0') f.pop_back();
        text += f;
    }
    return text + "Z";
}

std::optional<UtcTime::TimePoint> UtcTime::Parse(std::string_view text) {
    size_t pos = 0;
    // Reads exactly this many digits and moves pos only on success. The digit check comes first,
    // so from_chars cannot fail and a sign is refused.
    auto number = [&](size_t digits, int& out) {
        if (pos + digits > text.size()) return false;
        for (size_t i = 0; i < digits; ++i)
            if (text[pos + i] < '0' || text[pos + i] > '9') return false;
        std::from_chars(text.data() + pos, text.data() + pos + digits, out);
        pos += digits;
        return true;
    };
    auto expect = [&](char c) {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!number(4, y) || !expect('-') || !number(2, mo) || !expect('-') || !number(2, d)) return std::nullopt;
    if (!expect('T') && !expect(' ')) return std::nullopt;
    if (!number(2, h) || !expect(':') || !number(2, mi) || !expect(':') || !number(2, s)) return std::nullopt;
    long long nanos = 0;
    if (expect('.')) {
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (digits == 9) return std::nullopt;
            nanos = nanos * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Scales to nanoseconds: ".5" gives 5 after one digit, and eight more factors of ten make
        // 500000000.
        for (; digits < 9; ++digits) nanos *= 10;
    }
    if (!expect('Z')) {
        if (text.substr(pos) != "+00:00") return std::nullopt;
        pos = text.size();
    }
    if (pos != text.size()) return std::nullopt;

    const chr::year_month_day ymd{chr::year{y}, chr::month{static_cast<unsigned>(mo)},
                                  chr::day{static_cast<unsigned>(d)}};
    // ok() refuses dates such as 30 February; hour 24 and a leap second written as 60 are refused
    // too.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // The clock counts nanoseconds in 64 bits (about 1678 to 2262); a date outside would overflow.
    const chr::seconds wholeSeconds =
        chr::sys_days{ymd}.time_since_epoch() + chr::hours{h} + chr::minutes{mi} + chr::seconds{s};
    // The second held back leaves room for the fraction, up to 999999999 ns, added after the
    // check.
    const auto limit = chr::duration_cast<chr::seconds>(TimePoint::duration::max()) - chr::seconds{1};
    if (wholeSeconds > limit || wholeSeconds < -limit) return std::nullopt;
    return TimePoint{chr::duration_cast<TimePoint::duration>(wholeSeconds) +
                     chr::duration_cast<TimePoint::duration>(chr::nanoseconds{nanos})};
}

}  // namespace engine
