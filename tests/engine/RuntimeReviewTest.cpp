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
    Ref<Component> part;
    void OnDestroy() override {
        if (spawned) Destroy(spawned.Get());
        if (part) Destroy(part.Get());
    }
};
struct Part : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

}  // namespace

TEST(RuntimeReview, DestroyAskedForWhileASceneUnloadsDoesNotOutliveTheObject) {
    engine::testing::World world;
    SceneManager::RegisterScene("Level", 0, [] {
        Spawner* s = GameObject::Create("manager")->AddComponent<Spawner>();
        s->spawned = GameObject::Create("spawned");
        s->part = GameObject::Create("holder")->AddComponent<Part>();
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

TEST(RuntimeReview, WhatAnUnloadingSceneSpawnsGoesWithTheScene) {
    for (auto when : {LeavesAPuff::When::Disable, LeavesAPuff::When::Destroy}) {
        engine::testing::World world;
        SceneManager::RegisterScene("Level", 0, [when] {
            GameObject::Create("enemy")->AddComponent<LeavesAPuff>()->when = when;
        });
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
