#pragma once
// Shared set-up of the hazard tests: a fresh world with the hazard and frog templates, the real
// frog and lives manager (quick to respawn), and a few small objects.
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
#include "app/templates/PlayerTemplates.h"
#include "engine/ui/Text.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/rack/CollectibleObj.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/playfield/PlayfieldObjectives.h"

namespace hazards_test {

using engine::GameObject;
using engine::Vector3;

struct FakeObjectives : engine::Component, PlayfieldObjectives {
    const engine::Template* item = nullptr;
    int asks = 0;
    void Awake() override { RegisterCurrent(*this); }
    void StartGenerateObjectives(int) override {}
    const engine::Template* GetItemForSpawning(RiverPlatform::PlatformType type) override {
        ++asks;
        EXPECT_EQ(type, RiverPlatform::PlatformType::Static);
        return item;
    }
    const engine::Template* GetSpecificItemForSpawning(int) override { return nullptr; }
    const engine::Template* GetStar() override { return nullptr; }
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
        RegisterPlayerTemplates();
        engine::Templates::Register("TestItem", [] {
            GameObject* go = MakeCollectible(PhysicsLayers::MatchItemLayer, {}, "TestItem");
            go->AddComponent<CollectibleObj>()->animator = go->AddComponent<engine::Animator>();
            return go;
        });
    }

    // The frog as the level has it, resting at `at`; its input stays blocked.
    PlayerHop* MakeFrog(Vector3 at) {
        GameObject* go = engine::Instantiate(engine::Templates::Get("Frog"));
        go->transform().SetPosition(at);
        return go->GetComponent<PlayerHop>();
    }
    // A completed hop: the frog stands at `to` and tells its listeners.
    static void Hop(PlayerHop* frog, Vector3 to) {
        frog->transform().SetPosition(to);
        frog->OnJump.Raise(to);
    }
    // The level's lives manager with a quick death and respawn; it starts with the next frame,
    // taking the frog's position as the respawn point.
    LivesManager* MakeLives() {
        GameObject* go = engine::Instantiate(engine::Templates::Get("LivesManager"));
        lives = go->GetComponent<LivesManager>();
        lives->animationTime = 0.1f;
        lives->respawnDelay = 0.1f;
        lives->debugLifeLose = go->AddComponent<engine::Text>();
        return lives;
    }
    int LivesLost() const { return lives->livesConfig->maxLives - lives->CurrentLives(); }
    // The damage code of the last life lost.
    std::string LastDamage() const { return lives->debugLifeLose->text; }

    // An audio manager whose effect i is the clip "fx<i>"; it starts with the next frame.
    void MakeAudio() {
        clips.clear();
        auto* audio = GameObject::Create("Audio")->AddComponent<AudioManager>();
        for (int i = 0; i < 16; ++i) {
            clips.push_back(std::make_unique<engine::AudioClip>("fx" + std::to_string(i), 10.0f));
            audio->fxClips.push_back(clips.back().get());
        }
    }
    static int Played(const std::string& clip) {
        int n = 0;
        for (const std::string& name : PlayedFx()) n += name == clip;
        return n;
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
    LivesManager* lives = nullptr;
    engine::LogCapture log;
};

}  // namespace hazards_test
