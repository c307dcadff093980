/*
 * Covers the two singleton bases and the order in which components wake and start. A duplicate
 * PersistentSingleton loses its whole object at once, while a duplicate SceneSingleton raises an
 * error and loses only its component at the end of the frame. Small subclasses count how often
 * their own Awake code runs, which shows whether the base stopped them. The tests load scenes both
 * immediately and through the frame loop to see which instances survive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/testing/World.h"
#include "src/foundation/ExecutionOrders.h"
#include "src/foundation/PersistentSingleton.h"
#include "src/foundation/SceneSingleton.h"

using namespace engine;

namespace {

// Shows the pattern a persistent subclass has to follow: call the base Awake first, then return if
// wasDestroyed is set. The base call can destroy the object while Awake is still running, so work
// placed after it without that check would also run for a duplicate.
struct AppManager : PersistentSingleton<AppManager> {
    int ownWork = 0;
    bool objectAliveAfterBase = true;
    void Awake() override {
        PersistentSingleton::Awake();
        objectAliveAfterBase = gameObject().IsAlive();
        if (wasDestroyed) return;
        ++ownWork;
    }
    bool WasDestroyed() const { return wasDestroyed; }
};

// No check is needed after the base call here. For a duplicate the base raises an error that
// leaves Awake, so the increment is never reached.
struct LevelThing : SceneSingleton<LevelThing> {
    int ownWork = 0;
    void Awake() override {
        SceneSingleton::Awake();
        ++ownWork;
    }
};
// A bystander on the same object, used to tell the loss of one component from the loss of the
// whole object.
struct Sibling : Component {};

// An abstract base registered as the singleton type, with a concrete subclass in the scene.
struct AbstractLevel : SceneSingleton<AbstractLevel> {
    virtual int Kind() const = 0;
};
struct ConcreteLevel : AbstractLevel {
    int Kind() const override { return 7; }
};

// Shared by the Ordered instantiations and kept between tests, so a test has to clear it before
// use.
std::vector<std::string> order;
// Each N makes a separate component type with its own ExecutionOrder, and the recorded text
// carries that number, as in "wake -100".
template <int N>
struct Ordered : Component {
    static constexpr int ExecutionOrder = N;
    void Awake() override { order.push_back("wake " + std::to_string(N)); }
    void Start() override { order.push_back("start " + std::to_string(N)); }
};

class Singletons : public ::testing::Test {
protected:
    engine::testing::World world;
};

}  // namespace

TEST_F(Singletons, SecondPersistentInstanceIsDestroyedAtOnceAndStopsItsOwnWork) {
    auto* first = GameObject::Create("A")->AddComponent<AppManager>();
    GameObject* secondObject = GameObject::Create("B");
    secondObject->AddComponent<Sibling>();
    auto* second = secondObject->AddComponent<AppManager>();

    // The first instance went through Awake completely and counts 1. The second found it
    // registered, was destroyed inside the base call and stayed at 0.
    EXPECT_EQ(AppManager::Instance.Get(), first);
    EXPECT_EQ(first->ownWork, 1);
    EXPECT_TRUE(second->WasDestroyed());
    EXPECT_FALSE(second->objectAliveAfterBase);  // gone before the override went on
    EXPECT_EQ(second->ownWork, 0);
    EXPECT_FALSE(secondObject->IsAlive());
    // Cleaning up the duplicate during the frame must not clear the registration of the first
    // instance.
    world.Frame();
    EXPECT_EQ(AppManager::Instance.Get(), first);
}

TEST_F(Singletons, PersistentInstanceUnderAParentIsMovedToTheRootAndSurvivesLoads) {
    SceneManager::RegisterScene("Boot", 0, [] {
        GameObject* parent = GameObject::Create("Parent");
        GameObject* child = GameObject::Create("Manager");
        // The parent belongs to the scene and would take its child with it on unload, so the
        // singleton has to leave the hierarchy to survive.
        child->transform().SetParent(&parent->transform());
        child->AddComponent<AppManager>();
    });
    SceneManager::RegisterScene("Game", 1, [] {});
    LogCapture log;
    // LoadSceneNow builds the scene within the call, so the instance can be checked without a
    // frame. LoadScene further down needs one.
    SceneManager::LoadSceneNow("Boot");
    ASSERT_TRUE(AppManager::Instance);
    EXPECT_EQ(log.Count("Object was a child of something. Removed parenting hierarchy."), 1);
    EXPECT_EQ(AppManager::Instance->transform().parent(), nullptr);

    // A newly woken manager would have 1 here, so 42 identifies the kept instance after the loads.
    AppManager::Instance->ownWork = 42;
    SceneManager::LoadScene("Game");
    world.Frame();
    ASSERT_TRUE(AppManager::Instance);
    EXPECT_EQ(AppManager::Instance->ownWork, 42);

    // The start-up scene again: its manager is a duplicate; the kept one keeps its state.
    AppManager* kept = AppManager::Instance.Get();
    SceneManager::LoadScene("Boot");
    world.Frame();
    EXPECT_EQ(AppManager::Instance.Get(), kept);
    EXPECT_EQ(kept->ownWork, 42);
    // The duplicate made by Boot's builder no longer turns up in a search; the kept manager is the
    // one object found.
    EXPECT_EQ(FindObjectsOfType<AppManager>().size(), 1u);
}

TEST_F(Singletons, DuplicateSceneSingletonRaisesAndLosesOnlyItsComponent) {
    auto* first = GameObject::Create("First")->AddComponent<LevelThing>();
    LogCapture log;
    GameObject* other = GameObject::Create("Second");
    other->AddComponent<Sibling>();
    auto* dup = other->AddComponent<LevelThing>();

    EXPECT_TRUE(log.Contains(LogType::Error, "An instance of this singleton already exists."));
    EXPECT_EQ(dup->ownWork, 0);  // the error leaves the wake step
    EXPECT_EQ(LevelThing::Instance.Get(), first);
    // The Ref is taken while the component lives and can still be asked after the frame, when the
    // raw pointer dup must no longer be used.
    Ref<LevelThing> dupRef(dup);
    EXPECT_TRUE(dupRef.IsAlive());  // removed at the end of the frame, not at once
    world.Frame();
    EXPECT_FALSE(dupRef.IsAlive());
    EXPECT_TRUE(other->IsAlive());
    EXPECT_NE(other->GetComponent<Sibling>(), nullptr);
    EXPECT_EQ(LevelThing::Instance.Get(), first);
}

TEST_F(Singletons, SceneSingletonOfAReloadedSceneRegistersOverTheDeadOne) {
    SceneManager::RegisterScene("Level", 1, [] { GameObject::Create("Thing")->AddComponent<LevelThing>(); });
    SceneManager::LoadSceneNow("Level");
    LevelThing* before = LevelThing::Instance.Get();
    ASSERT_NE(before, nullptr);
    LogCapture log;
    SceneManager::LoadScene("Level");
    world.Frame();
    // The old instance must already count as dead when the new one wakes; otherwise the duplicate
    // error would be logged here.
    EXPECT_EQ(log.CountType(LogType::Error), 0);
    ASSERT_TRUE(LevelThing::Instance);
    // The new component's Awake ran to its end, which it would not have done as a duplicate.
    EXPECT_EQ(LevelThing::Instance->ownWork, 1);
}

TEST_F(Singletons, AbstractBaseRegistersItsConcreteSubclass) {
    // ConcreteLevel inherits its registration from SceneSingleton<AbstractLevel>, so it is reached
    // through AbstractLevel::Instance, and the virtual call returns the subclass's 7.
    GameObject::Create("Level")->AddComponent<ConcreteLevel>();
    ASSERT_TRUE(AbstractLevel::Instance);
    EXPECT_EQ(AbstractLevel::Instance->Kind(), 7);
}

TEST_F(Singletons, ExecutionOrderTableRunsAllWakesThenAllStartsAscending) {
    order.clear();
    SceneManager::RegisterScene("Boot", 0, [] {
        // Created in reverse so only the order values can sort them.
        GameObject::Create("t")->AddComponent<Ordered<ExecutionOrders::Timer>>();
        GameObject::Create("d")->AddComponent<Ordered<ExecutionOrders::Default>>();
        GameObject::Create("s")->AddComponent<Ordered<ExecutionOrders::SlotMachineProvider>>();
        GameObject::Create("g")->AddComponent<Ordered<ExecutionOrders::GameModeProvider>>();
        GameObject::Create("sd")->AddComponent<Ordered<ExecutionOrders::SavesDirectories>>();
        GameObject::Create("sm")->AddComponent<Ordered<ExecutionOrders::SaveManager>>();
    });
    SceneManager::LoadSceneNow("Boot");
    world.Frame();
    // The six wakes come before the first start. Waking each component as it is created would have
    // given the creation order instead, and starting each one right after its wake would have
    // mixed the two groups.
    std::vector<std::string> expected = {"wake -500",  "wake -100",  "wake -10",  "wake -1",  "wake 0",  "wake 200",
                                         "start -500", "start -100", "start -10", "start -1", "start 0", "start 200"};
    EXPECT_EQ(order, expected);
}
