#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/Files.h"
#include "engine/testing/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The file's identity on disk: an atomic rewrite renames a new file over it, so it changes.
ino_t InodeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

void Plant(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// A save whose text the file already holds is not written again (no rename, no flush); any
// difference, down to one byte or a longer or shorter file, is written as before.
TEST(UnchangedSave, OnlyADifferentTextIsWrittenAgain) {
    struct Case {
        const char* name;
        std::string onDisk, saved;
        bool rewritten;
    };
    const Case cases[] = {
        {"same text", R"({"_amount":5})", R"({"_amount":5})", false},
        {"same size, one byte differs", R"({"_amount":5})", R"({"_amount":6})", true},
        {"file longer than the text", R"({"_amount":55})", R"({"_amount":5})", true},
        {"file shorter than the text", R"({"_amount":5})", R"({"_amount":55})", true},
        {"empty text over an empty file", "", "", false},
        {"empty text over a file", "x", "", true},
    };
    engine::testing::World world;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = world.DataPath() / "Economy" / ("record" + std::to_string(n++) + ".json");
        Plant(file, c.onDisk);
        const ino_t before = InodeOf(file);
        ASSERT_NE(before, 0u);
        EXPECT_TRUE(Files::WriteAllText(file, c.saved));
        EXPECT_EQ(Files::ReadAllText(file).value_or("<none>"), c.saved);
        EXPECT_EQ(InodeOf(file) != before, c.rewritten);
    }
}

// A file that is missing, or a folder standing where the file should be, is never taken for
// an unchanged save.
TEST(UnchangedSave, AMissingFileIsWrittenAndAFolderInTheWayStillFails) {
    engine::testing::World world;
    const fs::path file = world.DataPath() / "Levels" / "AlphaLevels.json";
    EXPECT_TRUE(Files::WriteAllText(file, "{}"));
    EXPECT_EQ(Files::ReadAllText(file).value_or(""), "{}");

    const fs::path folder = world.DataPath() / "Levels" / "inTheWay.json";
    fs::create_directories(folder);
    EXPECT_FALSE(Files::WriteAllText(folder, ""));
    EXPECT_TRUE(fs::is_directory(folder));
}
