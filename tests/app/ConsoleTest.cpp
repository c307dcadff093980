/*
 * Checks what reaches the terminal and what reaches the log file under the settings that LogSetup
 * hands out. PlayersTerminal swaps the engine's global terminal options for ones that write to two
 * temporary files, and puts the earlier options back when it is destroyed, so output has to be
 * read while the object is in scope. The first test plays a level and compares both outputs; the
 * others check the verbose, developer and colour choices.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/frontend/LogSetup.h"
#include "app/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"

namespace {

using frontend::LogSetup;

// Flushes pending writes, then reads from the start to the end. The position is left at the end,
// so later log lines are appended.
std::string Contents(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    return text;
}

// The terminal of a player's build for one test: the program's settings, written to files.
class PlayersTerminal {
public:
    // The members are initialised before the body runs: the old options are already saved and both
    // files are open when the new options are set.
    explicit PlayersTerminal(bool verbose) : saved(engine::Log::Terminal()) {
        engine::TerminalOptions options = LogSetup::Terminal(true, verbose, false);
        options.out = out;
        options.err = err;
        engine::Log::SetTerminal(options);
    }
    ~PlayersTerminal() {
        // The old options go back first, so the log never points at a closed file.
        engine::Log::SetTerminal(saved);
        std::fclose(out);
        std::fclose(err);
    }
    std::string Text() { return Contents(out) + Contents(err); }

private:
    engine::TerminalOptions saved;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
};

TEST(ConsoleTest, APlayersBuildPrintsNoTagsOrChatterForALevelAndTheLogFileHoldsItAll) {
    engine::testing::World world;
    world.runtime().app.isDebugBuild = false;  // as the program does in a release build
    std::string error;
    ASSERT_TRUE(LogSetup::OpenFile(world.DataPath().string(), error)) << error;
    std::string terminal;
    {
        PlayersTerminal tty(false);
        RegisterScenes();
        engine::SceneManager::LoadSceneNow(SceneNames::Start);
        world.Seconds(1);
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
            if (b->gameObject().name() == "StartButton") b->Click();
        world.Seconds(2);
        for (int i = 0; i < 4; ++i) {
            world.Key(engine::KeyCode::UpArrow);
            world.Seconds(0.4f);
        }
        // Copied out here because the temporary files are closed at the end of this block.
        terminal = tty.Text();
    }
    engine::LogFile::Close();

    EXPECT_EQ(terminal.find('<'), std::string::npos) << terminal;
    for (const char* chatter : {"TERRAIN", "LOSEES", "Start Level", "[SAVE]"})
        EXPECT_EQ(terminal.find(chatter), std::string::npos) << chatter << " in:\n" << terminal;

    std::ifstream in(LogSetup::FilePath(world.DataPath().string()));
    std::stringstream file;
    file << in.rdbuf();
    const std::string log = file.str();
    // The leading space and the newline pin both ends of the message: a closing tag left after
    // "Start Level: 1" would break the match.
    for (const char* line : {" TERRAINSummer\n", " LOSEES0\n", " Start Level: 1\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " missing from:\n" << log;
    EXPECT_EQ(log.find("<color"), std::string::npos);
}

TEST(ConsoleTest, VerbosePrintsEveryLinePlainAndADevelopersBuildAsWritten) {
    {
        PlayersTerminal tty(true);
        engine::Log::Info("<color=#FFEB04FF>Start Level: 1</color>");
        EXPECT_EQ(tty.Text(), "Start Level: 1\n");
    }
    const engine::TerminalOptions dev = LogSetup::Terminal(false, false, true);
    EXPECT_TRUE(dev.everything);
    EXPECT_EQ(dev.style, engine::TerminalOptions::Style::AsWritten);
}

TEST(ConsoleTest, ColourOnlyOnATerminalThatTakesIt) {
    // A temporary file is no terminal, so a lookup that answers "xterm" must not turn colour on.
    std::FILE* notATty = std::tmpfile();
    EXPECT_FALSE(LogSetup::ColourTerminal(notATty, [](const char*) -> const char* { return "xterm"; }));
    std::fclose(notATty);
    EXPECT_FALSE(LogSetup::ColourTerminal(nullptr, [](const char*) -> const char* { return nullptr; }));
}

}  // namespace
