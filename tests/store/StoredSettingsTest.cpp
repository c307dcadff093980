/*
 * Exercises StoredSettings through the real file system, with a test World supplying a separate
 * data folder for each case. Values are set through the typed calls, then Reload is called so that
 * the next read has to come from settings.json and not from memory. Other cases move the data
 * folder with DataFolder::SetOverride or write the JSON by hand, to pin what happens to values of
 * the wrong type and to files that cannot be parsed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Files.h"
#include "engine/store/StoredSettings.h"
#include "engine/testing/World.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(StoredSettings, TypedValuesPersistAcrossReload) {
    engine::testing::World world;
    EXPECT_FALSE(StoredSettings::HasKey("haptic"));
    EXPECT_EQ(StoredSettings::GetString("PLAYER_ID", "NONE"), "NONE");

    StoredSettings::SetInt("haptic", 1);
    StoredSettings::SetFloat("MusicVol", -50.0f);
    StoredSettings::SetFloat("LossesInLevel", 0.1f);
    // The embedded quotes and the non-ASCII letter check that text is escaped on writing and
    // restored unchanged on reading.
    StoredSettings::SetString("PLAYER_ID", "abc_\"quoted\" ü");
    StoredSettings::Reload();

    EXPECT_EQ(StoredSettings::GetInt("haptic"), 1);
    // The fallback 7 differs from the stored -50, so a lost or unreadable value cannot pass as
    // success.
    EXPECT_EQ(StoredSettings::GetFloat("MusicVol", 7), -50.0f);
    // 0.1f has no exact binary form, so equality here requires the written digits to restore the
    // very same float.
    EXPECT_EQ(StoredSettings::GetFloat("LossesInLevel"), 0.1f);
    EXPECT_EQ(StoredSettings::GetString("PLAYER_ID", "NONE"), "abc_\"quoted\" ü");
    EXPECT_EQ(StoredSettings::FilePath(), world.DataPath() / "settings.json");
    // Written through atomically: only the file itself is in the folder.
    int entries = 0;
    for (auto& e : fs::directory_iterator(world.DataPath())) (void)e, ++entries;
    EXPECT_EQ(entries, 1);

    StoredSettings::DeleteKey("haptic");
    StoredSettings::Reload();
    EXPECT_FALSE(StoredSettings::HasKey("haptic"));
    EXPECT_TRUE(StoredSettings::HasKey("MusicVol"));
    StoredSettings::DeleteAll();
    StoredSettings::Reload();
    EXPECT_FALSE(StoredSettings::HasKey("MusicVol"));
    EXPECT_FALSE(StoredSettings::HasKey("PLAYER_ID"));
}

TEST(StoredSettings, FollowsTheDataFolderAcrossWorlds) {
    // The process id keeps parallel test runs apart, and the removal that follows clears any
    // folder left under the same name.
    const fs::path kept = fs::temp_directory_path() / ("frog-settings-" + std::to_string(::getpid()));
    fs::remove_all(kept);
    {
        engine::testing::World world;
        DataFolder::SetOverride(kept.string());
        StoredSettings::SetInt("CURRENT_WORLD", 3);
    }
    {
        engine::testing::World fresh;  // its own empty folder: nothing from before
        EXPECT_FALSE(StoredSettings::HasKey("CURRENT_WORLD"));
        // Writing 9 here must not reach the kept folder; the third world still has to read 3 from
        // it.
        StoredSettings::SetInt("CURRENT_WORLD", 9);
    }
    {
        engine::testing::World again;  // the next run on the same device
        DataFolder::SetOverride(kept.string());
        EXPECT_EQ(StoredSettings::GetInt("CURRENT_WORLD"), 3);
    }
    fs::remove_all(kept);
}

TEST(StoredSettings, WrongTypeOrUnusableValueReadsAsDefault) {
    engine::testing::World world;
    StoredSettings::SetInt("i", 5);
    StoredSettings::SetFloat("f", 2.5f);
    StoredSettings::SetString("s", "7");
    // Types are matched strictly: an int is not widened to float, 2.5 is not truncated, and the
    // string "7" is not parsed.
    EXPECT_EQ(StoredSettings::GetFloat("i", -1), -1);
    EXPECT_EQ(StoredSettings::GetString("i", "d"), "d");
    EXPECT_EQ(StoredSettings::GetInt("f", -1), -1);
    EXPECT_EQ(StoredSettings::GetInt("s", -1), -1);
    EXPECT_TRUE(StoredSettings::HasKey("s"));

    // A non-finite float is refused and the old value kept.
    LogCapture log;
    StoredSettings::SetFloat("f", std::nanf(""));
    EXPECT_TRUE(log.Contains(LogType::Error, "\"f\""));
    EXPECT_EQ(StoredSettings::GetFloat("f"), 2.5f);

    // Hand-edited values that do not fit the type.
    ASSERT_TRUE(Files::WriteAllText(StoredSettings::FilePath(),
                                    R"({"big": 5000000000, "neg": -5000000000, "huge": 1e300, "b": true, "n": null})"));
    StoredSettings::Reload();
    // 5000000000 is above the 32-bit maximum of 2147483647, so the default comes back instead of a
    // wrapped or clamped number.
    EXPECT_EQ(StoredSettings::GetInt("big", -1), -1);
    EXPECT_EQ(StoredSettings::GetInt("neg", -1), -1);
    // 1e300 is valid as a double but far above the largest float, about 3.4e38.
    EXPECT_EQ(StoredSettings::GetFloat("huge", -1), -1);
    EXPECT_EQ(StoredSettings::GetInt("b", -1), -1);
    EXPECT_EQ(StoredSettings::GetString("n", "d"), "d");
    // Changing one key keeps the others as they were.
    StoredSettings::SetInt("x", 1);
    StoredSettings::Reload();
    EXPECT_TRUE(StoredSettings::HasKey("b"));
}

TEST(StoredSettings, DamagedFileIsReportedKeptAsideAndReadAsEmpty) {
    engine::testing::World world;
    const fs::path file = StoredSettings::FilePath();
    // The first text is cut off in the middle of an object; the second is well-formed JSON whose
    // root is an array, not an object.
    for (const char* damaged : {"{\"haptic\": 1,", "[1, 2]"}) {
        ASSERT_TRUE(Files::WriteAllText(file, damaged));
        // A new capture for each pass keeps the first error from satisfying the second check.
        LogCapture log;
        StoredSettings::Reload();
        EXPECT_TRUE(log.Contains(LogType::Error, file.string())) << damaged;
        EXPECT_FALSE(StoredSettings::HasKey("haptic"));
        StoredSettings::SetInt("haptic", 0);
        StoredSettings::Reload();
        EXPECT_EQ(StoredSettings::GetInt("haptic", -1), 0);
    }
    // Both damaged copies are kept; the second did not overwrite the first.
    EXPECT_EQ(Files::ReadAllText(file.string() + ".corrupt").value_or(""), "{\"haptic\": 1,");
    EXPECT_EQ(Files::ReadAllText(file.string() + ".corrupt.1").value_or(""), "[1, 2]");
}
