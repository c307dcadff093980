/*
 * Checks the fixed English texts for dates and grouped numbers, in both directions for dates.
 * ParseDate answers with an optional, so text that is malformed, impossible or out of range reads
 * as no value instead of raising an error.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Culture.h"

using engine::Culture;

TEST(CultureDates, PatternsReadBack) {
    // From 1 January at 12:00, 59 days (31 + 28) lead to 1 March, and 3661 seconds are one hour,
    // one minute and one second.
    const auto t = engine::Clock::TimePoint(std::chrono::seconds(1767268800 + 59 * 86400 + 3661));  // 2026-03-01 13:01:01
    EXPECT_EQ(Culture::FullDateLongTime(t), "Sunday, 01 March 2026 13:01:01");
    EXPECT_EQ(Culture::FullDateShortTime(t), "Sunday, 01 March 2026 13:01");
    EXPECT_EQ(Culture::ParseDate(Culture::FullDateLongTime(t)), t);
    EXPECT_FALSE(Culture::ParseDate("Monday, 01 March 2026 13:01:01").has_value());  // wrong weekday
    EXPECT_FALSE(Culture::ParseDate("Sunday, 31 February 2026 13:01").has_value());
    EXPECT_FALSE(Culture::ParseDate("NONE").has_value());
    EXPECT_FALSE(Culture::ParseDate("Sunday, 01 March 2026 13:01:01 trailing").has_value());
}

// The clock counts nanoseconds in 64 bits (about 1678 to 2262), so a well-formed date text outside
// that span (a damaged "INSTALL_DATE") reads as no date instead of overflowing the conversion.
TEST(CultureDateReview, ADateTheClockCannotHoldReadsAsNoDate) {
    // The weekdays are right for these dates, so only the range can be the reason for refusal. The
    // closest case is 12 April 2262, since 64-bit nanoseconds run out late on 11 April of that
    // year.
    for (const char* text : {"Friday, 31 December 9999 23:59:59", "Monday, 01 January 0001 00:00",
                             "Saturday, 12 April 2262 00:00:00", "Saturday, 01 January 1600 00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Culture::ParseDate(text).has_value());
    }
    EXPECT_TRUE(Culture::ParseDate("Wednesday, 01 January 2200 00:00:00").has_value());
    EXPECT_TRUE(Culture::ParseDate("Friday, 01 January 1700 00:00").has_value());
}

TEST(CultureNumbers, DigitsGroupInThreesFromTheRight) {
    // The lengths lie around multiples of three: 999 and 123456 must not get a leading comma,
    // while one more digit starts a new group.
    for (auto [digits, grouped] : {std::pair{"", ""}, {"7", "7"}, {"999", "999"}, {"1000", "1,000"},
                                   {"123456", "123,456"}, {"1234567", "1,234,567"}}) {
        EXPECT_EQ(Culture::GroupDigits(digits), grouped) << digits;
    }
}
