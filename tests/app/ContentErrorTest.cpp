/*
 * Spoils one content file at a time and checks that the scene needing it fails visibly, both
 * inside the engine and in the real program. For each case SpoiltContent makes a private copy and
 * points the engine at it, BootAndCheck examines the failed scene in a child process, and
 * RunProgram launches the built executable on the same folder and collects its exit code and error
 * output. A last pass on the shipped content proves that it builds and that the program then exits
 * 0.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>

#include "app/frontend/DrawListBuilder.h"
#include "app/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentFolder.h"
#include "engine/testing/World.h"
#include "src/playfield/LanesSpawner.h"

namespace fs = std::filesystem;

namespace {

// A copy of the shipped content with one file spoiled, for one test.
class SpoiltContent {
public:
    // Clears what an aborted run may have left under the same name, copies the current content
    // folder, and only then sets the override, because Path() has to name the source of the copy.
    // Names must differ between objects alive at once, or they would share a folder.
    explicit SpoiltContent(const std::string& name) : root(fs::temp_directory_path() / ("frog-content-" + name)) {
        fs::remove_all(root);
        fs::copy(engine::ContentFolder::Path(), root, fs::copy_options::recursive);
        engine::ContentFolder::SetOverride(root.string());
    }
    ~SpoiltContent() {
        // The override is dropped before the folder it names is deleted.
        engine::ContentFolder::Reset();
        fs::remove_all(root);
    }
    fs::path Root() const { return root; }
    fs::path File(const std::string& relative) const { return root / relative; }

private:
    fs::path root;
};

// Returns the bytes unchanged; a file that cannot be opened gives an empty string.
std::string Read(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// Looks only at text labels and accepts a partial match, so a message may carry more than the part
// asked for.
bool Shows(const frontend::DrawList& list, const std::string& part) {
    for (const auto& item : list.items)
        if (const auto* l = std::get_if<frontend::DrawList::Label>(&item); l && l->text.find(part) != std::string::npos)
            return true;
    return false;
}

// Gives "scene: error", or an empty string when no build has failed, which the last check of the
// test relies on.
std::string FailedBuild() {
    const engine::SceneData* failed = engine::SceneManager::FailedBuild();
    return failed ? failed->name + ": " + failed->buildError : "";
}

// In a child process (the content cache is the process's): boots the program on the spoilt content
// and exits 0 when the player is shown the error in the scene that failed and nothing of that
// scene's own work stands.
[[noreturn]] void BootAndCheck(const char* scene, const char* title, const char* shown) {
    // Drops whatever content this process has already cached, so the spoilt files are the ones
    // read.
    engine::Assets::Clear();
    engine::testing::World world;
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Frames(3);
    const frontend::DrawList list = frontend::DrawListBuilder::Build();
    bool ok = true;
    // Reports each failed condition and carries on, so one run prints all that is wrong; ok stays
    // false after the first failure.
    auto check = [&](bool c, const char* what) {
        if (!c) std::fprintf(stderr, "not so: %s (failed build '%s')\n", what, FailedBuild().c_str());
        ok = ok && c;
    };
    const engine::SceneData* failed = engine::SceneManager::FailedBuild();
    check(failed && failed->name == scene, "the scene's build is recorded as failed");
    check(failed && failed->buildError.find(shown) != std::string::npos, "the error names the file and field");
    check(engine::SceneManager::GetActiveScene().name() == scene, "the failed scene is the active one");
    check(Shows(list, title) && Shows(list, shown), "the error is drawn");
    check(!LanesSpawner::Instance, "no half-built level");
    check(engine::GameObject::Find("StartButton") == nullptr, "no start button");
    if (std::string(scene) == SceneNames::Start)
        check(engine::GameObject::Find("GameModeProvider") == nullptr, "no manager of a half-built start");
    // _Exit runs no destructors and need not flush streams, so the messages are pushed out first.
    std::fflush(stderr);
    std::_Exit(ok ? 0 : 1);
}

struct ProgramRun {
    int exitCode = -1;
    std::string errors;
};

// The program itself (built beside this test), headless on the given content, with a fresh data folder.
ProgramRun RunProgram(const fs::path& content) {
    // Linux only: the link names the running test binary, and the program is expected in the same
    // directory.
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "frog";
    // Both paths are siblings of the content folder, not inside it, so the run adds nothing to the
    // content it is given.
    const fs::path data = content.string() + "-data";
    const fs::path errors = content.string() + "-stderr";
    // Empties every output buffer before the fork, so the child does not start with a copy of
    // pending output.
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int null = ::open("/dev/null", O_WRONLY);
        // In the child, a failed setup or a failed exec ends with 127, which cannot be mistaken
        // for the 0 or 1 the test expects.
        if (fd < 0 || null < 0) ::_exit(127);
        ::dup2(fd, 2);
        ::dup2(null, 1);
        ::setenv("FROG_CONTENT_DIR", content.c_str(), 1);
        ::execl(program.c_str(), "frog", "--headless", "--frames", "120", "--data-dir", data.c_str(), nullptr);
        ::_exit(127);
    }
    ProgramRun run;
    int status = 0;
    // The exit code stays -1 when the fork or the wait fails, or when a signal ends the child, so
    // a crash never passes for a clean exit.
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.errors = Read(errors);
    fs::remove_all(data);
    fs::remove(errors);
    return run;
}

// Changes the first match only. A missing match is a test failure, so a case cannot quietly run on
// unspoilt content after the shipped file is edited.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = Read(file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    std::ofstream(file, std::ios::binary) << text.replace(at, from.size(), to);
}

// Keeps the first half of the bytes, rounded down: 101 bytes become 50. The text is read in full
// before the same file is truncated for writing.
void CutInHalf(const fs::path& file) {
    const std::string text = Read(file);
    std::ofstream(file, std::ios::binary) << text.substr(0, text.size() / 2);
}

}  // namespace

// Bad content in any scene's files stops that scene: the player sees the error (file and field)
// on a screen of its own instead of a black window or a dead start button, nothing of the scene
// goes on half-made, and the program exits 1.
TEST(ContentErrorTest, ASceneThatCannotBeBuiltShowsItsErrorAndTheProgramExitsOne) {
    // These two are titles expected on the error screen; the scene names come from SceneNames.
    constexpr const char* Start = "The game cannot be started";
    constexpr const char* Game = "The level cannot be loaded";
    struct Case {
        const char* name;
        const char* file;
        const char* from;  // nullptr: the file is cut in half; "": the file is removed
        const char* to;
        const char* scene;
        const char* title;
        const char* shown;
    };
    // Only the first match is replaced, so an index such as currencySettings[1] is that of the
    // first entry containing the text. A quoted "NaN" is still valid JSON, so the error is
    // expected to name the field; a bare NaN is not valid JSON, so only the file name is expected.
    const Case cases[] = {
        {"mode-cut", "gamemodes/Alpha.json", nullptr, nullptr, SceneNames::Start, Start, "gamemodes/Alpha.json"},
        {"levels-negative", "gamemodes/levels/AlphaLevels.json", "\"restartOnLevel\": 1", "\"restartOnLevel\": -1",
         SceneNames::Start, Start, "gamemodes/levels/AlphaLevels.json: field \"restartOnLevel\""},
        {"currency-huge", "settings/AlphaCurrencies.json", "\"startingAmount\": 5", "\"startingAmount\": 1e308",
         SceneNames::Start, Start, "settings/AlphaCurrencies.json: field \"currencySettings[1].startingAmount\""},
        {"currency-nan", "settings/AlphaCurrencies.json", "\"maxAmountAllowed\": 3", "\"maxAmountAllowed\": \"NaN\"",
         SceneNames::Start, Start, "settings/AlphaCurrencies.json: field \"currencySettings[2].maxAmountAllowed\""},
        {"click-cut", "audio/Click.json", nullptr, nullptr, SceneNames::Start, Start, "audio/Click.json"},
        {"click-negative", "audio/Click.json", "\"length\": 0.025", "\"length\": -1", SceneNames::Start, Start,
         "audio/Click.json: field \"layers[0].length\""},
        {"music-nan", "audio/MusicHome.json", "\"volume\": 0.2", "\"volume\": NaN", SceneNames::Start, Start,
         "audio/MusicHome.json"},
        {"lanes-missing", "playfield/AllLevelsConfig.json", "", nullptr, SceneNames::Game, Game,
         "playfield/AllLevelsConfig.json"},
        {"unreachable", "rack/objectives/Objectives_2.json", "\"totalMatchesNeeded\": 6", "\"totalMatchesNeeded\": 0",
         SceneNames::Game, Game, "rack/objectives/Objectives_2.json: field \"totalMatchesNeeded\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpoiltContent content(c.name);
        // Null has to be tested before the first character is read, since the next condition
        // dereferences the pointer.
        if (!c.from)
            CutInHalf(content.File(c.file));
        else if (!*c.from)
            fs::remove(content.File(c.file));
        else
            Replace(content.File(c.file), c.from, c.to);
        // The child takes its world and scenes with it when it exits, so the cases do not affect
        // each other. The empty pattern accepts whatever it prints to stderr.
        EXPECT_EXIT(BootAndCheck(c.scene, c.title, c.shown), ::testing::ExitedWithCode(0), "");

        const ProgramRun run = RunProgram(content.Root());
        EXPECT_EQ(run.exitCode, 1) << run.errors;
        EXPECT_NE(run.errors.find(std::string("the ") + c.scene + " scene cannot be built"), std::string::npos)
            << run.errors;
        EXPECT_NE(run.errors.find(c.shown), std::string::npos) << run.errors;
    }

    // Created only after the loop, so each child above builds its own world with none inherited
    // from the test.
    engine::testing::World world;
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Frames(3);
    EXPECT_EQ(FailedBuild(), "") << "the shipped content builds";
    EXPECT_EQ(RunProgram(engine::ContentFolder::Path()).exitCode, 0);
}
