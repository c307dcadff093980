/*
 * Exercises callbacks that change the engine's lists while the engine is still walking them: a
 * component creates, destroys, attaches or adds something, or raises an application pause, from
 * its own OnDisable, OnDestroy or Update. The tests plant such a component, step a testing World
 * by whole frames and then look objects up by name or read counters. The component has to be in
 * place before the first frame, and the checks come after the frame in which the change is carried
 * out, since destruction and scene switches are asked for first and done later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Cleans up what it spawned when it goes, as managers do.
struct Spawner : Component {
    Ref<GameObject> spawned;
    Ref<Component> fragment;
    void OnDestroy() override {
        // One request names a whole object and the other a single component, whose holder is not
        // asked for, so both forms of Destroy are made during the unload.
        if (spawned) Destroy(spawned.Get());
        if (fragment) Destroy(fragment.Get());
    }
};
struct Fragment : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

}  // namespace

TEST(ReentrantCallbacks, DestroyAskedForWhileASceneUnloadsDoesNotOutliveTheObject) {
    engine::testing::World world;
    SceneManager::RegisterScene("Level", 0, [] {
        // Creation order carries the test: the manager has to come first so that its OnDestroy
        // runs while the two later objects still exist.
        Spawner* s = GameObject::Create("manager")->AddComponent<Spawner>();
        s->spawned = GameObject::Create("spawned");
        s->fragment = GameObject::Create("holder")->AddComponent<Fragment>();
    });
    SceneManager::RegisterScene("Menu", 1, [] { GameObject::Create("menu"); });
    SceneManager::LoadSceneNow("Level");
    world.Frame();
    // The manager goes first and asks for the later objects of its scene, which the unload then
    // destroys too; the requests must not be carried into the next frame.
    SceneManager::LoadScene("Menu");
    world.Frame();
    EXPECT_EQ(GameObject::Find("spawned"), nullptr);
    EXPECT_NE(GameObject::Find("menu"), nullptr);
    // Two more frames give a request left over from the unload the chance to act on an object that
    // is already gone.
    world.Frames(2);
    EXPECT_NE(GameObject::Find("menu"), nullptr);
}

namespace {

// Leaves something behind when it goes, as effects do.
struct LeavesAPuff : Component {
    enum class When { Disable, Destroy } when = When::Destroy;
    bool underParent = false;
    void Leave() {
        GameObject* puff = GameObject::Create("puff");
        // Reads the parent from inside the callback, so the puff can end up under an object that
        // is itself being destroyed.
        if (underParent) puff->transform().SetParent(transform().parent());
    }
    void OnDisable() override {
        if (when == When::Disable) Leave();
    }
    void OnDestroy() override {
        if (when == When::Destroy) Leave();
    }
};

}  // namespace

TEST(ReentrantCallbacks, WhatAnUnloadingSceneSpawnsGoesWithTheScene) {
    for (auto when : {LeavesAPuff::When::Disable, LeavesAPuff::When::Destroy}) {
        engine::testing::World world;
        SceneManager::RegisterScene("Level", 0,
                                    [when] { GameObject::Create("enemy")->AddComponent<LeavesAPuff>()->when = when; });
        SceneManager::RegisterScene("Menu", 1, [] { GameObject::Create("menu"); });
        SceneManager::LoadSceneNow("Level");
        world.Frame();
        SceneManager::LoadScene("Menu");
        world.Frame();
        EXPECT_NE(GameObject::Find("menu"), nullptr);
        EXPECT_EQ(GameObject::Find("puff"), nullptr);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    }
}

TEST(ReentrantCallbacks, AChildLeftUnderADyingParentDiesWithIt) {
    for (auto when : {LeavesAPuff::When::Disable, LeavesAPuff::When::Destroy}) {
        engine::testing::World world;
        GameObject* lane = GameObject::Create("lane");
        GameObject* item = GameObject::Create("item");
        item->transform().SetParent(&lane->transform());
        LeavesAPuff* leaves = item->AddComponent<LeavesAPuff>();
        leaves->when = when;
        leaves->underParent = true;
        world.Frame();
        // Only the parent is named; the item goes down with it, and its callback then hangs the
        // puff under the dying lane.
        Destroy(lane);
        world.Frames(2);
        // Walking the objects reads every parent chain; none may lead into freed memory.
        EXPECT_EQ(GameObject::Find("lane"), nullptr);
        GameObject* puff = GameObject::Find("puff");
        // Either outcome passes, a puff that is gone or one left at the root; what fails is a puff
        // that still has a parent.
        if (puff) {
            EXPECT_EQ(puff->transform().parent(), nullptr);
        }
    }
}

namespace {

// Kept outside the component because the test never holds a pointer to the Late made inside the
// callback. It outlives a World, so the test sets it back to 0 for each case.
int lateUpdates = 0;
struct Late : Component {
    void Update() override { ++lateUpdates; }
};
struct AddsOnTheWayOut : Component {
    bool onDestroy = false;
    void OnDisable() override {
        // The flag lets just one of the two callbacks add the component, so a failure can be
        // pinned to OnDisable or OnDestroy.
        if (!onDestroy) gameObject().AddComponent<Late>();
    }
    void OnDestroy() override {
        if (onDestroy) gameObject().AddComponent<Late>();
    }
};

}  // namespace

TEST(ReentrantCallbacks, AComponentAddedToADyingObjectGetsNoCallbacks) {
    for (bool onDestroy : {false, true}) {
        engine::testing::World world;
        lateUpdates = 0;
        GameObject* go = GameObject::Create("dying");
        go->AddComponent<AddsOnTheWayOut>()->onDestroy = onDestroy;
        world.Frame();
        Destroy(go);
        world.Frames(3);
        EXPECT_EQ(lateUpdates, 0) << (onDestroy ? "added in OnDestroy" : "added in OnDisable");
        EXPECT_EQ(GameObject::Find("dying"), nullptr);
    }
}

TEST(ReentrantCallbacks, APauseRaisedFromACallbackReachesEveryoneWithoutBreakingThePhase) {
    struct Pauser : Component {
        // Has to be set before the first frame, as Update raises the pause that writes through it.
        int* heard = nullptr;
        void Update() override {
            // Enough new components that the phase's list has to grow while it is walked.
            for (int i = 0; i < 64; ++i) GameObject::Create("spawn")->AddComponent<Fragment>();
            Runtime::Current().RaiseApplicationPause(true);
            // Comes after the raise, so the pauser is still enabled when its own pause is
            // delivered and heard ends at 1.
            SetEnabled(false);
        }
        void OnApplicationPause(bool paused) override {
            if (paused) ++*heard;
        }
    };
    engine::testing::World world;
    int heard = 0;
    GameObject::Create("pauser")->AddComponent<Pauser>()->heard = &heard;
    Fragment* after = GameObject::Create("after")->AddComponent<Fragment>();
    world.Frame();
    EXPECT_EQ(heard, 1);
    // This component was made after the pauser, so its turn comes after the list has grown: 0
    // would mean it was skipped, 2 that it was visited twice.
    EXPECT_EQ(after->updates, 1);
}
