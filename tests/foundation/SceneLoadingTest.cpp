/*
 * Pins down when SceneAppManager changes its current and last scene, when it announces a load, and
 * what it does if a load is refused or fails. The fixture subscribes to OnNewSceneLoaded and notes
 * for each event whether the scene was loaded at that moment. Single loads are announced with the
 * request, as "pending"; additive loads are announced once they are done, normally as "loaded".
 * Tests therefore check some values straight after the call and others after running frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/testing/World.h"
#include "src/foundation/AutoLoadScene.h"
#include "src/foundation/SceneAppManager.h"

using namespace engine;
using Brio::SceneManagement::AutoLoadScene;
using Brio::SceneManagement::SceneAppManager;
using BrioScene = Brio::SceneManagement::SceneData;

namespace {

class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override {
        // The letter gives the build index: 'A' - 'A' is 0, "B" gets 1 and "C" gets 2.
        for (const char* n : {"A", "B", "C"}) SceneManager::RegisterScene(n, n[0] - 'A', [] {});
        a = {"A", "A"};
        b = {"B", "B"};
        manager = GameObject::Create("Scenes")->AddComponent<SceneAppManager>();
        manager->OnNewSceneLoaded.Subscribe([this](BrioScene* s) {
            // The loaded state is read inside the event, because by the time a test looks at the
            // list the scene may have changed state.
            seen.push_back(s->Name + (SceneManager::GetSceneByName(s->Name).isLoaded() ? " loaded" : " pending"));
        });
    }
    bool Loaded(const std::string& n) { return SceneManager::GetSceneByName(n).isLoaded(); }

    engine::testing::World world;
    BrioScene a, b;
    SceneAppManager* manager = nullptr;
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(SceneLoading, SingleLoadsAreAnnouncedRightAfterTheRequest) {
    manager->LoadSingle(&a);
    world.Frame();
    manager->LoadSingle(&b);
    // No frame has run since the request, so these two checks show that a single load moves both
    // pointers at once.
    EXPECT_EQ(manager->CurrentScene, &b);
    EXPECT_EQ(manager->LastScene, &a);
    world.Frame();
    EXPECT_TRUE(Loaded("B"));
    EXPECT_FALSE(Loaded("A"));
    EXPECT_EQ(seen, (std::vector<std::string>{"A pending", "B pending"}));
    EXPECT_TRUE(SceneAppManager::Instance);  // kept across the loads
}

TEST_F(SceneLoading, AdditiveLoadActivatesTheNewSceneAndUnloadsTheLastOne) {
    manager->LoadSingle(&a);
    world.Frame();
    manager->LoadAdditive(&b);
    EXPECT_EQ(manager->LastScene, &a);
    EXPECT_EQ(manager->CurrentScene, &a);  // until the load is done
    // The one entry is from loading A; the additive request has announced nothing yet.
    EXPECT_EQ(seen.size(), 1u);
    world.Frames(3);
    EXPECT_EQ(manager->CurrentScene, &b);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_FALSE(Loaded("A"));
    EXPECT_EQ(seen.back(), "B loaded");
}

TEST_F(SceneLoading, AdditiveLoadOfTheCurrentSceneLoadsItTwiceAndUnloadsNothing) {
    manager->LoadSingle(&a);
    world.Frame();
    manager->LoadAdditive(&a);
    world.Frames(3);
    // Two scenes named A are loaded now. Unloading the last scene, as an additive load otherwise
    // does, would have removed one of them.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(manager->CurrentScene, &a);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SceneLoading, RefusedAdditiveLoadKeepsTheCurrentSceneAndRaisesNothing) {
    manager->LoadSingle(&a);
    world.Frame();
    // This name was never registered, so the request itself is refused and the manager must not
    // take over the pointer.
    BrioScene unknown{"Nowhere", "Nowhere"};
    LogCapture log;
    manager->LoadAdditive(&unknown);
    world.Frames(3);
    EXPECT_EQ(manager->CurrentScene, &a);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, "Nowhere"));
}

TEST_F(SceneLoading, AdditiveLoadWhoseSceneIsMissingWhenDoneStillAnnouncesIt) {
    manager->LoadSingle(&a);
    world.Frame();
    manager->LoadAdditive(&b);
    // The order matters: LoadAdditive has already accepted B here. Had the registry been cleared
    // before it, the request would be refused as in the test above.
    SceneManager::ClearRegistry();  // the engine cannot build it when the load is performed
    LogCapture log;
    world.Frames(3);
    EXPECT_EQ(manager->CurrentScene, &b);
    // The event is still raised, but a lookup by name finds no loaded B, hence "pending".
    EXPECT_EQ(seen.back(), "B pending");
    EXPECT_TRUE(Loaded("A"));  // nothing unloaded
}

TEST_F(SceneLoading, MissingSceneDataIsAnErrorNotACrash) {
    LogCapture log;
    manager->LoadSingle(nullptr);
    manager->LoadAdditive(nullptr);
    // One error for each call, and neither of them raises the event.
    EXPECT_EQ(log.CountType(LogType::Error), 2);
    EXPECT_TRUE(seen.empty());
}

TEST_F(SceneLoading, AutoLoadSceneLoadsByNameOutsideTheManager) {
    manager->LoadSingle(&a);
    world.Frame();
    // sceneName is assigned after AddComponent has returned, so the component has to read it
    // later, during the frames.
    GameObject::Create("Auto")->AddComponent<AutoLoadScene>()->sceneName = "C";
    world.Frames(2);
    EXPECT_TRUE(Loaded("C"));
    EXPECT_FALSE(Loaded("A"));
    // The load bypassed the manager, which still points to A although that scene is gone.
    EXPECT_EQ(manager->CurrentScene, &a);
}
