#include <gtest/gtest.h>

#include "app/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/RecordingNotifications.h"
#include "engine/store/StoredSettings.h"
#include "engine/testing/World.h"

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
