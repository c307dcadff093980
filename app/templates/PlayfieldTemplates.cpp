#include "app/templates/PlayfieldTemplates.h"

#include <string>

#include "app/templates/GroundLaneLook.h"
#include "app/templates/Looks.h"
#include "app/templates/PlayableEdgeLook.h"
#include "app/templates/TemplateParts.h"
#include "app/templates/TrainSignalLook.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "src/playfield/GapCollider.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/playfield/PlatformTile.h"
#include "src/playfield/PlayfieldGeometry.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/playfield/RiverPlatform.h"
#include "src/ui/HapticsSettings.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::Shape;
using engine::Vector3;

namespace {

// Lanes reach past the edge cells to the decorative cells beyond them, and back to the log spawn.
constexpr float LaneLength = 56;
// Where logs appear and where they leave, in lane space. A log is made once the newest one is past
// z -13, so the spawn point lies behind that by more than the longest log and the widest gap:
// a new log must meet the back gap trigger of the newest one, not pass it.
constexpr float LogSpawnZ = -24;
constexpr float DespawnZ = 17;
constexpr int VisualVariants = 8;
constexpr int DecorationSlots = 14;

using TemplateParts::Box;
using TemplateParts::Child;
using TemplateParts::Preset;

// A lane's two edge lines, lying on its surface at height `surface`; a line spans the lane's
// width so that lines meet from lane to lane. PlayableEdgeLook places them.
void AddEdgeLines(GameObject* lane, float surface) {
    auto* look = lane->AddComponent<PlayableEdgeLook>();
    for (int i = 0; i < 2; ++i) {
        GameObject* line = Child(lane, i == 0 ? "EdgeLineNear" : "EdgeLineFar");
        Looks::Add(line, {Shape::Box({0, surface + 0.01f, 0}, {1, 0.02f, 0.08f})}, {"PlayableEdge"});
        line->SetActive(false);
        look->lines[i] = line;
    }
}

// A landing tile: a trigger on PlatformTileLayer that hop rays find at the frog's resting height
// and that meets the despawn volumes; `length` along the lane.
PlatformTile* MakeTile(GameObject* platform, float z, float length = PlayfieldGeometry::TileBoxWidth) {
    GameObject* go = Child(platform, "Tile", {0, 0, z});
    go->SetLayer(PhysicsLayers::PlatformTileLayer);
    using namespace PlayfieldGeometry;
    Box(go, {TileBoxWidth, TileBoxHeight, length}, {0, TileBoxCentreY, 0}, true);
    auto* tile = go->AddComponent<PlatformTile>();
    if (platform) tile->riverPlatform = platform->GetComponent<RiverPlatform>();
    return tile;
}

GameObject* MakeDespawnVolume(GameObject* parent, float z) {
    GameObject* go = Child(parent, "Despawn", {0, 0, z});
    go->SetLayer(PhysicsLayers::PlatformDespawnLayer);
    Box(go, {0.9f, 2, 2}, {0, 0, 0}, true);
    return go;
}

// A log of `cells` tiles, its front tile at local z 0 and the rest behind it.
GameObject* MakeLog(const char* name, int cells) {
    GameObject* root = Child(nullptr, name);
    auto* log = root->AddComponent<RiverPlatform>();
    log->platformTypeOption = RiverPlatform::PlatformType::Moving;
    log->animator = root->AddComponent<engine::Animator>();
    using PlayfieldGeometry::LogTileLength;
    for (int i = 0; i < cells; ++i) MakeTile(root, -LogTileLength * static_cast<float>(i), LogTileLength);
    // A trunk lying along the lane, floating with its top at the frog's feet, and its two cut ends:
    // together exactly as long as its tiles, so the log is drawn wherever a tile is and nowhere else.
    const float length = LogTileLength * static_cast<float>(cells);
    const float middle = -0.5f * LogTileLength * static_cast<float>(cells - 1);
    constexpr float EndThickness = 0.04f;
    const float endOffset = 0.5f * (length - EndThickness);
    Looks::Add(Child(root, "Look"),
               {Shape::Cylinder({0, -0.2f, middle}, {0.55f, 0.45f, length - 2 * EndThickness}, Shape::Axis::Z),
                Shape::Cylinder({0, -0.2f, middle + endOffset}, {0.4f, 0.32f, EndThickness}, Shape::Axis::Z, 1),
                Shape::Cylinder({0, -0.2f, middle - endOffset}, {0.4f, 0.32f, EndThickness}, Shape::Axis::Z, 1)},
               {"Log", "LogEnd"});

    GameObject* front = Child(root, "GapFront", {0, 0, 0});
    front->SetLayer(PhysicsLayers::GapLayer);
    auto* gap = front->AddComponent<GapCollider>();
    gap->riverPlatform = log;
    gap->collider = Box(front, {0.5f, 0.5f, 0.4f}, {0, 0, 0}, true);
    log->gapColliderFront = gap;

    // The lane moves it back by its gap, so the next log stops that many cells behind this one.
    GameObject* back = Child(root, "GapBack", {0, 0, static_cast<float>(1 - cells)});
    back->SetLayer(PhysicsLayers::GapLayer);
    Box(back, {0.5f, 0.5f, 0.6f}, {0, 0, 0}, true);
    log->gapColliderBackTrans = &back->transform();

    GameObject* particles = Child(root, "Particles");
    Child(particles, "Light")->SetActive(false);
    Child(particles, "Dark")->SetActive(false);
    log->particlesParent = &particles->transform();
    return root;
}

GameObject* MakeStone() {
    GameObject* root = Child(nullptr, "Stone");
    auto* stone = root->AddComponent<RiverPlatform>();
    stone->platformTypeOption = RiverPlatform::PlatformType::Static;
    MakeTile(root, 0);
    Looks::Add(
        Child(root, "Look"),
        {Shape::Cylinder({0, -0.25f, 0}, {PlayfieldGeometry::TileBoxWidth, 0.5f, PlayfieldGeometry::TileBoxWidth})},
        {"Stone"});
    return root;
}

GameObject* MakeTurtle() {
    GameObject* root = Child(nullptr, "Turtle");
    auto* turtle = root->AddComponent<RiverPlatform>();
    turtle->platformTypeOption = RiverPlatform::PlatformType::Sinking;
    turtle->animator = root->AddComponent<engine::Animator>();
    turtle->hapticsSettings = Preset("Rumble");
    // The first child's collider goes off while the turtle is under water.
    turtle->turtlePlatform = MakeTile(root, 0);
    // The look sinks with the turtle, which moves down as a whole. Along the lane it is drawn as long
    // as its tile (the round shell a little longer, as its faceted drawing comes out a little short);
    // its head and front legs point back across the lanes, toward where the frog comes from.
    const float shell = PlayfieldGeometry::TileBoxWidth + 0.05f;
    Looks::Add(Child(root, "Look"),
               {Shape::Sphere({0, -0.12f, 0}, {0.8f, 0.36f, shell}), Shape::Sphere({-0.46f, -0.16f, 0}, 0.24f, 1),
                Shape::Sphere({-0.28f, -0.24f, 0.3f}, {0.22f, 0.1f, 0.18f}, 1),
                Shape::Sphere({-0.28f, -0.24f, -0.3f}, {0.22f, 0.1f, 0.18f}, 1)},
               {"TurtleShell", "TurtleSkin"});
    return root;
}

GameObject* MakeObstacle(const char* name) {
    GameObject* root = Child(nullptr, name);
    root->SetLayer(PhysicsLayers::BlockerLayer);
    Box(root, {1, 1.5f, 0.9f}, {0, 0.25f, 0}, false);
    if (std::string(name) == "Bush") {
        engine::MeshRenderer* bush = Looks::Add(
            Child(root, "Look"),
            {Shape::Sphere({0, 0.32f, 0}, {0.85f, 0.7f, 0.8f}), Shape::Sphere({0.1f, 0.55f, 0.15f}, 0.45f)}, {"Bush"});
        Looks::AddTerrainSkins(bush, {{"Bush"}, {"BushWinter"}, {"BushFall"}, {"BushCandy"}});
    } else {
        Looks::Add(Child(root, "Look"),
                   {Shape::Sphere({0, 0.28f, 0}, {0.8f, 0.6f, 0.75f}), Shape::Sphere({-0.15f, 0.2f, 0.25f}, 0.4f)},
                   {"Rock"});
    }
    return root;
}

// Water under a landing: what the landing damage ray finds.
void MakeWater(GameObject* lane) {
    GameObject* water = Child(lane, "Water");
    water->SetLayer(PhysicsLayers::WaterDamageLayer);
    Box(water, {0.9f, 0.5f, LaneLength}, {0, -0.55f, 0}, false);
}

GameObject* MakeWaterLane(const char* name, bool moving) {
    GameObject* root = Child(nullptr, name);
    auto* lane = root->AddComponent<RiverLaneManager>();
    MakeWater(root);
    lane->platformsParent = &Child(root, "Platforms")->transform();
    if (moving) {
        lane->platformsSpawner = &Child(root, "Spawner", {0, 0, LogSpawnZ})->transform();
        MakeDespawnVolume(root, DespawnZ);
    }
    GameObject* visuals = Child(root, "Visuals");
    // The generator switches one shade on; its surface lies a little under the frog's feet.
    for (const char* shade : {"Light", "Dark"}) {
        GameObject* look = Child(visuals, shade);
        Looks::Add(look, {Shape::Box({0, -0.45f, 0}, {1, 0.3f, LaneLength})},
                   {std::string(shade) == "Light" ? "Water" : "WaterDark"});
        look->SetActive(false);
    }
    lane->visualOptions = &visuals->transform();
    AddEdgeLines(root, -0.3f);
    return root;
}

// A train signal's warning light on a signal holder, for the lane's `side` end; it shows only on
// train lanes and places itself at the edge of the level's playable cells (TrainSignalLook).
void AddTrainSignalLamp(GameObject* holder, float side) {
    auto* look = holder->AddComponent<TrainSignalLook>();
    look->signal = holder->GetComponent<engine::Animator>();
    look->side = side;
    GameObject* lamp = Child(holder, "SignalLamp");
    lamp->SetActive(false);
    // A post with a housing whose light faces back along the lane, toward the frog's side of it.
    look->bulb = Looks::Add(
        lamp,
        {Shape::Cylinder({0, 0.3f, 0}, {0.06f, 0.6f, 0.06f}), Shape::Box({0, 0.72f, 0}, {0.2f, 0.3f, 0.2f}, 3),
         Shape::Sphere({0, 0.72f, -0.1f * side}, 0.18f, TrainSignalLook::OffSlot)},
        {"SignalPost", "SignalOff", "SignalOn", "SignalHousing"});
    GameObject* glow = Child(lamp, "Glow");
    Looks::Add(glow, {Shape::Sphere({0, 0.72f, -0.12f * side}, 0.36f)}, {"SignalOn"});
    glow->SetActive(false);
    look->lamp = lamp;
    look->glow = glow;
}

// Each variant has fourteen slots; a slot's first child holds the decoration as its second child
// (with two looks) and, on the two end slots, the train signal with its warning light.
GameObject* MakeGroundLane() {
    GameObject* root = Child(nullptr, "GroundLane");
    root->SetLayer(PhysicsLayers::GroundLaneLayer);
    Box(root, {PlayfieldGeometry::TileBoxWidth, PlayfieldGeometry::GroundSlabHeight, LaneLength},
        {0, PlayfieldGeometry::GroundSlabCentreY, 0}, false);
    auto* lane = root->AddComponent<RiverBorderLaneManager>();
    lane->obstaclesParent = &Child(root, "Obstacles")->transform();
    lane->hapticsSettings = Preset("Rumble");
    auto* bell = root->AddComponent<engine::AudioSource>();
    bell->playOnAwake = false;
    bell->loop = true;
    bell->clip = &engine::ClipSynth::Load("TrainWarning");
    lane->trainWarningSound = bell;
    // The ground: a grass slab (the terrain's skin, light or dark) on a body of earth.
    auto* look = root->AddComponent<GroundLaneLook>();
    GameObject* ground = Child(root, "Ground");
    engine::MeshRenderer* slab =
        Looks::Add(ground, {Shape::Box({0, -0.06f, 0}, {1, 0.12f, LaneLength})}, {"GroundSummer", "GroundSummerDark"});
    Looks::AddTerrainSkins(slab, {{"GroundSummer", "GroundSummerDark"},
                                  {"GroundWinter", "GroundWinterDark"},
                                  {"GroundFall", "GroundFallDark"},
                                  {"GroundCandy", "GroundCandyDark"}});
    look->ground = slab;
    Looks::Add(Child(root, "Earth"), {Shape::Box({0, -0.36f, 0}, {1, 0.48f, LaneLength})}, {"Earth"});
    GameObject* rails = Child(root, "Rails");
    Looks::Add(rails,
               {Shape::Box({0, 0.005f, 0}, {0.8f, 0.03f, LaneLength}),
                Shape::Box({0.22f, 0.05f, 0}, {0.06f, 0.07f, LaneLength}, 1),
                Shape::Box({-0.22f, 0.05f, 0}, {0.06f, 0.07f, LaneLength}, 1)},
               {"RailBed", "Rail"});
    rails->SetActive(false);
    look->rails = rails;
    GameObject* start = Child(root, "StartMarking");
    Looks::Add(start, {Shape::Box({0, 0.005f, 0}, {0.9f, 0.02f, LaneLength})}, {"StartLane"});
    start->SetActive(false);
    look->startMarking = start;
    GameObject* sand = Child(root, "Sand");
    Looks::Add(sand, {Shape::Box({0, 0.004f, 0}, {0.96f, 0.02f, LaneLength})}, {"Sand"});
    sand->SetActive(false);
    look->sand = sand;
    GameObject* finish = Child(root, "FinishMarking");
    // A chequered band across the playable cells, then a plain one beyond them.
    auto* band =
        Looks::Add(finish, {Shape::Box({0, 0.004f, 0}, {0.9f, 0.02f, LaneLength}, 1)}, {"FinishDark", "FinishLight"});
    for (int z = -9; z <= 9; ++z)
        for (int row = 0; row < 2; ++row)
            band->AddShape(Shape::Box({row == 0 ? -0.22f : 0.22f, 0.01f, static_cast<float>(z)}, {0.44f, 0.02f, 1},
                                      (z + row) % 2 == 0 ? 0 : 1));
    finish->SetActive(false);
    look->finishMarking = finish;
    AddEdgeLines(root, 0.015f);

    GameObject* visuals = Child(root, "Visuals");
    lane->visualParent = &visuals->transform();
    for (int v = 0; v < VisualVariants; ++v) {
        GameObject* variant = Child(visuals, "Variant_" + std::to_string(v));
        for (int s = 0; s < DecorationSlots; ++s) {
            GameObject* slot = Child(variant, "Slot_" + std::to_string(s));
            GameObject* holder = Child(slot, "Holder");
            if (s == 0 || s == DecorationSlots - 1) {
                holder->AddComponent<engine::Animator>();
                AddTrainSignalLamp(holder, s == 0 ? 1.0f : -1.0f);
            }
            Child(holder, "Base");
            const float side = static_cast<float>(s / 2 + 8);  // beyond the playable cells
            GameObject* decoration = Child(holder, "Decoration", {0.3f, 0, s % 2 == 0 ? side : -side});
            Child(decoration, "LookA")->SetActive(false);
            Child(decoration, "LookB")->SetActive(false);
            decoration->SetActive(false);
        }
        variant->SetActive(false);
    }
    return root;
}

}  // namespace

void RegisterPlayfieldTemplates() {
    using engine::Templates;
    Templates::Register("GroundLane", [] { return MakeGroundLane(); });
    Templates::Register("RiverLaneMoving", [] { return MakeWaterLane("RiverLaneMoving", true); });
    Templates::Register("RiverLaneStatic", [] { return MakeWaterLane("RiverLaneStatic", false); });
    Templates::Register("Log_Small", [] { return MakeLog("Log_Small", 2); });
    Templates::Register("Log_Medium", [] { return MakeLog("Log_Medium", 3); });
    Templates::Register("Log_Large", [] { return MakeLog("Log_Large", 4); });
    Templates::Register("Stone", [] { return MakeStone(); });
    Templates::Register("Turtle", [] { return MakeTurtle(); });
    Templates::Register("Rock", [] { return MakeObstacle("Rock"); });
    Templates::Register("Bush", [] { return MakeObstacle("Bush"); });
    Templates::Register("PlatformTile", [] { return &MakeTile(nullptr, 0)->gameObject(); });
    Templates::Register("DespawnVolume", [] { return MakeDespawnVolume(nullptr, 0); });
}

void ApplyPlayfieldLayerMatrix() {
    for (int layer = 0; layer < 32; ++layer)
        if (layer != PhysicsLayers::GapLayer) engine::Physics::IgnoreLayerCollision(PhysicsLayers::GapLayer, layer);
}
