/*
 * Builds the small world that the rack tests share: audio, lives, match types and, on request, a
 * rack with its objectives manager. SetUp creates the parts that are needed everywhere, and
 * MakeRack must run before Pick, Fill, Model or SlotContents, which use the rack it stores. Pick
 * and Fill feed items in through the rack's own coroutine, and the readers turn its state into
 * strings of letters. The fakes at the top record particle requests in place of the real heart and
 * coin displays.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/World.h"
#include "src/foundation/AudioManager.h"
#include "engine/ui/Text.h"
#include "src/player/LivesManager.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/rack/CollectibleObj.h"
#include "src/rack/Match3Manager.h"
#include "src/rack/MatchConfig.h"
#include "src/rack/MatchType.h"
#include "src/rack/ObjectivesManager.h"
#include "src/rack/RackPeers.h"
#include "src/rack/Slot.h"

namespace racktest {

using engine::GameObject;
using engine::Vector3;

// Keeps the position of each heart request, so a test can check both the number and the place.
class FakeHearts : public engine::Component, public RackHearts {
public:
    std::vector<Vector3> hearts;
    // Registers itself as the current receiver at wake, which is how a pick-up finds it.
    void Awake() override { RegisterCurrent(*this); }
    void HeartParticle(Vector3 p) override { hearts.push_back(p); }
};

class FakeCoins : public engine::Component, public RackCoins {
public:
    std::vector<Vector3> coins;
    void Awake() override { RegisterCurrent(*this); }
    void CoinParticle(Vector3 p) override { coins.push_back(p); }
};

// A null parent is allowed and leaves the new object at the root.
inline GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform().SetParent(&parent->transform(), false);
    return go;
}

// A world with an audio manager (15 effect clips) and a lives manager, plus builders of the rack
// and of match items shaped as the templates make them.
class RackWorld : public ::testing::Test {
public:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        // Effects reports positions in this list, and the tests ask for numbers up to 14, so
        // fifteen clips are needed.
        for (int i = 0; i < 15; ++i) clips.push_back(std::make_unique<engine::AudioClip>("fx" + std::to_string(i), 1));
        audio = GameObject::Create("Audio")->AddComponent<AudioManager>();
        for (auto& c : clips) audio->fxClips.push_back(c.get());
        // The lives manager copies its collectibles at wake, so its config goes in first.
        for (const char* name : {"RackTest_Coin", "RackTest_Star", "RackTest_Heart"})
            engine::Templates::Register(name, [name] { return GameObject::Create(name); });
        livesConfig.coinCollectibleTemplate = engine::TemplateRef("RackTest_Coin");
        livesConfig.starCollectibleTemplate = engine::TemplateRef("RackTest_Star");
        livesConfig.lifeColletableTemplate = engine::TemplateRef("RackTest_Heart");
        // The scope holds back the wake of the lives manager until its config and text are
        // assigned; without it the manager would wake inside AddComponent, before either is set.
        engine::Runtime::Current().BeginWakeScope();
        GameObject* livesObject = GameObject::Create("Lives");
        lives = livesObject->AddComponent<LivesManager>();
        lives->livesConfig = &livesConfig;
        lives->debugLifeLose = Child(livesObject, "DebugLifeLose")->AddComponent<engine::Text>();
        engine::Runtime::Current().EndWakeScope();
        // Gives types A to G with the ids 10 to 16.
        for (int i = 0; i < 7; ++i) {
            auto t = std::make_unique<MatchType>();
            t->id = 10 + i;
            t->name = std::string(1, static_cast<char>('A' + i));
            types.push_back(std::move(t));
        }
    }

    // Takes the letters A to G, so 'C' gives index 2. The index is not checked, and other letters
    // read outside the list.
    MatchType* T(char letter) { return types[static_cast<std::size_t>(letter - 'A')].get(); }

    std::string DebugLifeLose() const { return lives->debugLifeLose->text; }
    // Lets the lives manager take another game over.
    void ResetLives() { lives->lost = lives->losing = lives->won = false; }

    // The effect indices played so far.
    std::vector<int> Effects() const {
        std::vector<int> out;
        // Matches played clips to their index by address. The result is ordered by audio source
        // and then by shot, so its last entry is the latest shot of the last source that played
        // one.
        for (auto* s : audio->gameObject().GetComponents<engine::AudioSource>())
            for (auto& shot : s->oneShots())
                for (std::size_t i = 0; i < clips.size(); ++i)
                    if (shot.clip == clips[i].get()) out.push_back(static_cast<int>(i));
        return out;
    }

    // The slots argument sets maxSlots alone; eight slot objects are built whatever it is, so it
    // should not exceed 8. Each call adds another rack and objectives manager, and rack and
    // objectives point to the newest.
    Match3Manager* MakeRack(int slots = 7) {
        matchConfig.maxSlots = slots;
        GameObject* root = GameObject::Create("Rack");
        GameObject* slotsParent = Child(root, "Slots");
        for (int i = 0; i < 8; ++i) {
            GameObject* s = Child(slotsParent, "Slot" + std::to_string(i));
            auto* slot = s->AddComponent<Slot>();
            slot->slotAnimator = s->AddComponent<engine::Animator>();
            slot->itemParent = &Child(s, "Item")->transform();
            s->transform().SetLocalPosition({static_cast<float>(i), 0, 0});
            // Hides the eighth slot, as the shipped rack template does.
            if (i == 7) s->SetActive(false);
        }
        GameObject* warning = Child(root, "Warning");
        warning->SetActive(false);
        GameObject* flash = Child(root, "Flash");
        flash->SetActive(false);
        rack = root->AddComponent<Match3Manager>();
        // The component already exists when its fields are filled in, so they must be complete
        // before the frame at the end of this method, after which the tests use the slot list.
        rack->matchConfig = &matchConfig;
        rack->slotsParent = &slotsParent->transform();
        rack->rackWarning = warning;
        rack->rackFlashWarning = flash;
        rack->mergerParent = &Child(root, "Merger")->transform();
        // The tests' waits are derived from these four values. An item is placed after 0.1 s and
        // finished at 0.1 + 0.1 + 0.2 = 0.4 s; a merge is raised at 0.1 + 0.2 + 0.3 + 0.1 = 0.7 s.
        rack->spinAnimDelay = 0.1f;
        rack->moveTimeForItemTranslate = 0.2f;
        rack->floatUpTime = 0.3f;
        rack->mergeJoinTime = 0.1f;
        objectives = GameObject::Create("Objectives")->AddComponent<ObjectivesManager>();
        objectives->OnMerge.Subscribe([this] { ++merges; });
        world.Frame();
        return rack;
    }

    // Root (CollectibleObj, trigger on the match item layer) / Model / Rig (animator) / Mesh / [Outline, Body].
    CollectibleObj* MakeItem(char letter, Vector3 at = {0, 0, 5}, int layer = PhysicsLayers::MatchItemLayer) {
        // The loss test looks the item up by this name, for example "ItemG".
        GameObject* root = GameObject::Create(std::string("Item") + letter);
        root->SetLayer(layer);
        root->transform().SetPosition(at);
        auto* box = root->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        auto* item = root->AddComponent<CollectibleObj>();
        // Items on other layers get no type, so SlotContents would show them as a dot.
        if (layer == PhysicsLayers::MatchItemLayer) item->matchConfig = T(letter);
        GameObject* rig = Child(Child(root, "Model"), "Rig");
        item->animator = rig->AddComponent<engine::Animator>();
        GameObject* mesh = Child(rig, "Mesh");
        // The order matters: Outline is child 0 and Body, which has the renderer, is child 1,
        // where the shadow lookup is expected to find it.
        Child(mesh, "Outline");
        Child(mesh, "Body")->AddComponent<engine::MeshRenderer>();
        return item;
    }

    // Picks up one item, as the frog's trigger does.
    CollectibleObj* Pick(char letter) {
        CollectibleObj* item = MakeItem(letter);
        // The coroutine runs up to its first wait at once, so a second pick-up in the same frame
        // already finds the rack busy and is queued.
        rack->StartCoroutine(rack->AddObj(engine::Ref<CollectibleObj>(item), false));
        return item;
    }

    // Picks items one after another, letting each settle.
    void Fill(const std::string& letters) {
        for (char c : letters) {
            Pick(c);
            world.Seconds(0.5f);
        }
        world.Seconds(1);
    }

    // The rack model as letters, '.' for an empty slot.
    std::string Model() const {
        std::string out;
        for (const MatchType* t : rack->matchList) out += t ? t->name : ".";
        return out;
    }

    // What each slot holds, read from the slot objects, '.' for none.
    std::string SlotContents() const {
        std::string out;
        for (auto& s : rack->slotList) {
            GameObject* item = s->Item();
            // A slot may be empty or hold an object without the component; both show as a dot.
            const CollectibleObj* c = item ? item->GetComponent<CollectibleObj>() : nullptr;
            out += c && c->matchConfig ? c->matchConfig->name : ".";
        }
        return out;
    }

    // The quiet switch is global, so it is turned off again for tests outside this fixture.
    void TearDown() override { engine::Log::SetQuiet(false); }

    // Declared first, so it exists before the other members and is destroyed after them.
    engine::testing::World world;
    // Owned through pointers, so the addresses handed to the audio manager stay valid even if the
    // vector grows.
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    std::vector<std::unique_ptr<MatchType>> types;
    AudioManager* audio = nullptr;
    // The lives manager keeps a pointer to this config, so it is a member and not a local of
    // SetUp.
    LivesConfig livesConfig;
    LivesManager* lives = nullptr;
    MatchConfig matchConfig;
    Match3Manager* rack = nullptr;
    ObjectivesManager* objectives = nullptr;
    // Counts OnMerge since the rack was made; a test that runs several cases sets it back to 0
    // itself.
    int merges = 0;
};

}  // namespace racktest
