#include <gtest/gtest.h>

#include "src/foundation/CultureDate.h"

// The clock counts nanoseconds in 64 bits (about 1678 to 2262), so a well-formed date text outside
// that span (a damaged "INSTALL_DATE") reads as no date instead of overflowing the conversion.
TEST(CultureDateReview, ADateTheClockCannotHoldReadsAsNoDate) {
    for (const char* text : {"Friday, 31 December 9999 23:59:59", "Monday, 01 January 0001 00:00",
                             "Saturday, 12 April 2262 00:00:00", "Saturday, 01 January 1600 00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(CultureDate::Parse(text).has_value());
    }
    EXPECT_TRUE(CultureDate::Parse("Wednesday, 01 January 2200 00:00:00").has_value());
    EXPECT_TRUE(CultureDate::Parse("Friday, 01 January 1700 00:00").has_value());
}
