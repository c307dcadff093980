/*
 * Checks where save records live on disk and in what order registered savable components are
 * called. A fixture gives each test its own engine world; the tests add components to new objects
 * and then read the results from the file system, the captured log or a list of call strings.
 * Calls on SaveManager reach the Recorder components, which append to a vector owned by the test,
 * so loads and saves end up in one comparable sequence.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/DataFolder.h"
#include "engine/testing/World.h"
#include "src/foundation/SaveManager.h"
#include "src/foundation/SavesDirectories.h"

using namespace engine;
using Brio::Saves::SavesDirectories;
using Brio::Saves::SaveType;

namespace {

class Saves : public ::testing::Test {
protected:
    engine::testing::World world;
};

// The test must set log before a load or save reaches the component, since both methods use the
// pointer unchecked. The vector has to outlive the calls.
struct Recorder : Component, ISavable {
    std::vector<std::string>* log = nullptr;
    std::string id;
    void SaveState() override { log->push_back("save " + id); }
    void LoadState() override { log->push_back("load " + id); }
};

}  // namespace

TEST_F(Saves, FoldersAreMadeUnderTheDataFolderAndRecordPathsFollowTheRule) {
    LogCapture log;
    auto* dirs = GameObject::Create("Saves")->AddComponent<SavesDirectories>();
    const std::string root = DataFolder::Path();
    for (const char* folder : {"Economy", "Levels", "Token", "Haptics", "Onboardings"}) {
        EXPECT_TRUE(std::filesystem::is_directory(root + "/" + folder)) << folder;
        EXPECT_TRUE(log.Contains(LogType::Info, "Created save directory for path: " + root + "/" + folder + "/"));
    }
    EXPECT_EQ(dirs->GetPathByType(SaveType::Levels, "MainLevels"), root + "/Levels/MainLevels.json");
    EXPECT_EQ(dirs->GetPathByType(SaveType::Economy, "Coins"), root + "/Economy/Coins.json");
    EXPECT_EQ(dirs->PathFromType(SaveType::Onboardings), root + "/Onboardings/");

    // 7 matches no folder, so the folder part comes back empty and just "X" plus ".json" is left,
    // together with an error.
    EXPECT_EQ(dirs->GetPathByType(static_cast<SaveType>(7), "X"), "X.json");
    EXPECT_TRUE(log.Contains(LogType::Error, "Failed to get path for type: 7"));
}

TEST_F(Saves, ExistingFoldersAreLeftAloneAndADuplicateDoesNothing) {
    GameObject::Create("Saves")->AddComponent<SavesDirectories>();
    // Capturing starts after the first component has made the folders, so the count of 0 below
    // speaks for the later components alone.
    LogCapture log;
    DestroyImmediate(&SavesDirectories::Instance->gameObject());
    GameObject::Create("Saves again")->AddComponent<SavesDirectories>();
    EXPECT_EQ(log.Count("Created save directory"), 0);
    // The "Saves again" component is the live instance by now, which makes this one the duplicate.
    // Its empty path shows that it never filled in its fields.
    auto* dup = GameObject::Create("Duplicate")->AddComponent<SavesDirectories>();
    EXPECT_TRUE(dup->EconomyPath.empty());
}

TEST_F(Saves, RegistryLoadsAndSavesInRegistrationOrderAndSkipsDestroyedObjects) {
    std::vector<std::string> calls;
    auto make = [&](const std::string& id) {
        auto* r = GameObject::Create(id)->AddComponent<Recorder>();
        r->log = &calls;
        r->id = id;
        SaveManager::Add(r);
        return r;
    };
    make("first");
    Recorder* second = make("second");
    LogCapture log;
    SaveManager::Load();
    SaveManager::Save();
    EXPECT_EQ(calls, (std::vector<std::string>{"load first", "load second", "save first", "save second"}));
    EXPECT_TRUE(log.Contains(LogType::Info, "[SAVE] Loading."));
    EXPECT_TRUE(log.Contains(LogType::Info, "[SAVE] Saving."));

    // Destroy takes effect with the frame, so a frame has to pass before the registry can be seen
    // to skip the object.
    Destroy(&second->gameObject());
    world.Frame();
    calls.clear();
    SaveManager::Load();
    EXPECT_EQ(calls, (std::vector<std::string>{"load first"}));
}

TEST_F(Saves, SaveManagerLoadsAtStartWhenAsked) {
    std::vector<std::string> calls;
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->log = &calls;
    r->id = "r";
    SaveManager::Add(r);
    // The recorder is registered first, so it is already in the registry when the manager
    // component loads during the frame.
    GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    world.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"load r"}));
}
