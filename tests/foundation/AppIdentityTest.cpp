/*
 * Loads a boot scene against the stored settings and checks the player identity, install date and
 * day count that result. The fixture only registers the scene; a test loads it and runs one frame
 * before looking at the outcome. Restart stands in for a later run by destroying the kept
 * managers, reloading the settings and loading the scene again. The world's clock is set by the
 * test, so dates can be compared as exact text.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/StoredSettings.h"
#include "engine/testing/World.h"
#include "src/foundation/GameManager.h"
#include "src/foundation/SaveManager.h"
#include "src/foundation/SavesDirectories.h"

using namespace engine;

namespace {

class AppIdentity : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterScene("Boot", 0, [] {
            // Creation order reversed: only the start-up order makes the wiring work.
            GameObject::Create("GameManager")->AddComponent<GameManager>();
            GameObject::Create("SavesDirectories")->AddComponent<Brio::Saves::SavesDirectories>();
            GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        });
    }
    // A fresh run: the kept managers go, the stored settings are read again from the file.
    void Restart() {
        for (GameObject* go : SceneManager::GetSceneByName("DontDestroyOnLoad").GetRootGameObjects())
            DestroyImmediate(go);
        // Catches kept objects the root pass left alive. An entry may be dead or have no scene, so
        // both are tested before the scene's name is read.
        for (auto& o : Runtime::Current().Objects())
            if (o->IsAlive() && o->scene() && o->scene()->name == "DontDestroyOnLoad") DestroyImmediate(o.get());
        world.Frame();
        StoredSettings::Reload();
        SceneManager::LoadSceneNow("Boot");
        world.Frame();
    }
    // Counts registered savables, not scene objects, so a GameManager left registered by an
    // earlier run would make this 2. An entry without a life marker counts as live.
    static int LiveGameManagers() {
        int n = 0;
        for (auto& e : SaveManager::savables())
            if ((!e.life || e.life->alive) && dynamic_cast<GameManager*>(e.savable)) ++n;
        return n;
    }
    engine::testing::World world;
};

}  // namespace

TEST_F(AppIdentity, FirstRunCreatesFoldersIdentityAndAppSettings) {
    SceneManager::LoadSceneNow("Boot");
    world.Frame();
    const std::string id = StoredSettings::GetString("PLAYER_ID", "NONE");
    std::smatch m;
    // Eight letters or digits, an underscore, then the date to the minute; the install date is
    // kept separately, with seconds.
    ASSERT_TRUE(std::regex_match(id, m, std::regex("([A-Za-z0-9]{8})_(.+)"))) << id;
    EXPECT_EQ(m[2].str(), "Thursday, 01 January 2026 12:00");
    EXPECT_EQ(StoredSettings::GetString("INSTALL_DATE"), "Thursday, 01 January 2026 12:00:00");
    EXPECT_TRUE(engine::Culture::ParseDate(StoredSettings::GetString("INSTALL_DATE")).has_value());
    EXPECT_EQ(GameManager::Instance->daysFromInstall, 0);
    EXPECT_EQ(world.runtime().app.targetFrameRate, 60);
    EXPECT_EQ(world.runtime().app.sleepTimeout, -1);
    EXPECT_TRUE(Brio::Saves::SavesDirectories::Instance);
    EXPECT_EQ(LiveGameManagers(), 1);
}

TEST_F(AppIdentity, LaterRunsReadTheIdentityBackAndCountWholeDays) {
    SceneManager::LoadSceneNow("Boot");
    world.Frame();
    const std::string id = StoredSettings::GetString("PLAYER_ID");
    const std::string date = StoredSettings::GetString("INSTALL_DATE");
    // Only full days count: 86399 seconds give 0, 86400 give 1 and 172799 still give 1. Each
    // offset is from the default start time, not from the previous case.
    const std::pair<int, int> cases[] = {{0, 0}, {24 * 3600 - 1, 0}, {24 * 3600, 1}, {48 * 3600 - 1, 1}, {48 * 3600, 2}};
    for (auto [offset, days] : cases) {
        world.SetUtcNow(Clock::TimePoint(std::chrono::seconds(engine::testing::World::DefaultUtcSeconds + offset)));
        Restart();
        ASSERT_TRUE(GameManager::Instance);
        EXPECT_EQ(GameManager::Instance->playerId, id);
        EXPECT_EQ(GameManager::Instance->installDate, date);
        EXPECT_EQ(GameManager::Instance->daysFromInstall, days) << offset;
        EXPECT_EQ(LiveGameManagers(), 1);
    }
    // A clock set back counts the size of the difference.
    world.SetUtcNow(Clock::TimePoint(std::chrono::seconds(engine::testing::World::DefaultUtcSeconds - 3 * 86400)));
    // Asked directly, without a restart, so it works from the clock as it stands now; three days
    // before the install date gives 3, not -3.
    EXPECT_EQ(GameManager::Instance->DaysAfterInstall(), 3);
}

TEST_F(AppIdentity, UnreadableInstallDateKeepsTheOldDayCount) {
    StoredSettings::SetString("PLAYER_ID", "abcdefgh_x");
    StoredSettings::SetString("INSTALL_DATE", "Donnerstag, 1. Januar 2026");
    LogCapture log;
    SceneManager::LoadSceneNow("Boot");
    world.Frame();
    EXPECT_EQ(GameManager::Instance->daysFromInstall, 0);
    EXPECT_EQ(GameManager::Instance->playerId, "abcdefgh_x");
    EXPECT_TRUE(log.Contains(LogType::Error, "INSTALL_DATE"));
    // The unreadable text stays in the settings; it is not replaced by a new date.
    EXPECT_EQ(StoredSettings::GetString("INSTALL_DATE"), "Donnerstag, 1. Januar 2026");
}

TEST_F(AppIdentity, WithoutLoadAtStartANewIdentityIsMadeEveryRun) {
    SceneManager::RegisterScene("NoLoad", 1, [] {
        GameObject::Create("SaveManager")->AddComponent<SaveManager>()->loadOnAwake = false;
        GameObject::Create("GameManager")->AddComponent<GameManager>();
    });
    SceneManager::LoadSceneNow("NoLoad");
    world.Frame();
    const std::string first = StoredSettings::GetString("PLAYER_ID");
    EXPECT_NE(first, "NONE");
    // Both managers are removed by hand so that the second load starts without the first pair.
    DestroyImmediate(&GameManager::Instance->gameObject());
    DestroyImmediate(&SaveManager::Instance->gameObject());
    SceneManager::LoadSceneNow("NoLoad");
    world.Frame();
    // The clock is still within the same minute, so the difference has to come from the eight
    // leading characters.
    EXPECT_NE(StoredSettings::GetString("PLAYER_ID"), first);
}

TEST_F(AppIdentity, DeleteClearsEveryModulesStoredSettings) {
    StoredSettings::SetFloat("MusicVol", -50);
    StoredSettings::SetInt("haptic", 1);
    StoredSettings::SetString("PLAYER_ID", "x");
    // No scene is loaded here, so the clearing cannot depend on a live SaveManager or on the
    // modules that own the keys.
    SaveManager::Delete();
    EXPECT_FALSE(StoredSettings::HasKey("MusicVol"));
    EXPECT_FALSE(StoredSettings::HasKey("haptic"));
    EXPECT_FALSE(StoredSettings::HasKey("PLAYER_ID"));
}
