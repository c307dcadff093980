#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Files.h"
#include "engine/store/JsonFile.h"
#include "engine/store/PendingSaves.h"
#include "engine/store/SaveFailureNotice.h"
#include "engine/store/StoredSettings.h"
#include "engine/testing/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Written around the store, so the test sets up what a crash or another program left.
void Plant(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The id of a process that has ended.
pid_t EndedProcess() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

int ErrorsContaining(const LogCapture& log, const std::string& text) {
    int n = 0;
    for (const LogEntry& e : log.Entries()) n += e.type == LogType::Error && e.message.find(text) != std::string::npos;
    return n;
}

// A disk that answers the first reads of a file and then fails with an I/O error, or that
// interrupts a read once: put in for one test.
struct FailingDisk {
    static inline int readsBeforeFailure = 0;
    static inline int failure = EIO;
    static inline std::size_t bytesPerRead = 8;

    FailingDisk(int reads, int error) {
        readsBeforeFailure = reads;
        failure = error;
        Files::SetReadCall(&Read);
    }
    ~FailingDisk() { Files::SetReadCall(nullptr); }
    static long Read(int fd, void* buffer, std::size_t size) {
        if (readsBeforeFailure-- == 0) {
            errno = failure;
            return -1;
        }
        return ::read(fd, buffer, std::min(size, bytesPerRead));
    }
};

}  // namespace

// A read that fails midway hands back nothing, not the part before the failure: the file is left
// alone as an unreadable one is, never taken for damaged and moved aside or written over.
TEST(SaveFaults, AReadThatFailsMidwayIsUnreadableNotDamaged) {
    engine::testing::World world;
    const fs::path settings = StoredSettings::FilePath();
    const std::string held = "{\"PLAYER_ID\": \"abcdefgh_1\", \"MusicVol\": -50.0}";
    Plant(settings, held);
    struct Case {
        const char* name;
        int readsBeforeFailure;
        int error;
        bool whole;
    };
    const Case cases[] = {
        {"fails at once", 0, EIO, false},
        {"fails after two reads", 2, EIO, false},
        {"fails after three reads", 3, ENXIO, false},
        {"interrupted once", 2, EINTR, true},  // tried again, not a failure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::string> text;
        std::string why;
        JsonFile::Status status;
        {
            FailingDisk disk(c.readsBeforeFailure, c.error);
            text = Files::ReadAllText(settings, &why);
            FailingDisk again(c.readsBeforeFailure, c.error);
            status = JsonFile::Load(settings).status;
        }
        if (c.whole) {
            EXPECT_EQ(text.value_or(""), held);
            EXPECT_EQ(status, JsonFile::Status::Loaded);
            EXPECT_FALSE(Files::IsLeftAlone(settings));
            continue;
        }
        EXPECT_FALSE(text.has_value()) << "cut short to: " << text.value_or("");
        EXPECT_NE(why.find("read failed"), std::string::npos) << why;
        EXPECT_EQ(status, JsonFile::Status::Unreadable);
        EXPECT_TRUE(Files::IsLeftAlone(settings));
    }

    // The settings store meets the failing read: it keeps the file as it is and writes nothing over it.
    LogCapture log;
    {
        FailingDisk disk(1, EIO);
        StoredSettings::Reload();
    }
    EXPECT_EQ(ErrorsContaining(log, settings.string() + " cannot be read"), 1);
    EXPECT_FALSE(fs::exists(settings.string() + ".corrupt"));
    EXPECT_EQ(Contents(settings), held);
    StoredSettings::Reload();  // the disk reads again
    EXPECT_EQ(StoredSettings::GetString("PLAYER_ID"), "abcdefgh_1");
    EXPECT_EQ(StoredSettings::GetFloat("MusicVol"), -50.0f);
}

TEST(SaveFaults, OpeningTheDataFolderRemovesOnlyStaleTemporariesOfOurOwnPattern) {
    engine::testing::World world;
    const fs::path root = world.DataPath();
    const std::string dead = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    struct Case {
        fs::path path;
        bool removed;
    };
    const Case cases[] = {
        {root / ("settings.json.tmp-" + dead + "-0"), true},
        {root / "Economy" / ("Coins.json.tmp-" + dead + "-17"), true},
        {root / "Levels" / ("AlphaLevels.json.tmp-" + dead + "-3"), true},
        {root / ("settings.json.tmp-" + running + "-1"), false},  // its writer may be mid-write
        {root / "settings.json", false},
        {root / "notes.tmp", false},
        {root / "Economy" / "Coins.json.tmp-x-1", false},
        {root / ("settings.json.tmp-" + dead), false},
        {root / ("settings.json.tmp-" + dead + "-1.bak"), false},
    };
    for (const Case& c : cases) Plant(c.path, "{}");
    fs::create_directories(root / ("folder.tmp-" + dead + "-2"));

    DataFolder::SetOverride(root.string());
    LogCapture log;
    EXPECT_EQ(DataFolder::Path(), root.string());
    for (const Case& c : cases) EXPECT_EQ(fs::exists(c.path), !c.removed) << c.path;
    EXPECT_TRUE(fs::is_directory(root / ("folder.tmp-" + dead + "-2")));
    EXPECT_TRUE(log.Contains(LogType::Info, "Removed 3 temporary file(s)"));
}

TEST(SaveFaults, OnlyAFileThatFailsToParseIsDamagedAPathThatCannotBeReadIsLeftAlone) {
    engine::testing::World world;
    const fs::path root = world.DataPath();
    Plant(root / "good.json", "{\"a\": 1}");
    Plant(root / "bad.json", "{\"a\": ");
    Plant(root / "folder.json" / "inside.txt", "kept");
    struct Case {
        const char* name;
        JsonFile::Status status;
    };
    for (Case c : {Case{"good.json", JsonFile::Status::Loaded}, Case{"bad.json", JsonFile::Status::Corrupt},
                   Case{"absent.json", JsonFile::Status::Missing}, Case{"folder.json", JsonFile::Status::Unreadable},
                   Case{"good.json/below.json", JsonFile::Status::Missing}})
        EXPECT_EQ(JsonFile::Load(root / c.name).status, c.status) << c.name;
    EXPECT_TRUE(Files::IsLeftAlone(root / "folder.json"));
    EXPECT_FALSE(Files::IsLeftAlone(root / "bad.json"));

    // A folder named like the settings file is reported, not renamed away with its contents.
    const fs::path settings = StoredSettings::FilePath();
    Plant(settings / "inside.txt", "kept");
    LogCapture log;
    StoredSettings::Reload();
    EXPECT_EQ(ErrorsContaining(log, settings.string() + " cannot be read"), 1);
    StoredSettings::SetInt("haptic", 1);  // kept in memory; the folder is not written over
    EXPECT_EQ(Contents(settings / "inside.txt"), "kept");
    EXPECT_FALSE(fs::exists(settings.string() + ".corrupt"));
    EXPECT_TRUE(PendingSaves::IsPending(settings.string()));

    // The read error passes: the file is back with the earlier values, and the next change keeps
    // both those and the change made meanwhile.
    fs::remove_all(settings);
    Plant(settings, "{\"MusicVol\": -50.0, \"haptic\": 0}");
    StoredSettings::SetFloat("FXVol", -50.0f);
    StoredSettings::Reload();
    EXPECT_EQ(StoredSettings::GetFloat("MusicVol"), -50.0f);
    EXPECT_EQ(StoredSettings::GetFloat("FXVol"), -50.0f);
    EXPECT_EQ(StoredSettings::GetInt("haptic", -1), 1);
    EXPECT_EQ(PendingSaves::Count(), 0u);
}

// What happens to the settings while their file cannot be read, once it reads again: a change on
// purpose and a deletion go over the file, a stand-in for an unread value gives way to the file's.
TEST(SaveFaults, OnlyChangesOnPurposeGoOverASettingsFileThatReadsAgain) {
    engine::testing::World world;
    using Write = StoredSettings::Write;
    const fs::path settings = StoredSettings::FilePath();
    Plant(settings / "inside.txt", "in the way");
    StoredSettings::Reload();
    StoredSettings::SetString("PLAYER_ID", "new", Write::Fallback);  // the file's wins
    StoredSettings::SetFloat("FXVol", 0.0f, Write::Fallback);        // absent there: kept
    StoredSettings::SetFloat("MusicVol", 0.0f, Write::Fallback);
    StoredSettings::SetFloat("MusicVol", -50.0f);  // then chosen: goes on top
    StoredSettings::SetInt("Haptics", 1);
    StoredSettings::SetInt("Haptics", 0, Write::Fallback);  // never demotes a choice
    StoredSettings::DeleteKey("Terrain");                   // deleted from the file too

    fs::remove_all(settings);
    Plant(settings, R"({"PLAYER_ID": "old", "MusicVol": 0.0, "Haptics": 5, "Terrain": 2, "Coins": 7})");
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::Reload();
    EXPECT_EQ(StoredSettings::GetString("PLAYER_ID"), "old");
    EXPECT_EQ(StoredSettings::GetFloat("FXVol", 1), 0.0f);
    EXPECT_EQ(StoredSettings::GetFloat("MusicVol"), -50.0f);
    EXPECT_EQ(StoredSettings::GetInt("Haptics"), 0);
    EXPECT_FALSE(StoredSettings::HasKey("Terrain"));
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 7);

    // Deleting everything meanwhile deletes what the file held, and keeps what came after.
    fs::rename(settings, settings.parent_path() / "held.json");
    Plant(settings / "inside.txt", "in the way");
    StoredSettings::Reload();
    StoredSettings::DeleteAll();
    StoredSettings::SetInt("Haptics", 1);
    fs::remove_all(settings);
    fs::rename(settings.parent_path() / "held.json", settings);
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::Reload();
    EXPECT_FALSE(StoredSettings::HasKey("Coins"));
    EXPECT_EQ(StoredSettings::GetInt("Haptics"), 1);
}

TEST(SaveFaults, AFailedSaveIsTriedAgainAtTheNextChangePauseOrQuitAndThePlayerIsToldOnce) {
    engine::testing::World world;
    const fs::path root = world.DataPath();
    const fs::path coins = root / "Economy" / "Coins.json";
    const fs::path spin = root / "Economy" / "Spin.json";
    DataFolder::Path();
    LogCapture log;
    Plant(root / "Economy", "a file where the folder should be");  // as good as a full disk here

    EXPECT_FALSE(Files::WriteAllText(coins, "{\"_amount\":5}"));
    EXPECT_FALSE(Files::WriteAllText(spin, "{\"_amount\":1}"));
    EXPECT_TRUE(SaveFailureNotice::Given());
    EXPECT_EQ(log.CountType(LogType::Error), 1);
    EXPECT_EQ(ErrorsContaining(log, "Progress will not be saved"), 1);
    EXPECT_EQ(PendingSaves::Count(), 2u);

    StoredSettings::SetInt("haptic", 1);  // still failing: both stay pending
    EXPECT_EQ(PendingSaves::Count(), 2u);

    fs::remove(root / "Economy");
    // A newer save of a file wins over its pending retry.
    ASSERT_TRUE(Files::WriteAllText(spin, "{\"_amount\":2}"));
    EXPECT_EQ(PendingSaves::Count(), 1u);
    StoredSettings::SetInt("haptic", 0);
    EXPECT_EQ(Contents(coins), "{\"_amount\":5}");
    EXPECT_EQ(Contents(spin), "{\"_amount\":2}");
    EXPECT_EQ(PendingSaves::Count(), 0u);

    for (bool quit : {false, true}) {
        const fs::path level = root / "Levels" / "AlphaLevels.json";
        Plant(root / "Levels", "in the way");
        EXPECT_FALSE(Files::WriteAllText(level, quit ? "quit" : "pause"));
        fs::remove(root / "Levels");
        if (quit)
            Runtime::Current().RaiseApplicationQuit();
        else
            Runtime::Current().RaiseApplicationPause(true);
        EXPECT_EQ(Contents(level), quit ? "quit" : "pause");
        fs::remove_all(root / "Levels");
    }
    EXPECT_EQ(log.CountType(LogType::Error), 1);  // told once, however many saves failed
}

TEST(SaveFaults, ADataFolderThatCannotBeWrittenIsNoticedWhenOpened) {
    engine::testing::World world;
    Plant(world.DataPath() / "file", "");
    DataFolder::SetOverride((world.DataPath() / "file" / "data").string());
    LogCapture log;
    DataFolder::Path();
    EXPECT_TRUE(SaveFailureNotice::Given());
    EXPECT_EQ(ErrorsContaining(log, "Progress will not be saved"), 1);
    StoredSettings::SetInt("haptic", 1);
    EXPECT_EQ(StoredSettings::GetInt("haptic"), 1);  // the game runs on with the value in memory
    EXPECT_EQ(log.CountType(LogType::Error), 1);

    // Opening a folder that works starts afresh.
    DataFolder::SetOverride(world.DataPath().string());
    DataFolder::Path();
    EXPECT_FALSE(SaveFailureNotice::Given());
    EXPECT_EQ(PendingSaves::Count(), 0u);
}
