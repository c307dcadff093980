#include "app/templates/PlayerTemplates.h"

#include <memory>
#include <string>

#include "app/templates/Looks.h"
#include "app/templates/TemplateParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/store/Assets.h"
#include "src/player/FrogDeathLook.h"
#include "src/player/LivesConfig.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/player/StarPower.h"
#include "src/playfield/CameraManager.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/playfield/PlayfieldGeometry.h"
#include "src/rack/PlayerCollider.h"
#include "src/ui/HapticsSettings.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::Vector3;

namespace {

using TemplateParts::Child;
using TemplateParts::InactiveChild;
using TemplateParts::Preset;

// The frog's materials are shared assets from content; the glow's brightness starts at 0.
engine::Material* FrogMaterial(const std::string& name, bool glow) {
    engine::Material* material = Looks::Material(name);
    if (glow && !material->HasProperty("_power")) material->SetFloat("_power", 0);
    return material;
}

GameObject* MakeFrog() {
    GameObject* root = Child(nullptr, "Frog");
    root->SetLayer(PhysicsLayers::FrogLayer);
    auto* trigger = root->AddComponent<BoxCollider>();
    {
        using namespace PlayfieldGeometry;
        trigger->SetSize({FrogTriggerWidth, FrogTriggerHeight, FrogTriggerWidth});
        trigger->SetCenter({0, FrogTriggerCentreY, 0});
    }
    trigger->SetIsTrigger(true);

    GameObject* model = Child(root, "Model");
    // Facing forward, across the lanes, as after a forward hop.
    model->transform().SetLocalEulerAngles({0, 90, 0});
    auto* animator = model->AddComponent<engine::Animator>();
    auto* mesh = model->AddComponent<engine::SkinnedMeshRenderer>();
    auto* outline = model->AddComponent<engine::Outline>();
    outline->SetEnabled(false);

    auto* hop = root->AddComponent<PlayerHop>();
    hop->raycastLayers = (1 << PhysicsLayers::BlockerLayer) | (1 << PhysicsLayers::PlatformTileLayer) |
                         (1 << PhysicsLayers::GroundLaneLayer);
    hop->frogAnimator = animator;
    hop->playerCollider = trigger;
    hop->trampolineTrail = InactiveChild(root, "TrampolineTrail");
    // Puffs left behind and under the frog while it flies.
    Looks::Add(hop->trampolineTrail.Get(),
               {engine::Shape::Sphere({0, 0.05f, -0.4f}, 0.3f), engine::Shape::Sphere({0, -0.15f, -0.8f}, 0.22f),
                engine::Shape::Sphere({0, -0.3f, -1.15f}, 0.15f)},
               {"TrampolineTrail"});
    // Routes every collectible the trigger touches to the rack, the counters or star power.
    root->AddComponent<PlayerCollider>()->hapticsSettings = Preset("Tap");

    auto* star = root->AddComponent<StarPower>();
    // Star power writes these, so each frog gets its own copies of the shared assets.
    star->normal1 = mesh->OwnInstance(*FrogMaterial("FrogBody", false));
    star->normal2 = mesh->OwnInstance(*FrogMaterial("FrogBelly", false));
    star->glow1 = mesh->OwnInstance(*FrogMaterial("FrogGlowBody", true));
    star->glow2 = mesh->OwnInstance(*FrogMaterial("FrogGlowBelly", false));
    // Slot 0 the body, slot 1 the belly (the two materials star power swaps), slot 2 the eyes.
    mesh->SetSharedMaterials({star->normal1, star->normal2, Looks::Material("FrogEye")});
    // Nose toward local +z; feet on the ground the frog rests above.
    const float feet = -PlayerHop::RestHeight;
    using engine::Shape;
    mesh->shapes = {Shape::Box({0, feet + 0.2f, -0.03f}, {0.5f, 0.34f, 0.56f}),
                    Shape::Box({0, feet + 0.12f, 0.1f}, {0.42f, 0.2f, 0.4f}, 1),
                    Shape::Box({0.27f, feet + 0.07f, -0.12f}, {0.12f, 0.14f, 0.34f}),
                    Shape::Box({-0.27f, feet + 0.07f, -0.12f}, {0.12f, 0.14f, 0.34f}),
                    Shape::Sphere({0.14f, feet + 0.4f, 0.15f}, 0.16f),
                    Shape::Sphere({-0.14f, feet + 0.4f, 0.15f}, 0.16f),
                    Shape::Sphere({0.15f, feet + 0.42f, 0.21f}, 0.08f, 2),
                    Shape::Sphere({-0.15f, feet + 0.42f, 0.21f}, 0.08f, 2)};
    star->frogMeshRenderer = mesh;
    // Dead: on its back, pale belly up, legs in the air, greyed; it turns with the model.
    GameObject* dead = InactiveChild(model, "DeadLook");
    Looks::Add(
        dead,
        {Shape::Box({0, feet + 0.09f, -0.03f}, {0.54f, 0.18f, 0.58f}),
         Shape::Box({0, feet + 0.19f, 0.0f}, {0.44f, 0.04f, 0.44f}, 1),
         Shape::Box({0.2f, feet + 0.33f, -0.22f}, {0.09f, 0.26f, 0.09f}),
         Shape::Box({-0.2f, feet + 0.33f, -0.22f}, {0.09f, 0.26f, 0.09f}),
         Shape::Box({0.19f, feet + 0.29f, 0.17f}, {0.07f, 0.2f, 0.07f}),
         Shape::Box({-0.19f, feet + 0.29f, 0.17f}, {0.07f, 0.2f, 0.07f}),
         Shape::Sphere({0.14f, feet + 0.08f, 0.27f}, 0.12f, 2), Shape::Sphere({-0.14f, feet + 0.08f, 0.27f}, 0.12f, 2)},
        {"FrogDeadBody", "FrogDeadBelly", "FrogDeadEye"});
    auto* deathLook = root->AddComponent<FrogDeathLook>();
    deathLook->aliveLook = mesh;
    deathLook->deadLook = dead;
    star->effect = outline;
    star->starMode = InactiveChild(root, "StarMode");
    // The star's glow: a halo around the frog while the star look is on.
    Looks::Add(star->starMode.Get(), {engine::Shape::Sphere({0, 0.45f, 0}, {0.95f, 0.8f, 0.95f})}, {"StarGlow"});
    star->flashMode = InactiveChild(root, "FlashMode");
    star->starWarning = InactiveChild(root, "StarWarning");
    // Solid bodies in front and behind that shove hazards aside while the star lasts.
    for (int i = 0; i < 2; ++i) {
        GameObject* body = InactiveChild(root, "ObstacleCollider" + std::to_string(i + 1));
        body->SetLayer(PhysicsLayers::FrogLayer);
        body->transform().SetLocalPosition({i == 0 ? 0.5f : -0.5f, 0, 0});
        body->AddComponent<BoxCollider>()->SetSize({0.4f, 0.6f, 0.8f});
        (i == 0 ? star->obstacleCollider1 : star->obstacleCollider2) = body;
    }
    return root;
}

GameObject* MakeLevelCamera() {
    GameObject* root = Child(nullptr, "LevelCamera");
    root->SetTag(engine::Camera::MainCameraTag);
    auto* camera = root->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.36f, 0.62f, 0.86f, 1};
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 200;
    auto* rig = root->AddComponent<CameraManager>();
    rig->config = &CameraConfig::Load("CameraConfig");
    rig->mainCamera = camera;
    // Behind the start lane looking across the lanes (+x, the frog's forward hop), pitched down
    // at the start pose; the follow moves it from here.
    root->transform().SetPosition(
        {rig->config->minPosX, rig->config->minPosY, 0.5f * (rig->config->minPosZ + rig->config->maxPosZ)});
    root->transform().SetEulerAngles({rig->config->minRotX, 90, 0});
    // The playing view shows the frog's lane, the one behind and several ahead; the start view
    // widens by lane so a longer level still shows whole.
    rig->finalFov = 62;
    rig->extraFov = 8;
    rig->incrementPerLane = 1.2f;
    rig->winterEffect = InactiveChild(root, "WinterEffect");
    rig->fallEffect = InactiveChild(root, "FallEffect");
    return root;
}

// The level's lives manager; the scene wires the frog's star look, the heart counter, the
// warnings and the lose screen to it.
GameObject* MakeLivesManager() {
    GameObject* root = Child(nullptr, "LivesManager");
    auto* lives = root->AddComponent<LivesManager>();
    lives->livesConfig = &LivesConfig::Load("LivesConfig");
    lives->damageLayer = 1 << PhysicsLayers::WaterDamageLayer;
    lives->animationTime = 1;
    lives->respawnDelay = 0.5f;
    lives->warningHaptic = Preset("Failure");
    lives->deathPoof = &engine::Templates::Get("DeathPoof");
    return root;
}

// A puff where the frog died; it plays once and is gone, and dies with the scene.
GameObject* MakeDeathPoof() {
    GameObject* root = Child(nullptr, "DeathPoof");
    root->transform().SetLocalScale({0.9f, 0.9f, 0.9f});
    auto* puff = root->AddComponent<engine::ParticleSystem>();
    puff->loop = false;
    puff->duration = 0.6f;
    puff->startColor = {0.92f, 0.92f, 0.88f, 1};
    root->AddComponent<engine::ParticleSystemRenderer>()->SetShape(engine::Shape::Sphere({0, 0.3f, 0}, 1.0f));
    return root;
}

}  // namespace

void RegisterPlayerTemplates() {
    using engine::Templates;
    Templates::Register("Frog", [] { return MakeFrog(); });
    Templates::Register("LevelCamera", [] { return MakeLevelCamera(); });
    Templates::Register("DeathPoof", [] { return MakeDeathPoof(); });
    Templates::Register("LivesManager", [] { return MakeLivesManager(); });
}
