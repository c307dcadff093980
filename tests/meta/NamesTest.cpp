/*
 * Checks how opponent names and portraits are drawn from content files. NameUtils keeps the list
 * it has read across calls and across tests, so the fixture unloads it before and after each test.
 * UseNames writes a names file and an icons file to a folder and makes that folder the content
 * source; the next draw after an unload reads from there. Character ties the two together, taking
 * a name from the list and an icon from the male icons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/Files.h"
#include "engine/store/Resources.h"
#include "engine/testing/World.h"
#include "src/meta/Character.h"
#include "src/meta/NameUtils.h"
#include "src/meta/PlayerIcons.h"

using AINamesGenerator::NameUtils;

namespace {

// Names and icons from a content folder of the test's own.
class NamesTest : public ::testing::Test {
protected:
    engine::testing::World world;

    // A list read by an earlier test in the same process would otherwise answer for this one.
    void SetUp() override {
        engine::Log::SetQuiet(true);
        NameUtils::Unload();
    }
    void TearDown() override {
        engine::ContentFolder::Reset();
        NameUtils::Unload();
    }
    // Does not unload the names already held, so a second call within a test takes effect only
    // after NameUtils::Unload. A failed ASSERT here leaves this helper but not the test that
    // called it.
    void UseNames(const std::string& json, const std::string& folder = "content") {
        const std::string content = (world.DataPath() / folder).string();
        ASSERT_TRUE(engine::Files::WriteAllText(content + "/resources/Names/NamesList.json", json));
        ASSERT_TRUE(engine::Files::WriteAllText(content + "/resources/PlayerIcons/PlayerIcons.json",
                                                R"({"MaleIcons": ["Hero", "Other"], "FemaleIcons": ["Heroine"]})"));
        engine::ContentFolder::SetOverride(content);
    }
};

}  // namespace

TEST_F(NamesTest, AListOfOneNameGivesItToEveryoneAndCannotGiveTwo) {
    UseNames(R"({"names": ["Ada"], "comment": "other keys are ignored"})");
    for (int i = 0; i < 3; ++i) {
        Character opponent;
        EXPECT_EQ(opponent.Name, "Ada");
        ASSERT_NE(opponent.Icon, nullptr);
        // \"Hero\" is the first male icon; a character takes that one and not \"Other\".
        EXPECT_EQ(opponent.Icon->name(), "Hero");
    }
    EXPECT_EQ(NameUtils::GetRandomNames(1), std::vector<std::string>{"Ada"});
    try {
        // Two names are asked of a list of one. FAIL is reached only if nothing is thrown, and an
        // exception of another type also fails the test.
        NameUtils::GetRandomNames(2);
        FAIL() << "expected an error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Asking for more random names than there actually are!");
    }
}

TEST_F(NamesTest, AsManyNamesAsTheListHoldsComeOutOnceEachInADrawnOrder) {
    const std::vector<std::string> names{"Ada", "Basil", "Cora", "Dario", "Elin", "Felix"};
    UseNames(R"({"names": ["Ada", "Basil", "Cora", "Dario", "Elin", "Felix"]})");
    bool reordered = false;
    for (int i = 0; i < 10; ++i) {
        auto drawn = NameUtils::GetRandomNames(6);
        // Compared before sorting, while the drawn order is still there. Ten even draws of six
        // names would all keep the list order with a chance of 1/720 to the power 10.
        reordered = reordered || drawn != names;
        // The expected list is already alphabetical, so after sorting, equality means that each
        // name came out exactly once.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, names);
    }
    EXPECT_TRUE(reordered);

    // Places are drawn, not names: a name listed twice may come out twice.
    NameUtils::Unload();
    UseNames(R"({"names": ["Ada", "Ada"]})", "twice");
    EXPECT_EQ(NameUtils::GetRandomNames(2), (std::vector<std::string>{"Ada", "Ada"}));
}

TEST_F(NamesTest, TheNamesFileIsReadOncePerRun) {
    UseNames(R"({"names": ["Ada"]})");
    EXPECT_EQ(NameUtils::GetRandomName(), "Ada");
    UseNames(R"({"names": ["Basil"]})", "changed");
    // Empties the resource cache as well, so the \"Ada\" that still comes back can only be the
    // list NameUtils itself holds.
    engine::Resources::Clear();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Character().Name, "Ada");
    NameUtils::Unload();
    EXPECT_EQ(NameUtils::GetRandomName(), "Basil");
}

TEST_F(NamesTest, ADamagedOrMissingNamesFileIsReportedAndGivesNoNames) {
    // The value of \"names\" is a string where a list belongs. The list counts as empty: a single
    // name is \"\", asking for one throws, and asking for none is still allowed.
    UseNames(R"({"names": "Ada"})");
    engine::LogCapture log;
    EXPECT_EQ(NameUtils::GetRandomName(), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "NamesList.json"));
    EXPECT_THROW(NameUtils::GetRandomNames(1), std::out_of_range);
    EXPECT_TRUE(NameUtils::GetRandomNames(0).empty());

    NameUtils::Unload();
    engine::ContentFolder::SetOverride((world.DataPath() / "nothing").string());
    // Drops the messages of the first half, so the last check rests on what the absent folder
    // causes.
    log.Clear();
    Character nobody;
    EXPECT_EQ(nobody.Name, "");
    EXPECT_EQ(nobody.Icon, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no male icon"));
}

// No folder is overridden here, so the program's own content is read. It has to hold at least ten
// names and portraits of both kinds.
TEST_F(NamesTest, TheShippedResourcesHoldNamesAndPortraits) {
    EXPECT_GE(NameUtils::CurrentNamesList().names.size(), 10u);
    PlayerIcons* icons = PlayerIcons::Load();
    ASSERT_NE(icons, nullptr);
    ASSERT_FALSE(icons->MaleIcons.empty());
    EXPECT_FALSE(icons->FemaleIcons.empty());
    EXPECT_EQ(Character().Icon, icons->MaleIcons[0]);
}
