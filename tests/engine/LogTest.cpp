/*
 * Checks how log text with rich tags is turned into plain text, terminal colours and lines in a
 * log file. The rich text and terminal tests compare strings directly, while the file tests work
 * in a world's data folder. There the log file must be opened before a line is logged and closed
 * before the next run opens it, since opening is what shifts earlier runs to numbered names. Quiet
 * mode and the open file belong to the whole process, so the tests switch quiet off again after
 * use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/core/RichText.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Returns the whole file as one string; a file that cannot be opened reads as empty text.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(RichTextTest, KnownTagsGoAndOtherAngleBracketsStay) {
    // A tag is removed when its name is known and it is closed by an angle bracket. Comparison
    // signs, unknown names and a tag cut off by the end of the text must survive, or ordinary
    // messages would lose words.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#FFEB04FF>Start Level: 1</color>", "Start Level: 1"},
        {"<b>big</b> <size=#120%>x</size><voffset=#1em>y</voffset>", "big xy"},
        {"a < b and c > d", "a < b and c > d"},
        {"<unknown>kept</unknown>", "<unknown>kept</unknown>"},
        {"open <color=#FF0000FF never closed", "open <color=#FF0000FF never closed"},
        {"", ""},
    };
    for (auto [rich, plain] : cases) EXPECT_EQ(RichText::Strip(rich), plain) << rich;
}

TEST(RichTextTest, ColourTagsBecomeTerminalColoursThatNestAndReset) {
    EXPECT_EQ(RichText::ToTerminal("plain"), "plain");
    EXPECT_EQ(RichText::ToTerminal("<color=#FFEB04FF>Go</color>!"), "\x1b[38;2;255;235;4mGo\x1b[39m!\x1b[0m");
    // Closing the inner colour writes the outer red again, not the default, so "c" stays red. The
    // last close returns to the default colour with code 39, and a full reset ends the text. Text
    // without tags, as in "plain" above, gets no reset.
    EXPECT_EQ(RichText::ToTerminal("<color=red>a<color=#00FF00>b</color>c</color>"),
              "\x1b[38;2;255;0;0ma\x1b[38;2;0;255;0mb\x1b[38;2;255;0;0mc\x1b[39m\x1b[0m");
    EXPECT_EQ(RichText::ToTerminal("<b>x</b><size=#50%>y</size>"), "\x1b[1mx\x1b[22my\x1b[0m");
    // A colour it cannot read is dropped, the text kept.
    EXPECT_EQ(RichText::ToTerminal("<color=#XYZ>t</color>"), "t\x1b[39m\x1b[0m");
}

TEST(LogTerminalTest, APlayersBuildShowsOnlyProblemsWithoutTags) {
    using Style = TerminalOptions::Style;
    const LogEntry info{LogType::Info, "<color=#FFEB04FF>Start Level: 1</color>"};
    const LogEntry console{LogType::Console, "Weighted random choice failed."};
    const LogEntry warning{LogType::Warning, "<color=#FF0000FF>Failed</color> to find"};
    struct Case {
        TerminalOptions options;
        const char* info;  // nullptr: left out
        const char* console;
        const char* warning;
    };
    // When the first option is false, the info and console entries are left out, but the warning
    // is still printed. The style separately decides whether tags are kept, removed or turned into
    // colours.
    const Case cases[] = {
        {{true, Style::AsWritten}, "<color=#FFEB04FF>Start Level: 1</color>\n", "Weighted random choice failed.\n",
         "[warning] <color=#FF0000FF>Failed</color> to find\n"},
        {{false, Style::Plain}, nullptr, nullptr, "[warning] Failed to find\n"},
        {{true, Style::Plain}, "Start Level: 1\n", "Weighted random choice failed.\n", "[warning] Failed to find\n"},
        {{false, Style::Coloured}, nullptr, nullptr,
         "\x1b[33m[warning] \x1b[0m\x1b[38;2;255;0;0mFailed\x1b[39m to find\x1b[0m\n"},
    };
    for (const Case& c : cases) {
        std::string line;
        const std::pair<const LogEntry*, const char*> expected[] = {{&info, c.info}, {&console, c.console}, {&warning, c.warning}};
        for (auto [entry, text] : expected) {
            // The string is shared by the entries, so it is emptied to let each comparison see one
            // entry's text.
            line.clear();
            const bool shown = Log::TerminalLine(*entry, c.options, line);
            EXPECT_EQ(shown, text != nullptr) << entry->message;
            if (text) {
                EXPECT_EQ(line, text);
            }
        }
    }
}

TEST(LogFileTest, HoldsEveryLinePlainAndKeepsAFewEarlierRuns) {
    engine::testing::World world;
    const auto folder = world.DataPath() / "logs";
    const auto log = [&](const std::string& name) { return folder / name; };
    std::string error;
    // Each Open moves earlier logs up one number and keeps three of them. After five runs frog.log
    // holds run 5, frog.1.log run 4 and frog.3.log run 2, while run 1 has been dropped, so
    // frog.4.log must not exist.
    for (int run = 1; run <= 5; ++run) {
        ASSERT_TRUE(LogFile::Open(folder.string(), "frog", 3, error)) << error;
        EXPECT_EQ(LogFile::Path(), log("frog.log").string());
        // Lines logged while quiet must still reach the file.
        Log::SetQuiet(true);
        Log::Info("<color=#00FF00FF>run " + std::to_string(run) + "</color>");
        Log::Warning("careful");
        Log::SetQuiet(false);
        LogFile::Close();
    }
    const std::string last = ReadFile(log("frog.log"));
    // The newline right after the 5 matches only if the closing colour tag was removed.
    EXPECT_NE(last.find(" run 5\n"), std::string::npos) << last;
    EXPECT_NE(last.find(" [warning] careful\n"), std::string::npos) << last;
    EXPECT_EQ(last.find("<color"), std::string::npos);
    EXPECT_NE(ReadFile(log("frog.1.log")).find("run 4"), std::string::npos);
    EXPECT_NE(ReadFile(log("frog.3.log")).find("run 2"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(log("frog.4.log")));
    // Closed: nothing more is written.
    Log::SetQuiet(true);
    Log::Info("after close");
    Log::SetQuiet(false);
    EXPECT_EQ(ReadFile(log("frog.log")).find("after close"), std::string::npos);
}

TEST(LogFileTest, AFolderThatCannotBeMadeIsReportedAndTheLogGoesOn) {
    engine::testing::World world;
    const auto blocker = world.DataPath() / "file";
    // An ordinary file stands where a parent folder would be needed, so "logs" cannot be created
    // below it. The temporary stream closes at the end of the statement, which puts the file on
    // disk before Open runs.
    std::ofstream(blocker) << "x";
    std::string error;
    EXPECT_FALSE(LogFile::Open((blocker / "logs").string(), "frog", 3, error));
    EXPECT_NE(error.find("logs"), std::string::npos) << error;
    // A failed open leaves no path set, and logging still reaches other listeners such as the
    // capture below.
    EXPECT_TRUE(LogFile::Path().empty());
    LogCapture capture;
    Log::SetQuiet(true);
    Log::Info("still logged");
    Log::SetQuiet(false);
    EXPECT_TRUE(capture.Contains("still logged"));
}

}  // namespace
