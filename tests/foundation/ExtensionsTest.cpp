/*
 * Checks small helpers for text, lists, vectors, time, math, enums and object creation against
 * exact expected results. Helpers that work on plain values run without a fixture, while those
 * that draw random numbers, log or create objects run with a World that lasts for one test. Random
 * results are pinned down by weights, limits or a fixed clock, or else checked for membership over
 * repeated draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/testing/World.h"
#include "src/foundation/DifficultyProvider.h"
#include "src/foundation/EnumUtils.h"
#include "src/foundation/Instantiator.h"
#include "src/foundation/ListExtensions.h"
#include "src/foundation/MathExtensions.h"
#include "src/foundation/StringFormatExtensions.h"
#include "src/foundation/TimeExtensions.h"
#include "src/foundation/VectorExtensions.h"

using namespace engine;

// Lists the enum's values by hand, since C++ cannot enumerate them itself; an enumerator added to
// Difficulty has to be added here too. The specialization must stand before the first use that
// would instantiate EnumValues<Difficulty>.
template <>
struct EnumValues<Difficulty> {
    static constexpr std::array values{Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};
};

namespace {
class Extensions : public ::testing::Test {
protected:
    engine::testing::World world;
};
}  // namespace

// From 10000 up the result keeps at most three significant digits, cut off rather than rounded:
// 99999 gives 99.9K, not 100K. Trailing zeros go as well, so 10099 passes through 10.0 and ends as
// 10K. Below 10000 the number is written out with a comma, and the negative case comes back
// without one.
TEST(BigValuesRounding, TruncatesToKMAndB) {
    const std::pair<int, const char*> cases[] = {
        {-1500, "-1500"},     {0, "0"},
        {999, "999"},         {1000, "1,000"},
        {1234, "1,234"},      {9999, "9,999"},
        {10000, "10K"},       {10049, "10K"},
        {10099, "10K"},       {12345, "12.3K"},
        {99999, "99.9K"},     {100000, "100K"},
        {999999, "999K"},     {1000000, "1M"},
        {1234567, "1.23M"},   {9999999, "9.99M"},
        {10000000, "10M"},    {12345678, "12.3M"},
        {99999999, "99.9M"},  {100000000, "100M"},
        {123456789, "123M"},  {999999999, "999M"},
        {1000000000, "1B"},   {1234567890, "1.23B"},
        {2147483647, "2.14B"}, {1010000000, "1.01B"},
    };
    for (auto& [n, text] : cases) EXPECT_EQ(StringFormatExtensions::BigValuesRounding(n), text) << n;
}

TEST_F(Extensions, WeightedRandomPicksByWeightAndReportsBadInput) {
    EXPECT_EQ(ListExtensions::WeightedRandom<std::string>({"a", "b", "c"}, {0, 0, 0}), "a");  // draw is 0
    // The whole weight lies on the middle value, so each draw should give it; the repeats make a
    // lucky pass unlikely.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ListExtensions::WeightedRandom<std::string>({"a", "b", "c"}, {0, 1, 0}), "b");

    LogCapture log;
    // Lists of unequal length, and then empty ones, yield a default int. The 0 is not among the
    // values, so it cannot be mistaken for a pick.
    EXPECT_EQ(ListExtensions::WeightedRandom<int>({1, 2}, {1}), 0);
    EXPECT_EQ(ListExtensions::WeightedRandom<int>({}, {}), 0);
    EXPECT_EQ(log.Count("Invalid input: Values and weights lists must be non-empty and of the same length."), 2);
    EXPECT_EQ(log.Entries().front().type, LogType::Console);
    // The weights add up to -0.5, which leaves nothing to draw from. Here the result is the first
    // value, 7, whereas the rejected inputs above give 0.
    EXPECT_EQ(ListExtensions::WeightedRandom<int>({7, 8}, {-1, 0.5f}), 7);
    EXPECT_TRUE(log.Contains(LogType::Console, "Weighted random choice failed. Returning default value."));
}

TEST_F(Extensions, ShuffleInTheSameMillisecondGivesTheSamePermutation) {
    // Freezes the tick count so that both shuffles run at the same moment. The permutation then
    // has to match whatever the element type is.
    Clock::SetTickCount([] { return std::int64_t{424242}; });
    std::vector<int> a{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<std::string> b{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    ListExtensions::Shuffle(a);
    ListExtensions::Shuffle(b);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(std::to_string(a[i]), b[i]);
    // Sorting a copy back into 0 to 9 shows that the shuffle lost and duplicated nothing.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    std::vector<int> none;
    // An empty list has to pass through without an exception.
    ListExtensions::Shuffle(none);
}

TEST_F(Extensions, ListIndexErrorsAreChecked) {
    std::vector<int> list{1, 2, 3};
    // Index 3 is one past the last element. The list is compared afterwards because the throw must
    // come before anything is moved.
    EXPECT_THROW(ListExtensions::Swap(list, 0, 3), std::out_of_range);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(ListExtensions::RandomValue(std::vector<int>{}), std::out_of_range);
    // The second argument is how many leading elements may be drawn, not an index. Five is more
    // than the three present and throws; one leaves just list[0], whose value is 1, where an index
    // of 1 would have given 2.
    EXPECT_THROW(ListExtensions::RandomValue(list, 5), std::out_of_range);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ListExtensions::RandomValue(list, 1), 1);
}

TEST(ListExtensionsCopy, DeepCopySharesItsElementsButNotTheList) {
    struct Item {
        int value = 0;
    };
    auto item = std::make_shared<Item>();
    std::vector<std::shared_ptr<Item>> list{item};
    // The new vector holds copies of the shared pointers, so a write through copy[0] shows up in
    // list[0], while push_back on the copy leaves the original length alone.
    auto copy = ListExtensions::DeepCopy(list);
    copy[0]->value = 5;
    EXPECT_EQ(list[0]->value, 5);
    copy.push_back(std::make_shared<Item>());
    EXPECT_EQ(list.size(), 1u);
}

TEST(SmallExtensions, VectorsTimeTextAndMath) {
    // Halves go to the even neighbour: 0.5 becomes 0 and 1.5 becomes 2, and below 2.5 becomes 2
    // while 3.5 becomes 4. Rounding halves away from zero would fail both lines.
    EXPECT_EQ(VectorExtensions::RoundToIntValues({0.5f, 1.5f, -0.5f}), Vector3(0, 2, 0));
    EXPECT_EQ(VectorExtensions::RoundToIntValues({2.5f, 3.5f, -2.5f}), Vector3(2, 4, -2));
    EXPECT_EQ(VectorExtensions::ToXZVector3({1, 2}), Vector3(1, 0, 2));
    EXPECT_EQ(VectorExtensions::ToXZVector2({1, 2, 3}), Vector2(1, 3));
    EXPECT_EQ(VectorExtensions::WithZeroHeight({1, 2, 3}), Vector3(1, 0, 3));

    // Seconds round up after the minutes are split off: 75.2 is one minute and 15.2 seconds, shown
    // as 16. For the same reason 59.5 reads 60s and does not carry into a minute. The flag forces
    // the minutes part even when it is zero.
    const std::tuple<float, bool, const char*> times[] = {
        {75.2f, false, "01m 16s"}, {5, false, "05s"}, {5, true, "00m 05s"}, {59.5f, false, "60s"}, {60, false, "01m 00s"},
    };
    for (auto& [s, flag, text] : times) EXPECT_EQ(TimeExtensions::ToHMS(s, flag), text) << s;
    // Far beyond what an integer can hold; the text is left open and just the absence of an
    // exception is checked.
    EXPECT_NO_THROW(TimeExtensions::ToHMS(1e30f, true));

    EXPECT_FLOAT_EQ(MathExtensions::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_TRUE(MathExtensions::ApproxZero(0));
    EXPECT_TRUE(MathExtensions::Approx(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(MathExtensions::Approx(1.0f, 1.001f));
}

TEST_F(Extensions, RandomEnumValueDrawsADefinedValue) {
    for (int i = 0; i < 20; ++i) {
        Difficulty d = EnumUtils::RandomEnumValue<Difficulty>();
        EXPECT_TRUE(d == Difficulty::Easy || d == Difficulty::Medium || d == Difficulty::Hard);
    }
}

TEST_F(Extensions, InstantiatorCreatesAtAPositionAndCanDestroyLater) {
    LogCapture log;
    EXPECT_EQ(Instantiator::Create(nullptr, {1, 2, 3}, false, 0), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "[INSTANTIATOR] Missing prefab reference!"));

    Template fx("Feedback", [] { return GameObject::Create("Feedback"); });
    // An unrelated object in the world, so that the null parent checked below means the copy was
    // really left unattached.
    GameObject* parent = GameObject::Create("Parent");
    (void)parent;
    // The last two arguments ask for destruction after a delay of two seconds.
    GameObject* copy = Instantiator::Create(&fx, {1, 2, 3}, true, 2);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->transform().parent(), nullptr);
    // Watches the copy without keeping it alive; the raw pointer must not be used once the object
    // is destroyed.
    Ref<GameObject> ref(copy);
    // Stops at 1.9 seconds and then at 2.1, a tenth on either side of the delay, so small errors
    // in summed frame times do not matter.
    world.Seconds(1.9f, 0.1f);
    EXPECT_TRUE(ref.IsAlive());
    world.Seconds(0.2f, 0.1f);
    EXPECT_FALSE(ref.IsAlive());
}
