#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Format.h"

using namespace engine;

TEST(FormatExtremes, TheMostNegativeWholeNumberFormatsUnderACustomPattern) {
    const long long lowest = std::numeric_limits<long long>::min();
    // Its magnitude does not fit a long long; the pattern still prints it grouped.
    EXPECT_EQ(Format("{0:#,##0}", lowest), "-9,223,372,036,854,775,808");
    EXPECT_EQ(Format("{0:00}", -5), "-05");
}
