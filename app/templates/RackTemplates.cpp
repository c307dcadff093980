#include "app/templates/RackTemplates.h"

#include <string>

#include "app/templates/ItemLooks.h"
#include "app/templates/TemplateParts.h"

#include "engine/anim/Animator.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/rack/AdaptiveDifficulity.h"
#include "src/rack/CollectibleObj.h"
#include "src/rack/LifeItem.h"
#include "src/rack/Match3Manager.h"
#include "src/rack/ObjectivesManager.h"
#include "src/rack/RackContent.h"
#include "src/rack/Slot.h"
#include "src/rack/Timer.h"
#include "src/ui/HapticsSettings.h"

using engine::GameObject;
using engine::Vector3;

namespace {

const char* const ItemTypes[] = {"Apple", "Pear", "Cherry", "Grape", "Lemon", "Plum"};

using TemplateParts::Child;
using TemplateParts::Preset;

// Root (CollectibleObj, trigger) / Model / Rig (the animator the rack and the pick-up drive) /
// Mesh / [Outline, Body (the mesh renderer whose shadows go off at pick-up)].
CollectibleObj* MakeCollectible(const std::string& name, int layer) {
    GameObject* root = Child(nullptr, name);
    root->SetLayer(layer);
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetSize({0.6f, 0.6f, 0.6f});
    box->SetCenter({0, 0.3f, 0});
    box->SetIsTrigger(true);
    auto* item = root->AddComponent<CollectibleObj>();
    GameObject* rig = Child(Child(root, "Model"), "Rig");
    item->animator = rig->AddComponent<engine::Animator>();
    GameObject* mesh = Child(rig, "Mesh");
    Child(mesh, "Outline")->AddComponent<engine::MeshRenderer>()->shadowCastingMode = engine::ShadowCastingMode::Off;
    Child(mesh, "Body")->AddComponent<engine::MeshRenderer>();
    return item;
}

// A slot: its animator on the slot object, the item parent just above it.
Slot* MakeSlot(GameObject* parent, const std::string& name, float x) {
    GameObject* go = Child(parent, name, {x, 0, 0});
    auto* slot = go->AddComponent<Slot>();
    slot->slotAnimator = go->AddComponent<engine::Animator>();
    slot->itemParent = &Child(go, "ItemParent", {0, 0.2f, 0})->transform();
    return slot;
}

GameObject* MakeRack() {
    GameObject* root = Child(nullptr, "MatchRack");
    GameObject* slots = Child(root, "Slots");
    for (int i = 0; i < 8; ++i) MakeSlot(slots, "Slot" + std::to_string(i), -3.5f + static_cast<float>(i));
    // The eighth slot waits for the extra-slot power-up.
    slots->transform().GetChild(7)->gameObject().SetActive(false);
    GameObject* warning = Child(root, "RackWarning");
    warning->SetActive(false);
    GameObject* flash = Child(root, "RackFlashWarning");
    flash->SetActive(false);
    GameObject* magnet = Child(root, "Magnet", {0, 2, 0});
    for (int i = 0; i < 3; ++i) MakeSlot(magnet, "MagnetSlot" + std::to_string(i), -1.0f + static_cast<float>(i));

    auto* rack = root->AddComponent<Match3Manager>();
    rack->matchConfig = &RackContent::LoadMatchConfig("MatchConfig");
    rack->slotsParent = &slots->transform();
    rack->rackWarning = warning;
    rack->rackFlashWarning = flash;
    rack->magnet = magnet;
    rack->mergerParent = &Child(root, "Merger", {0, 0.8f, 0})->transform();
    rack->mergeParticle = engine::TemplateRef("MergeParticle");
    rack->mergeHaptic = Preset("Success");
    rack->warningHaptic = Preset("Rumble");
    rack->spinAnimDelay = 0.25f;
    rack->moveTimeForItemTranslate = 0.4f;
    rack->jumpHeightForItemTranslate = 1.5f;
    rack->easeForItemTranslate = engine::Ease::OutQuad;
    rack->floatUpTime = 0.3f;
    rack->mergeJoinTime = 0.15f;
    rack->joinEase = engine::Ease::InBack;
    rack->punchScaleEase = engine::Ease::OutQuad;
    rack->magnetMoveToSlotTime = 0.5f;
    rack->magnetMoveToSlotEase = engine::Ease::OutQuad;
    rack->magnetMergeJoinTime = 0.2f;
    rack->magnetJoinEase = engine::Ease::InBack;
    return root;
}

GameObject* MakeLevelGoal() {
    GameObject* root = Child(nullptr, "LevelGoal");
    GameObject* bar = Child(root, "ObjectivesBar");
    GameObject* top = Child(root, "TopHud");
    GameObject* bottom = Child(root, "BottomHud");
    auto* goal = root->AddComponent<ObjectivesManager>();
    goal->objectivesBarAnimator = bar->AddComponent<engine::Animator>();
    goal->topAnimator = top->AddComponent<engine::Animator>();
    goal->botAnimator = bottom->AddComponent<engine::Animator>();
    goal->fillBar = Child(bar, "Fill")->AddComponent<engine::Image>();
    goal->fillBar->type = engine::Image::Type::Filled;
    goal->currentMatchesTxt = Child(bar, "Count")->AddComponent<engine::Text>();
    goal->quantity = Child(bar, "Goal")->AddComponent<engine::Text>();
    goal->startButton = Child(root, "StartButton")->AddComponent<engine::Button>();
    goal->hapticsSettings = Preset("Tap");
    goal->objectivesParent = Child(root, "Objectives");
    goal->introObjectivesParent = Child(root, "IntroObjectives");
    goal->objectiveTemplate = engine::TemplateRef("ObjectiveCard");
    goal->winRotationTime = 0.4f;
    goal->winRotationEase = engine::Ease::OutBack;
    // Losses on a level per removed item type: early levels forgive more.
    auto* adaptive = root->AddComponent<AdaptiveDifficulity>();
    adaptive->adaptiveRanges = {{10, 3}, {30, 2}, {1000000, 2}};
    return root;
}

GameObject* MakeCountdown() {
    GameObject* root = Child(nullptr, "Countdown");
    auto* timer = root->AddComponent<Timer>();
    timer->animator = root->AddComponent<engine::Animator>();
    timer->timeText = Child(root, "Time")->AddComponent<engine::Text>();
    timer->fillImage = Child(root, "Fill")->AddComponent<engine::Image>();
    timer->fillImage->type = engine::Image::Type::Filled;
    GameObject* warning = Child(root, "Warning");
    warning->SetActive(false);
    timer->warning = warning;
    return root;
}

GameObject* MakeObjectiveCard() {
    GameObject* root = Child(nullptr, "ObjectiveCard");
    GameObject* face = Child(root, "Face");
    face->AddComponent<engine::Animator>();
    Child(face, "Back")->AddComponent<engine::Image>();
    Child(face, "Icon")->AddComponent<engine::Image>();
    Child(face, "Amount")->AddComponent<engine::Text>();
    return root;
}

}  // namespace

void RegisterRackTemplates() {
    for (const char* type : ItemTypes) {
        const std::string name = std::string("Item_") + type;
        engine::Templates::Register(name, [name, type] {
            CollectibleObj* item = MakeCollectible(name, PhysicsLayers::MatchItemLayer);
            item->matchConfig = &RackContent::LoadType(type);
            ItemLooks::Apply(*item, type);
            return &item->gameObject();
        });
    }
    engine::Templates::Register("Heart", [] {
        CollectibleObj* item = MakeCollectible("Heart", PhysicsLayers::HeartLayer);
        item->delayAfterCollect = 0.5f;
        ItemLooks::Apply(*item, "Heart");
        item->gameObject().AddComponent<LifeItem>();
        return &item->gameObject();
    });
    engine::Templates::Register("Coin", [] {
        CollectibleObj* item = MakeCollectible("Coin", PhysicsLayers::CoinLayer);
        item->delayAfterCollect = 0.5f;
        ItemLooks::Apply(*item, "Coin");
        return &item->gameObject();
    });
    engine::Templates::Register("Star", [] {
        CollectibleObj* item = MakeCollectible("Star", PhysicsLayers::StarLayer);
        item->delayAfterCollect = 0.5f;
        ItemLooks::Apply(*item, "Star");
        return &item->gameObject();
    });
    engine::Templates::Register("MergeParticle", [] {
        GameObject* go = Child(nullptr, "MergeParticle");
        go->AddComponent<engine::ParticleSystem>();
        go->AddComponent<engine::ParticleSystemRenderer>();
        return go;
    });
    engine::Templates::Register("MatchRack", [] { return MakeRack(); });
    engine::Templates::Register("LevelGoal", [] { return MakeLevelGoal(); });
    engine::Templates::Register("Countdown", [] { return MakeCountdown(); });
    engine::Templates::Register("ObjectiveCard", [] { return MakeObjectiveCard(); });
}
