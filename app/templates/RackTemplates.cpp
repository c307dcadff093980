#include "app/templates/RackTemplates.h"

#include <memory>
#include <string>

#include "app/templates/ItemLooks.h"
#include "app/templates/SlotLook.h"
#include "app/templates/TemplateParts.h"
#include "app/templates/UiParts.h"
#include "app/templates/ViewAnchor.h"

#include "engine/anim/Animator.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Assets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/playfield/PlayfieldGeometry.h"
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
    box->SetSize({PlayfieldGeometry::ItemBoxSize, PlayfieldGeometry::ItemBoxSize, PlayfieldGeometry::ItemBoxSize});
    box->SetCenter({0, PlayfieldGeometry::ItemBoxCentreY, 0});
    box->SetIsTrigger(true);
    auto* item = root->AddComponent<CollectibleObj>();
    GameObject* rig = Child(Child(root, "Model"), "Rig");
    item->animator = rig->AddComponent<engine::Animator>();
    GameObject* mesh = Child(rig, "Mesh");
    Child(mesh, "Outline")->AddComponent<engine::MeshRenderer>()->shadowCastingMode = engine::ShadowCastingMode::Off;
    Child(mesh, "Body")->AddComponent<engine::MeshRenderer>();
    return item;
}

// The rack's own geometry, in slot units: slot k of seven stands at x = k - 3, the eighth at 4.
constexpr int RackSlots = 7;
constexpr float SlotSpacing = 1;
constexpr float RackWidth = RackSlots * SlotSpacing + 0.6f;
constexpr float RackHeight = 1.3f;
// The eighth slot widens the rack by a slot: it shrinks by 7/8 and moves half a slot left, so
// the eight slots fill the width the seven did.
constexpr float ExtraSlotScale = static_cast<float>(RackSlots) / (RackSlots + 1);
constexpr float ExtraSlotX = -0.5f * SlotSpacing * ExtraSlotScale;

engine::Material* RackMaterial(const std::string& name, engine::Color color) {
    if (auto* found = engine::Assets::Find<engine::Material>(name)) return found;
    auto material = std::make_unique<engine::Material>(name);
    material->SetColor(color);
    return &engine::Assets::Register(name, std::move(material));
}

// A flat plate facing the camera, standing at `at` (behind the rack's plane for positive z).
engine::MeshRenderer* Plate(GameObject* parent, const std::string& name, Vector3 at, float width, float height,
                            engine::Material* material) {
    GameObject* go = Child(parent, name, at);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetShape(engine::Shape::Box({0, 0, 0}, {width, height, 0.05f}));
    renderer->SetSharedMaterial(material);
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    return renderer;
}

// A slot: its animator on the slot object, its plate behind, the item parent where an item (a
// little larger than in the field) stands centred on the plate.
constexpr float RackItemScale = 1.35f;

Slot* MakeSlot(GameObject* parent, const std::string& name, float x) {
    GameObject* go = Child(parent, name, {x, 0, 0});
    auto* slot = go->AddComponent<Slot>();
    slot->slotAnimator = go->AddComponent<engine::Animator>();
    constexpr float itemDepth = -0.1f;
    const float itemDrop = ItemLooks::BodyHeight * RackItemScale;
    GameObject* itemParent = Child(go, "ItemParent", {0, -itemDrop, itemDepth});
    itemParent->transform().SetLocalScale({RackItemScale, RackItemScale, RackItemScale});
    slot->itemParent = &itemParent->transform();
    auto* look = go->AddComponent<SlotLook>();
    look->slot = slot;
    look->itemDepth = itemDepth;
    look->itemDrop = itemDrop;
    look->plate = Plate(go, "Plate", {0, 0, 0.35f}, 0.88f * SlotSpacing, 0.88f * SlotSpacing,
                        RackMaterial("RackSlot", look->normal));
    return slot;
}

RackParts MakeRack() {
    GameObject* root = Child(nullptr, "MatchRack");
    auto* frame = root->AddComponent<RackFrame>();
    // Each plate reaches this far past the outer slots' centres, with seven slots or eight.
    auto framed = [frame](engine::MeshRenderer* plate, float width) {
        frame->plates.push_back({&plate->transform(), width - (RackSlots - 1) * SlotSpacing, width});
    };
    engine::MeshRenderer* back =
        Plate(root, "Back", {0, 0, 0.45f}, RackWidth, RackHeight, RackMaterial("RackBack", {0.25f, 0.17f, 0.1f, 1}));
    framed(back, RackWidth);
    GameObject* slots = Child(root, "Slots");
    frame->slots = &slots->transform();
    for (int i = 0; i < 8; ++i)
        MakeSlot(slots, "Slot" + std::to_string(i), (static_cast<float>(i) - (RackSlots - 1) / 2.0f) * SlotSpacing);
    // The eighth slot waits for the extra-slot power-up.
    slots->transform().GetChild(7)->gameObject().SetActive(false);
    // One slot left: a red frame around the rack, and its flash a moment longer.
    GameObject* warning = Child(root, "RackWarning");
    framed(Plate(warning, "Frame", {0, 0, 0.5f}, RackWidth + 0.35f, RackHeight + 0.35f,
                 RackMaterial("RackWarning", {0.95f, 0.2f, 0.15f, 1})),
           RackWidth + 0.35f);
    warning->SetActive(false);
    GameObject* flash = Child(root, "RackFlashWarning");
    framed(Plate(flash, "Flash", {0, RackHeight / 2 + 0.2f, 0.5f}, RackWidth, 0.15f,
                 RackMaterial("RackFlash", {1, 0.85f, 0.2f, 1})),
           RackWidth);
    flash->SetActive(false);
    GameObject* magnet = Child(root, "Magnet", {0, 1.6f, 0});
    for (int i = 0; i < 3; ++i) MakeSlot(magnet, "MagnetSlot" + std::to_string(i), -1.0f + static_cast<float>(i));
    for (engine::Transform* t : magnet->transform().Children())
        if (auto* look = t->gameObject().GetComponent<SlotLook>()) look->plate->SetEnabled(false);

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
    rack->extraSlotRackScale = ExtraSlotScale;
    rack->extraSlotRackX = ExtraSlotX;
    return {root, back};
}

// The rack's holder on the camera: keeps the rack at the bottom of the view, whatever the field of
// view and the screen's shape.
GameObject* MakeRackAnchor() {
    GameObject* root = Child(nullptr, "RackAnchor");
    auto* anchor = root->AddComponent<ViewAnchor>();
    anchor->distance = 2;
    anchor->contentWidth = RackWidth + 0.4f;
    anchor->contentHeight = RackHeight;
    anchor->widthShare = 0.96f;
    anchor->bottomMargin = 0.025f;
    return root;
}

// The goal bar: "done/needed" over a bar that fills from the left. The scene puts it on the HUD
// canvas, under the level's number.
GoalParts MakeLevelGoal() {
    GameObject* root = Child(nullptr, "LevelGoal");
    GameObject* bar = UiParts::Rect(root, "ObjectivesBar", {0.5f, 1}, {0, -190}, {480, 64});
    bar->AddComponent<engine::Image>()->color = {0.12f, 0.12f, 0.16f, 0.9f};
    GameObject* top = Child(root, "TopHud");
    GameObject* bottom = Child(root, "BottomHud");
    auto* goal = root->AddComponent<ObjectivesManager>();
    goal->objectivesBarAnimator = bar->AddComponent<engine::Animator>();
    goal->topAnimator = top->AddComponent<engine::Animator>();
    goal->botAnimator = bottom->AddComponent<engine::Animator>();
    GameObject* fill = UiParts::Rect(bar, "Fill", {0.5f, 0.5f}, {0, 0}, {468, 52});
    goal->fillBar = fill->AddComponent<engine::Image>();
    goal->fillBar->type = engine::Image::Type::Filled;
    goal->fillBar->fillMethod = engine::Image::FillMethod::Horizontal;
    goal->fillBar->color = {0.35f, 0.8f, 0.3f, 1};
    goal->fillBar->SetFillAmount(0);
    goal->currentMatchesTxt = UiParts::Text(bar, "Count", "0/0", {0.5f, 0.5f}, {0, 0}, {460, 60}, 44);
    // The goal alone, as a small badge at the bar's right end.
    goal->quantity = UiParts::Text(bar, "Goal", "0", {1, 0.5f}, {50, 0}, {90, 60}, 34);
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
    return {root, goal, bar};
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
    // A short golden burst where three items merged; it plays once, so it never lingers by the rack.
    engine::Templates::Register("MergeParticle", [] {
        GameObject* go = Child(nullptr, "MergeParticle");
        auto* burst = go->AddComponent<engine::ParticleSystem>();
        burst->loop = false;
        burst->duration = 0.45f;
        burst->startColor = {1.0f, 0.86f, 0.3f, 0.9f};
        go->AddComponent<engine::ParticleSystemRenderer>()->SetShape(engine::Shape::Sphere({0, 0, 0}, 0.8f));
        return go;
    });
    engine::Templates::Register("MatchRack", [] { return MakeRack().root; });
    engine::Templates::Register("RackAnchor", [] { return MakeRackAnchor(); });
    engine::Templates::Register("LevelGoal", [] { return MakeLevelGoal().root; });
    engine::Templates::Register("Countdown", [] { return MakeCountdown(); });
    engine::Templates::Register("ObjectiveCard", [] { return MakeObjectiveCard(); });
}

RackParts InstantiateRack(engine::Transform* parent) {
    return TemplateParts::InstantiateParts("MatchRack", MakeRack, parent);
}

GoalParts InstantiateGoal() { return TemplateParts::InstantiateParts("LevelGoal", MakeLevelGoal); }
