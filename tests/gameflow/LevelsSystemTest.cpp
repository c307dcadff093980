/*
 * Checks how LevelsSystem keeps three numbers, the current level, the highest finished one and the
 * number shown to the player, and how it stores them as JSON. Init reads the record named after
 * the container, completing a level changes the numbers in memory, and only an explicit save
 * writes them back. Records that are out of range or damaged are repaired or set aside with one
 * error in the log. The rest covers the analytics reports, their order relative to the log lines,
 * and scene reload. The saves component in the fixture has to exist before Init, since the records
 * live in its folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/RecordingAnalytics.h"
#include "engine/store/Files.h"
#include "engine/testing/World.h"
#include "src/foundation/SavesDirectories.h"
#include "src/gameflow/LevelsSystem.h"

using namespace Brio::GameModes;
using engine::RecordingAnalytics;

namespace {

struct LevelsFixture : ::testing::Test {
    engine::testing::World world;
    engine::LogCapture log;
    GameModeLevelsContainer container;

    LevelsFixture() {
        engine::GameObject::Create("Saves")->AddComponent<Brio::Saves::SavesDirectories>();
        container.name = "AlphaLevels";
        // Deliberately not 0, so wrapping to the restart level differs from starting over.
        container.restartOnLevel = 1;
        container.gameLevels.assign(3, nullptr);
    }
    std::filesystem::path RecordPath() const { return world.DataPath() / "Levels" / "AlphaLevels.json"; }
    void WriteRecord(const std::string& text) { ASSERT_TRUE(engine::Files::WriteAllText(RecordPath(), text)); }
    // The fallback text tells a missing file from one that exists but is empty.
    std::string ReadRecord() const { return engine::Files::ReadAllText(RecordPath()).value_or("<none>"); }
};

void ExpectIndices(const LevelsSystem& s, int level, int highest, int shown) {
    EXPECT_EQ(s.LevelIndex(), level);
    EXPECT_EQ(s.HighestLevelIndex(), highest);
    EXPECT_EQ(s.ShownLevelIndex(), shown);
}

}  // namespace

TEST_F(LevelsFixture, FirstLaunchStartsFreshAndWritesNothing) {
    LevelsSystem levels;
    levels.Init(&container);
    ExpectIndices(levels, 0, 0, 1);
    EXPECT_TRUE(log.Contains("Save for CurrentLevelData doesnt exist. Generating a new one..."));
    EXPECT_FALSE(engine::Files::Exists(RecordPath()));
}

TEST_F(LevelsFixture, CompletingAdvancesWrapsToRestartLevelAndKeepsHighest) {
    LevelsSystem levels;
    levels.Init(&container);
    struct Step { int level, highest, shown; };
    // Completing moves the level 0, 1, 2, then back to restart level 1, as there is no index 3.
    // Highest takes the level just finished, so it trails by one at first (finishing 0 leaves 0)
    // and stays at 2 after the wrap. The shown number simply counts up.
    const Step expected[] = {{1, 0, 2}, {2, 1, 3}, {1, 2, 4}, {2, 2, 5}, {1, 2, 6}};
    for (const Step& e : expected) {
        levels.CompleteEvent();
        ExpectIndices(levels, e.level, e.highest, e.shown);
    }
    EXPECT_FALSE(engine::Files::Exists(RecordPath())) << "nothing is saved at the end of a level";
}

TEST_F(LevelsFixture, TheShownNumberIsHeldAtTheTopOfItsRange) {
    LevelsSystem levels;
    levels.Init(&container);
    // One below the largest int: the first completion reaches the limit and the second must stay
    // there instead of overflowing. The level index still advances both times, from 0 to 2.
    levels.SetShownLevelIndex(2147483646);
    levels.CompleteEvent();
    EXPECT_EQ(levels.ShownLevelIndex(), 2147483647);
    levels.CompleteEvent();
    EXPECT_EQ(levels.ShownLevelIndex(), 2147483647);
    EXPECT_EQ(levels.LevelIndex(), 2);
}

// The two indices are mended differently. A bad current level goes to the restart level, so both 7
// and -2 become 1, while a bad highest is held to the nearest end of 0 to 2, so 9 becomes 2 and -5
// becomes 0. The shown number is not tied to the list and is kept.
TEST_F(LevelsFixture, StoredIndicesOutsideTheListAreBroughtBackReportedOnceAndSavedMended) {
    struct Case {
        const char* text;
        int level, highest, shown;
        const char* why;
    };
    // Three levels; the advance wraps to restartOnLevel 1.
    const Case cases[] = {
        {R"({"_levelIndex":7,"_highestLevelIndex":1,"_shownLevelIndex":8})", 1, 1, 8, "_levelIndex 7 -> 1"},
        {R"({"_levelIndex":-2,"_highestLevelIndex":0,"_shownLevelIndex":4})", 1, 0, 4, "_levelIndex -2 -> 1"},
        {R"({"_levelIndex":2,"_highestLevelIndex":9,"_shownLevelIndex":12})", 2, 2, 12, "_highestLevelIndex 9 -> 2"},
        {R"({"_levelIndex":0,"_highestLevelIndex":-5,"_shownLevelIndex":1})", 0, 0, 1, "_highestLevelIndex -5 -> 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteRecord(c.text);
        log.Clear();
        LevelsSystem levels;
        levels.Init(&container);
        ExpectIndices(levels, c.level, c.highest, c.shown);
        EXPECT_EQ(log.CountType(engine::LogType::Error), 1);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, RecordPath().string()));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.why));
        // Loading mends only the values in memory. Until something saves, the file keeps its old
        // text and another load would report it again.
        EXPECT_EQ(ReadRecord(), c.text) << "written at the next save, not at load";
        levels.SaveCurrentLevelData();
        LevelsSystem again;
        log.Clear();
        again.Init(&container);
        ExpectIndices(again, c.level, c.highest, c.shown);
        EXPECT_EQ(log.CountType(engine::LogType::Error), 0) << "reported once";
    }
}

TEST_F(LevelsFixture, ReplayingALowerLevelNeverLowersTheHighest) {
    LevelsSystem levels;
    levels.Init(&container);
    levels.SetHighestLevelIndex(2);
    levels.SetCurrentLevelIndex(0);
    // Finishes level 0 while the highest is already 2: the level becomes 1, the shown number goes
    // from 1 to 2, and the highest stays.
    levels.IncreaseGameLevelIndex();
    ExpectIndices(levels, 1, 2, 2);
}

TEST_F(LevelsFixture, RecordRoundTripsThroughItsFile) {
    {
        LevelsSystem levels;
        levels.Init(&container);
        levels.CompleteEvent();
        levels.SaveCurrentLevelData();
    }
    EXPECT_EQ(ReadRecord(), R"({"_levelIndex":1,"_highestLevelIndex":0,"_shownLevelIndex":2})");
    EXPECT_TRUE(log.Contains("Saved CurrentLevelData at path: " + RecordPath().string()));
    // A new object shares no memory with the first, so its numbers can only come from the file.
    LevelsSystem again;
    again.Init(&container);
    ExpectIndices(again, 1, 0, 2);
    EXPECT_TRUE(log.Contains("Loaded CurrentLevelData at path: " + RecordPath().string()));
}

TEST_F(LevelsFixture, MissingMembersReadAsZero) {
    WriteRecord(R"({"_levelIndex":2})");
    LevelsSystem levels;
    levels.Init(&container);
    // A record that exists but lacks members is accepted with zeros, so the shown number is 0 here
    // and not the 1 of a fresh start.
    ExpectIndices(levels, 2, 0, 0);
}

TEST_F(LevelsFixture, DamagedRecordIsReportedKeptAsideAndReadAsFreshStart) {
    // The cases cover text that does not parse, a member of the wrong type, a number too large for
    // an int, and valid JSON that is not an object.
    struct Case { const char* text; const char* why; };
    const Case cases[] = {
        {"{not json", ""},
        {R"({"_levelIndex":"two"})", "_levelIndex"},
        {R"({"_shownLevelIndex":99999999999})", "_shownLevelIndex"},
        {"[1,2,3]", "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Also removes the ".corrupt" copy from the previous case, which would otherwise satisfy
        // the check further down.
        std::filesystem::remove_all(world.DataPath() / "Levels");
        WriteRecord(c.text);
        log.Clear();
        LevelsSystem levels;
        levels.Init(&container);
        ExpectIndices(levels, 0, 0, 1);
        ASSERT_EQ(log.CountType(engine::LogType::Error), 1);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, RecordPath().string()));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.why));
        EXPECT_FALSE(engine::Files::Exists(RecordPath()));
        EXPECT_TRUE(engine::Files::Exists(RecordPath().string() + ".corrupt"));
        // The damaged file was moved away, so this save writes a new record at the normal path
        // with the fresh-start numbers.
        levels.SaveCurrentLevelData();
        EXPECT_EQ(ReadRecord(), R"({"_levelIndex":0,"_highestLevelIndex":0,"_shownLevelIndex":1})");
    }
}

TEST_F(LevelsFixture, ReportsReachAnalyticsWithTheShownNumberBeforeTheAdvance) {
    LevelsSystem levels;
    levels.Init(&container);
    levels.SetShownLevelIndex(7);
    auto& analytics = RecordingAnalytics::Current();
    levels.StartEvent();
    levels.FailEvent();
    // Neither starting nor failing moves an index. Only the completion below does.
    ExpectIndices(levels, 0, 0, 7);
    levels.CompleteEvent();
    levels.CustomEvents("Fail_Rack_8");

    using Kind = RecordingAnalytics::Event::Kind;
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(analytics.Events().size(), 4u);
    EXPECT_EQ(analytics.Events()[0].kind, Kind::LevelStarted);
    EXPECT_EQ(analytics.Events()[0].name, "7");
    EXPECT_EQ(analytics.Events()[1].kind, Kind::LevelFinished);
    EXPECT_FALSE(analytics.Events()[1].levelComplete);
    EXPECT_EQ(analytics.Events()[1].name, "7");
    EXPECT_EQ(analytics.Events()[2].kind, Kind::LevelFinished);
    EXPECT_TRUE(analytics.Events()[2].levelComplete);
    EXPECT_EQ(analytics.Events()[2].score, 0.0f);
    // Still 7, although the shown number is 8 afterwards: the report has to go out before the
    // indices advance.
    EXPECT_EQ(analytics.Events()[2].name, "7");
    EXPECT_EQ(analytics.Events()[3].kind, Kind::Custom);
    EXPECT_EQ(analytics.Events()[3].name, "Fail_Rack_8");
    ExpectIndices(levels, 1, 0, 8);

    EXPECT_TRUE(log.Contains("<color=#FFEB04FF>Start Level: 7</color>"));
    EXPECT_TRUE(log.Contains("<color=#FF0000FF>Fail Level: 7</color>"));
    EXPECT_TRUE(log.Contains("<color=#00FF00FF>Complete Level: 7</color>"));
    EXPECT_TRUE(log.Contains("<color=#00FF00FF>CUSTOM EVENT: Fail_Rack_8</color>"));
}

TEST_F(LevelsFixture, LevelLinesPrintInReleaseBuildsToo) {
    // With the debug flag off, the notice about generating a new save disappears, while the level
    // and custom event lines must remain.
    world.runtime().app.isDebugBuild = false;
    LevelsSystem levels;
    levels.Init(&container);
    levels.StartEvent();
    levels.CustomEvents("Revive_1");
    EXPECT_TRUE(log.Contains("Start Level: 1"));
    EXPECT_TRUE(log.Contains("CUSTOM EVENT: Revive_1"));
    EXPECT_FALSE(log.Contains("Generating a new one"));
}

namespace {
// Logs each call, so the order of report and log line shows in one capture.
struct LoggingAnalytics : engine::Analytics {
    void LevelStarted(const std::string& n) override { engine::Log::Info("report start " + n); }
    void LevelFinished(bool, float, const std::string& n) override { engine::Log::Info("report finish " + n); }
    void CustomEvent(const std::string& n) override { engine::Log::Info("report custom " + n); }
};
// Gives the position of the first entry containing the text, or -1 when there is none. Positions
// are comparable because reports and log lines land in the same capture.
int IndexOf(const engine::LogCapture& log, const std::string& text) {
    const auto& entries = log.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].message.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}
}  // namespace

TEST_F(LevelsFixture, ReportComesBeforeLevelLinesButAfterTheCustomEventLine) {
    // Replaces the recorder before any report is made, so that the reports turn into log entries
    // too.
    engine::Analytics::Install(std::make_unique<LoggingAnalytics>());
    LevelsSystem levels;
    levels.Init(&container);
    levels.StartEvent();
    levels.CustomEvents("Use_Magnet_1");
    // The order differs by kind: a level start is reported first and logged second, a custom event
    // is logged first and reported second.
    EXPECT_LT(IndexOf(log, "report start 1"), IndexOf(log, "Start Level: 1"));
    EXPECT_LT(IndexOf(log, "CUSTOM EVENT: Use_Magnet_1"), IndexOf(log, "report custom Use_Magnet_1"));
}

TEST_F(LevelsFixture, CurrentLevelOutsideTheListIsAnErrorNotACrash) {
    LevelsSystem levels;
    levels.Init(&container);
    // Valid indices are 0 to 2. The setter takes any value, and the range is checked only when the
    // level is asked for, so callers of CurrentLevel must expect null.
    levels.SetCurrentLevelIndex(3);
    EXPECT_EQ(levels.CurrentLevel(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Level index 3 is outside the level list of 'AlphaLevels'"));
    levels.SetCurrentLevelIndex(-1);
    EXPECT_EQ(levels.CurrentLevel(), nullptr);
}

TEST_F(LevelsFixture, WithoutAContainerNothingIsReadOrWritten) {
    LevelsSystem levels;
    levels.Init(nullptr);
    ExpectIndices(levels, 0, 0, 1);
    // With no container there is no list to advance through and no name for a record file, so both
    // calls must return without touching either.
    levels.IncreaseGameLevelIndex();
    levels.SaveCurrentLevelData();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no levels container"));
    // is_empty throws for a missing path, so this also requires that the saves component has
    // created the folder.
    EXPECT_TRUE(std::filesystem::is_empty(world.DataPath() / "Levels"));
}

TEST_F(LevelsFixture, ReloadLoadsTheActiveSceneAgain) {
    int builds = 0;
    engine::SceneManager::RegisterScene("Game", 3, [&] { ++builds; });
    // This first load accounts for one build. Reload only asks for another, which takes place in
    // the following frame and brings the count to 2.
    engine::SceneManager::LoadSceneNow("Game");
    LevelsSystem levels;
    levels.Init(&container);
    levels.Reload();
    world.Frame();
    EXPECT_EQ(builds, 2);
}
