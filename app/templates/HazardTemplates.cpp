#include "app/templates/HazardTemplates.h"

#include <string>

#include "app/templates/Looks.h"
#include "app/templates/SurfaceLook.h"
#include "app/templates/TemplateParts.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "src/hazards/Bird.h"
#include "src/hazards/Crab.h"
#include "src/hazards/CrabAttackEvent.h"
#include "src/hazards/GameOverCollider.h"
#include "src/hazards/Shark.h"
#include "src/hazards/SharkBiteAnimationEvent.h"
#include "src/hazards/SharkLookAt.h"
#include "src/hazards/Train.h"
#include "src/hazards/Trampoline.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/playfield/PlayfieldGeometry.h"
#include "src/ui/HapticsSettings.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::Shape;
using engine::Vector3;

namespace {

// Ours to choose: the trampolines' layer, so birds can leave their cells alone.
constexpr int TrampolineLayer = 18;

int Bit(int layer) { return 1 << layer; }

using TemplateParts::Child;
using TemplateParts::Preset;
using TemplateParts::Trigger;

// The reach trigger covers about a cell either side along the lane at the frog's height; the
// sight ray sees the frog and the lane's obstacles, which hide it.
GameObject* MakeCrab() {
    GameObject* root = Child(nullptr, "Crab");
    auto* crab = root->AddComponent<Crab>();
    Trigger(root, {0.8f, 1, 2.4f}, {0, 0, 0});
    crab->moveSpeed = 1.5f;
    crab->attackSpeed = 0.8f;
    crab->wakeSpeed = 0.5f;
    crab->sleepSpeed = 0.5f;
    crab->stopObstacles = Bit(PhysicsLayers::FrogLayer) | Bit(PhysicsLayers::BlockerLayer);
    GameObject* model = Child(root, "Model");
    crab->animator = model->AddComponent<engine::Animator>();
    model->AddComponent<CrabAttackEvent>()->crab = crab;
    Looks::Add(model,
               {Shape::Sphere({0, 0.15f, 0}, {0.55f, 0.28f, 0.6f}), Shape::Sphere({-0.32f, 0.18f, 0.3f}, {0.22f, 0.18f, 0.26f}),
                Shape::Sphere({-0.32f, 0.18f, -0.3f}, {0.22f, 0.18f, 0.26f}),
                Shape::Sphere({-0.2f, 0.36f, 0.1f}, 0.09f, 1), Shape::Sphere({-0.2f, 0.36f, -0.1f}, 0.09f, 1)},
               {"Crab", "Eye"});
    return root;
}

// Both triggers start off; the cycle switches them on once the shark is up. The bite reaches
// the neighbouring cells only, and the sight is a sphere so its turning does not change it.
GameObject* MakeShark() {
    GameObject* root = Child(nullptr, "Shark");
    auto* shark = root->AddComponent<Shark>();
    BoxCollider* bite = Trigger(root, {0.8f, 1, 2.8f}, {0, 0, 0});
    bite->SetEnabled(false);
    shark->collider = bite;
    shark->biteDelay = 1;

    GameObject* head = Child(root, "Head");
    auto* look = head->AddComponent<SharkLookAt>();
    auto* sight = head->AddComponent<engine::SphereCollider>();
    sight->SetRadius(2.5f);
    sight->SetIsTrigger(true);
    sight->SetEnabled(false);
    look->collider = sight;
    shark->sharkLookAt = look;

    GameObject* model = Child(head, "Model");
    auto* animator = model->AddComponent<engine::Animator>();
    shark->animator = animator;
    look->animator = animator;
    model->AddComponent<SharkBiteAnimationEvent>()->shark = shark;
    // A fin and a back above the water while the bite is on, under it otherwise.
    Looks::Add(model,
               {Shape::Sphere({0, -0.3f, 0}, {0.55f, 0.3f, 1.3f}), Shape::Cone({0, 0.05f, -0.1f}, {0.08f, 0.55f, 0.45f}),
                Shape::Box({0, -0.22f, 0.45f}, {0.3f, 0.04f, 0.2f}, 1)},
               {"Shark", "SharkMouth"});
    model->transform().SetLocalPosition({0, -1.2f, 0});
    auto* surface = root->AddComponent<SurfaceLook>();
    surface->whileUp = bite;
    surface->model = &model->transform();
    surface->upHeight = 0;
    surface->downHeight = -1.2f;
    return root;
}

// The lane runs it 0.42 above the lane; its trigger reaches down to the resting frog and the
// collectibles of its lane.
GameObject* MakeTrain() {
    GameObject* root = Child(nullptr, "Train");
    auto* train = root->AddComponent<Train>();
    train->trainCollider = Trigger(root, {0.9f, 1.6f, 4}, {0, -0.2f, 0});
    // Carriages on wheels, the engine at the front (+z); it runs 0.42 above the lane.
    Looks::Add(Child(root, "Look"),
               {Shape::Box({0, 0.05f, -0.2f}, {0.8f, 0.7f, 3.4f}), Shape::Box({0, 0.25f, 1.65f}, {0.8f, 1.1f, 0.6f}),
                Shape::Box({0, 0.5f, 1.66f}, {0.82f, 0.3f, 0.4f}, 1), Shape::Box({0, 0.45f, -0.2f}, {0.7f, 0.1f, 3.3f}, 2),
                Shape::Cylinder({0, -0.32f, 1.4f}, {0.84f, 0.2f, 0.2f}, Shape::Axis::X, 3),
                Shape::Cylinder({0, -0.32f, 0.2f}, {0.84f, 0.2f, 0.2f}, Shape::Axis::X, 3),
                Shape::Cylinder({0, -0.32f, -1.4f}, {0.84f, 0.2f, 0.2f}, Shape::Axis::X, 3)},
               {"Train", "TrainWindow", "TrainRoof", "Wheel"});
    return root;
}

GameObject* MakeTrampoline() {
    GameObject* root = Child(nullptr, "Trampoline");
    root->SetLayer(TrampolineLayer);
    auto* trampoline = root->AddComponent<Trampoline>();
    Trigger(root, {0.6f, 0.6f, 0.6f}, {0, 0, 0});
    trampoline->height = 3;
    trampoline->jumpDuration = 1;
    trampoline->jumpEase = engine::Ease::Linear;
    trampoline->hapticsSettings = Preset("Heavy");
    trampoline->animator = root->AddComponent<engine::Animator>();
    Looks::Add(Child(root, "Look"),
               {Shape::Cylinder({0, 0.08f, 0}, {0.7f, 0.16f, 0.7f}), Shape::Cylinder({0, 0.17f, 0}, {0.56f, 0.03f, 0.56f}, Shape::Axis::Y, 1)},
               {"Trampoline", "TrampolineTop"});
    return root;
}

// No drop onto obstacles, collectibles or trampolines.
GameObject* MakeBird() {
    GameObject* root = Child(nullptr, "Bird");
    auto* bird = root->AddComponent<Bird>();
    bird->birdSpeed = 5;
    bird->layerMask = Bit(PhysicsLayers::BlockerLayer) | Bit(PhysicsLayers::HeartLayer) |
                      Bit(PhysicsLayers::MatchItemLayer) | Bit(PhysicsLayers::CoinLayer) |
                      Bit(PhysicsLayers::StarLayer) | Bit(TrampolineLayer);
    bird->fallDuration = 0.5f;
    bird->itemFallEase = engine::Ease::InQuad;
    GameObject* model = Child(root, "Model");
    model->AddComponent<engine::Animator>();
    Looks::Add(model,
               {Shape::Sphere({0, 0, 0}, {0.4f, 0.35f, 0.55f}), Shape::Box({0, 0.05f, 0}, {1.1f, 0.05f, 0.3f}, 1),
                Shape::Cone({0, 0, 0.36f}, {0.12f, 0.12f, 0.2f}, Shape::Axis::Z, 2)},
               {"Bird", "BirdWing", "Beak"});
    return root;
}

GameObject* MakeKillVolume() {
    GameObject* root = Child(nullptr, "KillVolume");
    auto* volume = root->AddComponent<GameOverCollider>();
    volume->collider = Trigger(root, {1, PlayfieldGeometry::KillVolumeHeight, 1}, {0, 0, 0});
    return root;
}

}  // namespace

void RegisterHazardTemplates() {
    using engine::Templates;
    Templates::Register("Crab", [] { return MakeCrab(); });
    Templates::Register("Shark", [] { return MakeShark(); });
    Templates::Register("Train", [] { return MakeTrain(); });
    Templates::Register("Trampoline", [] { return MakeTrampoline(); });
    Templates::Register("Bird", [] { return MakeBird(); });
    Templates::Register("KillVolume", [] { return MakeKillVolume(); });
}
