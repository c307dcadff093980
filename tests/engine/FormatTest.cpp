/*
 * Checks item formatting, rounding to whole numbers and the seeded random source by direct calls
 * with known answers, with no world to set up.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(Format, CompositeItemsTable) {
    struct Case {
        std::string expected;
        std::string actual;
    };
    // A positive width pads on the left and a negative one on the right, so "ab" in 4 gains two
    // leading spaces and "cd" in -4 two trailing ones. Under D3 the minus sign is not counted as a
    // digit: -7 gives "-007".
    std::vector<Case> cases = {
        {"Level 3", Format("Level {0}", 3)},
        {"05:09", Format("{0:00}:{1:00}", 5, 9)},
        {"Fail_2_7", Format("Fail_{0}_{1}", 2, 7)},
        {"1,234,567", Format("{0:N0}", 1234567)},
        {"1,234.50", Format("{0:N2}", 1234.5)},
        {"3.14", Format("{0:F2}", 3.14159)},
        {"007", Format("{0:D3}", 7)},
        {"-007", Format("{0:D3}", -7)},
        {"0.1", Format("{0}", 0.1f)},
        {"1.5", Format("{0:0.0}", 1.5f)},
        {"2", Format("{0:0.#}", 2.0)},
        {"12,345", Format("{0:#,##0}", 12345)},
        {"{x}", Format("{{x}}")},
        {"  ab|cd  ", Format("{0,4}|{1,-4}", "ab", "cd")},
        {"True", Format("{0}", true)},
    };
    for (auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Format, BadItemsAreClearErrors) {
    // The index counts from zero, so {1} with a single argument points past the end.
    EXPECT_THROW(Format("{1}", 1), std::invalid_argument);
    EXPECT_THROW(Format("{0", 1), std::invalid_argument);
    EXPECT_THROW(Format("{0:Q}", 1), std::invalid_argument);
}

TEST(Maths, RoundHalfToEvenAndSaturatingConversion) {
    EXPECT_EQ(Mathf::RoundToInt(0.5f), 0);
    EXPECT_EQ(Mathf::RoundToInt(1.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    // Values beyond the int range clamp to its limit, and NaN, which has no nearest whole number,
    // becomes 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(RandomSource, RangeRulesAndSeeding) {
    Random::InitState(42);
    int first = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), first);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed whole-number range returns its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    bool sawUpper = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        EXPECT_TRUE(v >= 0 && v < 3);
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
        sawUpper = sawUpper || v == 2;
    }
    // The upper bound 3 is excluded, yet 2 must turn up; 2000 draws make missing it by chance
    // practically impossible.
    EXPECT_TRUE(sawUpper);
}
