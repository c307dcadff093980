/*
 * Checks the groundwork of the saves: writing files whole, telling safe relative paths from unsafe
 * ones, parsing UTC times and choosing the data folder. The file tests count the entries of a
 * folder after a write, so a temporary left behind shows up. The data folder test changes the
 * environment of the whole process, and restores it before it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Files.h"
#include "engine/store/UtcTime.h"
#include "engine/testing/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Counts files and folders alike, but does not look inside the folders.
int EntriesIn(const fs::path& folder) {
    int n = 0;
    for (auto& e : fs::directory_iterator(folder)) (void)e, ++n;
    return n;
}

}  // namespace

TEST(Files, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    engine::testing::World world;
    const fs::path file = world.DataPath() / "Levels" / "progress.json";
    ASSERT_TRUE(Files::WriteAllText(file, "first"));  // creates the missing folder
    ASSERT_TRUE(Files::WriteAllText(file, "second"));
    EXPECT_EQ(Files::ReadAllText(file).value_or(""), "second");
    EXPECT_EQ(EntriesIn(file.parent_path()), 1);
}

TEST(Files, FailedWriteLeavesTheTargetAloneAndNoTemporary) {
    engine::testing::World world;
    LogCapture log;
    const fs::path target = world.DataPath() / "save.json";
    // A folder in the target's place makes the write fail for every user, even root, whom file
    // permissions would not stop.
    fs::create_directories(target);
    ASSERT_TRUE(Files::WriteAllText(target / "inner.txt", "kept"));

    EXPECT_FALSE(Files::WriteAllText(target, "new"));
    EXPECT_TRUE(log.Contains(LogType::Error, target.string()));
    EXPECT_EQ(Files::ReadAllText(target / "inner.txt").value_or(""), "kept");
    // Only the save.json folder itself; a leftover temporary would make it two.
    EXPECT_EQ(EntriesIn(world.DataPath()), 1);

    std::string why;
    EXPECT_FALSE(Files::ReadAllText(target, &why));
    EXPECT_EQ(why, "is a folder, not a file");
}

TEST(Files, SafeRelativePaths) {
    struct Case { const char* path; bool safe; };
    // Two dots inside a name, as in "a..b", are harmless, but ".." as a step is refused even in
    // "Levels/..", which ends at the root and not above it.
    for (const Case& c : {Case{"Levels/Level_1", true}, Case{"Names/NamesList", true}, Case{"a..b/c", true},
                          Case{"", false}, Case{"/etc/passwd", false}, Case{"../secret", false},
                          Case{"Levels/../../x", false}, Case{"Levels/..", false}})
        EXPECT_EQ(Files::IsSafeRelativePath(c.path), c.safe) << c.path;
}

// A signed 64-bit count of nanoseconds from 1970 reaches about 292 years each way, into April
// 2262. The start of 2262 still fits, while 2300 and the year 1 do not.
TEST(UtcTime, DatesBeyondTheClockAreRejectedNotOverflowed) {
    auto t = UtcTime::Parse("2024-05-01T12:30:00.123456789Z");
    ASSERT_TRUE(t);
    EXPECT_EQ(UtcTime::Format(*t), "2024-05-01T12:30:00.123456789Z");
    EXPECT_TRUE(UtcTime::Parse("2262-01-01T00:00:00Z"));
    for (const char* text : {"2300-01-01T00:00:00Z", "9999-12-31T23:59:59Z", "0001-01-01T00:00:00Z"})
        EXPECT_FALSE(UtcTime::Parse(text)) << text;
}

// The data folder resolves in the order override, FROG_DATA_DIR, XDG_DATA_HOME, HOME.
TEST(DataFolder, ResolutionOrder) {
    engine::testing::World world;
    const fs::path root = world.DataPath();
    struct Saved {
        const char* name;
        // Keeps a variable that was not set apart from one set to an empty text.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"FROG_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
        const char* v = std::getenv(name);
        // Copied into a string, because the pointer from getenv may not survive the setenv calls
        // below.
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    // An empty value in a case means the variable is not set.
    auto set = [](const char* name, const std::string& value) {
        if (value.empty()) ::unsetenv(name); else ::setenv(name, value.c_str(), 1);
    };

    const std::string o = (root / "override").string(), d = (root / "dir").string(),
                      x = (root / "xdg").string(), h = (root / "home").string();
    struct Case {
        std::string overridePath, dataDir, xdg, home, expected;
    };
    const std::vector<Case> cases = {
        {o, d, x, h, o},
        {"", d, x, h, d},
        {"", "", x, h, x + "/frog-hop"},
        {"", "", "relative/xdg", h, h + "/.local/share/frog-hop"},  // a relative XDG_DATA_HOME is ignored
        {"", "", "", h, h + "/.local/share/frog-hop"},
    };
    for (const Case& c : cases) {
        set("FROG_DATA_DIR", c.dataDir);
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);
        // Drops the override and the folder of the case before, so that the environment is
        // consulted afresh.
        DataFolder::Reset();
        if (!c.overridePath.empty()) DataFolder::SetOverride(c.overridePath);
        // Taken before the folder is resolved: asking for the path must not itself count as a
        // change.
        unsigned before = DataFolder::Generation();
        EXPECT_EQ(DataFolder::Path(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.expected;
        EXPECT_EQ(DataFolder::Generation(), before);  // resolved once until it changes
    }
    // Later tests in this process see the same environment. The checks above are EXPECTs, which do
    // not leave the test, so a failed one still gets here.
    for (const Saved& s : saved) {
        if (s.value) ::setenv(s.name, s.value->c_str(), 1); else ::unsetenv(s.name);
    }
    DataFolder::SetOverride(root.string());
}
