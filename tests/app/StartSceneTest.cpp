#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "app/frontend/LogSetup.h"
#include "app/scenes/Scenes.h"
#include "engine/core/LogFile.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/RecordingNotifications.h"
#include "engine/store/DataFolder.h"
#include "engine/store/JsonFile.h"
#include "engine/store/StoredSettings.h"
#include "engine/testing/World.h"
#include "src/foundation/AudioManager.h"

namespace {

class StartSceneTest : public ::testing::Test {
protected:
    void Boot() {
        RegisterScenes();
        engine::SceneManager::LoadSceneNow(SceneNames::Start);
        world.Frames(3);
    }
    engine::testing::World world;
};

}  // namespace

TEST_F(StartSceneTest, AFirstRunStoresThePlayerIdAndInstallDateAndALaterRunKeepsThem) {
    ASSERT_FALSE(engine::StoredSettings::HasKey("PLAYER_ID"));
    Boot();
    const std::string id = engine::StoredSettings::GetString("PLAYER_ID", "NONE");
    const std::string date = engine::StoredSettings::GetString("INSTALL_DATE", "NONE");
    ASSERT_NE(id, "NONE");
    EXPECT_EQ(id[8], '_');
    EXPECT_NE(date, "NONE");

    // Loading the start scene again is a later run: the identity is read back, not remade.
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Frames(3);
    EXPECT_EQ(engine::StoredSettings::GetString("PLAYER_ID"), id);
    EXPECT_EQ(engine::StoredSettings::GetString("INSTALL_DATE"), date);
}

// The settings file cannot be read at start (a folder stands in its place for a while): the game
// runs on a new id and default volumes in memory, and once the file reads again it keeps the
// player's id, install date and volumes; only what was changed on purpose meanwhile goes on top.
TEST_F(StartSceneTest, ASettingsFileUnreadableAtStartKeepsItsIdDateAndVolumesOnceItReadsAgain) {
    namespace fs = std::filesystem;
    const fs::path settings = engine::StoredSettings::FilePath();
    fs::create_directories(settings / "in-the-way");
    engine::StoredSettings::Reload();
    Boot();
    ASSERT_NE(engine::StoredSettings::GetString("PLAYER_ID", "NONE"), "NONE");  // a stand-in identity
    AudioManager::Instance->SetMusicVolume(-50);  // the player switches the music off meanwhile

    fs::remove_all(settings);
    std::ofstream(settings) << R"({"PLAYER_ID": "abcdEFGH_Monday, 04 January 2027 21:00", )"
                               R"("INSTALL_DATE": "Monday, 04 January 2027 21:00:05", )"
                               R"("MusicVol": 0.0, "FXVol": -50.0, "Haptics": 0})";
    engine::Runtime::Current().RaiseApplicationPause(true);  // the next opportunity to write

    const auto file = engine::JsonFile::Load(settings);
    ASSERT_EQ(file.status, engine::JsonFile::Status::Loaded);
    const engine::Json& held = file.document;
    EXPECT_EQ(held.value("PLAYER_ID", ""), "abcdEFGH_Monday, 04 January 2027 21:00");
    EXPECT_EQ(held.value("INSTALL_DATE", ""), "Monday, 04 January 2027 21:00:05");
    EXPECT_EQ(held.value("FXVol", 1.0), -50.0);     // the stored volume, not the default 0
    EXPECT_EQ(held.value("MusicVol", 1.0), -50.0);  // the player's change
    EXPECT_EQ(held.value("Haptics", -1), 0);
    EXPECT_EQ(engine::StoredSettings::GetString("PLAYER_ID"), "abcdEFGH_Monday, 04 January 2027 21:00");
}

// What the data folder has to say as it opens at start (here: the temporary file an interrupted
// save left) is in the run's log file, not only on the terminal.
TEST_F(StartSceneTest, TheDataFolderNoticesAtStartReachTheLogFile) {
    namespace fs = std::filesystem;
    const fs::path data = world.DataPath() / "fresh";
    pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    fs::create_directories(data);
    std::ofstream(data / ("settings.json.tmp-" + std::to_string(ended) + "-0")) << "{\"half";

    engine::DataFolder::SetOverride(data.string());
    std::string error;
    ASSERT_TRUE(frontend::LogSetup::OpenFileThenDataFolder(error)) << error;
    engine::LogFile::Close();
    std::stringstream log;
    log << std::ifstream(frontend::LogSetup::FilePath(data.string())).rdbuf();
    EXPECT_NE(log.str().find("Removed 1 temporary file(s) left in " + data.string()), std::string::npos) << log.str();
    EXPECT_FALSE(fs::exists(data / ("settings.json.tmp-" + std::to_string(ended) + "-0")));
}

TEST_F(StartSceneTest, LosingFocusSchedulesOneDailyReminderAndRegainingItCancelsIt) {
    Boot();
    auto& notes = engine::RecordingNotifications::Current();
    ASSERT_EQ(notes.Channels().count("channel_id"), 1u);
    EXPECT_EQ(notes.Channels().at("channel_id").name, "Default Channel");
    EXPECT_TRUE(notes.Pending().empty());

    engine::Runtime::Current().RaiseApplicationFocus(false);
    ASSERT_EQ(notes.Pending().size(), 1u);
    EXPECT_EQ(notes.Pending()[0].channelId, "channel_id");
    EXPECT_EQ(notes.Pending()[0].notification.largeIcon, "icon_0");
    EXPECT_FALSE(notes.Pending()[0].notification.text.empty());
    EXPECT_EQ(notes.Pending()[0].notification.repeatInterval, std::chrono::hours{24});

    engine::Runtime::Current().RaiseApplicationFocus(true);
    EXPECT_TRUE(notes.Pending().empty());
    engine::Runtime::Current().RaiseApplicationQuit();
    EXPECT_EQ(notes.Pending().size(), 1u);
}
