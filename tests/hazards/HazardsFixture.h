#pragma once
// Shared set-up of the hazard tests: a fresh world with the hazard templates, a stand-in frog
// and lives manager recording what the hazards do to them, and a few small objects.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/templates/HazardTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "src/foundation/AudioManager.h"
#include "src/hazards/DroppedCollectible.h"
#include "src/hazards/HazardFrog.h"
#include "src/hazards/HazardLives.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/playfield/PlayfieldObjectives.h"

namespace hazards_test {

using engine::GameObject;
using engine::Vector3;

struct FakeFrog : engine::Component, HazardFrog {
    engine::Event<Vector3> onJump;
    engine::Event<> onTrampoline;
    bool blockMove = false;
    engine::Ref<engine::Collider> collider;
    engine::Ref<GameObject> trail;
    engine::Ref<engine::Animator> model;
    int trampolineRaises = 0;

    void Awake() override {
        onTrampoline.Subscribe(this, [this] { ++trampolineRaises; });
    }
    engine::Transform& FrogTransform() override { return transform(); }
    engine::Event<Vector3>& JumpEvent() override { return onJump; }
    engine::Event<>& TrampolineEvent() override { return onTrampoline; }
    void SetBlockMove(bool value) override { blockMove = value; }
    engine::Collider* FrogCollider() override { return collider.Get(); }
    GameObject* TrampolineTrail() override { return trail.Get(); }
    engine::Animator* FrogAnimator() override { return model.Get(); }

    // A completed hop: the frog stands at `to` and tells its listeners.
    void Hop(Vector3 to) {
        transform().SetPosition(to);
        onJump.Raise(to);
    }
};

struct FakeLives : engine::Component, HazardLives {
    std::vector<int> damage;
    std::vector<int> gameOver;
    bool stared = false;
    engine::Event<> onRespawn;

    engine::Routine DoDamage(int code) override {
        damage.push_back(code);
        co_return;
    }
    engine::Routine GameOver(int code) override {
        gameOver.push_back(code);
        co_return;
    }
    void SetStared(bool value) override { stared = value; }
    engine::Event<>& RespawnEvent() override { return onRespawn; }
};

struct FakeObjectives : engine::Component, PlayfieldObjectives {
    const engine::Template* item = nullptr;
    int asks = 0;
    void StartGenerateObjectives(int) override {}
    const engine::Template* GetItemForSpawning(RiverPlatform::PlatformType type) override {
        ++asks;
        EXPECT_EQ(type, RiverPlatform::PlatformType::Static);
        return item;
    }
    const engine::Template* GetSpecificItemForSpawning(int) override { return nullptr; }
    const engine::Template* GetStar() override { return nullptr; }
};

struct FakeItem : engine::Component, DroppedCollectible {
    engine::Ref<engine::Animator> animator;
    engine::Animator* CollectibleAnimator() override { return animator.Get(); }
};

inline engine::BoxCollider* Box(GameObject* go, Vector3 size, Vector3 center, bool trigger) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetIsTrigger(trigger);
    return box;
}

// A collectible as the game builds them: a trigger on its layer at its origin.
inline GameObject* MakeCollectible(int layer, Vector3 at, const std::string& name = "Item") {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(at);
    Box(go, {0.5f, 0.5f, 0.5f}, {}, true);
    return go;
}

// An obstacle of a ground lane, reaching from below the lane up to y 1.
inline GameObject* MakeObstacle(Vector3 at) {
    GameObject* go = GameObject::Create("Rock");
    go->SetLayer(PhysicsLayers::BlockerLayer);
    go->transform().SetPosition(at);
    Box(go, {1, 1.5f, 0.9f}, {0, 0.25f, 0}, false);
    return go;
}

class HazardTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        Fresh();
    }
    void TearDown() override { engine::Log::SetQuiet(false); }

    // A new world with the templates registered; the tables of cases start each row on one.
    void Fresh() {
        worldHolder.reset();
        worldHolder = std::make_unique<engine::testing::World>();
        log.Clear();
        RegisterHazardTemplates();
        engine::Templates::Register("TestItem", [] {
            GameObject* go = MakeCollectible(PhysicsLayers::MatchItemLayer, {}, "TestItem");
            auto* item = go->AddComponent<FakeItem>();
            item->animator = go->AddComponent<engine::Animator>();
            return go;
        });
    }

    // The frog on FrogLayer with its trigger (y -0.3 to 1.2 about its origin), a model and a trail.
    FakeFrog* MakeFrog(Vector3 at) {
        GameObject* go = GameObject::Create("Frog");
        go->SetLayer(PhysicsLayers::FrogLayer);
        go->transform().SetPosition(at);
        auto* box = Box(go, {0.5f, 1.5f, 0.5f}, {0, 0.45f, 0}, true);
        GameObject* model = GameObject::Create("Model");
        model->transform().SetParent(&go->transform(), false);
        GameObject* trail = GameObject::Create("Trail");
        trail->transform().SetParent(&go->transform(), false);
        trail->SetActive(false);
        auto* frog = go->AddComponent<FakeFrog>();
        frog->collider = box;
        frog->model = model->AddComponent<engine::Animator>();
        frog->trail = trail;
        return frog;
    }
    FakeLives* MakeLives() { return GameObject::Create("Lives")->AddComponent<FakeLives>(); }

    // An audio manager whose effect i is the clip "fx<i>"; it starts with the next frame.
    void MakeAudio() {
        clips.clear();
        auto* audio = GameObject::Create("Audio")->AddComponent<AudioManager>();
        for (int i = 0; i < 16; ++i) {
            clips.push_back(std::make_unique<engine::AudioClip>("fx" + std::to_string(i), 10.0f));
            audio->fxClips.push_back(clips.back().get());
        }
    }
    // The effects played so far, by clip name.
    static std::vector<std::string> PlayedFx() {
        std::vector<std::string> names;
        AudioManager* audio = AudioManager::Instance.Get();
        if (!audio) return names;
        for (engine::AudioSource* source : audio->gameObject().GetComponents<engine::AudioSource>())
            for (const auto& shot : source->oneShots()) names.push_back(shot.clip->name());
        return names;
    }

    template <class T>
    T* Spawn(const std::string& templateName, Vector3 at, engine::Transform* parent = nullptr) {
        GameObject* go = engine::Instantiate(engine::Templates::Get(templateName), parent);
        go->transform().SetLocalPosition(at);
        return go->GetComponent<T>();
    }

    // Steps frames until `done` holds; the game time it took, or -1 past `maxSeconds`.
    float StepUntil(const std::function<bool()>& done, float maxSeconds) {
        const float start = engine::Time::time();
        while (!done()) {
            if (engine::Time::time() - start > maxSeconds) return -1;
            W().Frame();
        }
        return engine::Time::time() - start;
    }

    // Reads a trigger and clears it, so the next setting can be seen.
    static bool Took(engine::Animator* animator, const std::string& trigger) {
        const bool set = animator->GetBool(trigger);
        animator->ResetTrigger(trigger);
        return set;
    }

    engine::testing::World& W() { return *worldHolder; }

    std::unique_ptr<engine::testing::World> worldHolder;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    engine::LogCapture log;
};

}  // namespace hazards_test
