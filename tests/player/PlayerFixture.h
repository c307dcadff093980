/*
 * Builds the stage shared by the player tests: a frog made from its template, a lives manager
 * wired to a config, and a heart counter to read results from. SetUp places no lanes, so each test
 * adds the ground, water, blockers or platforms it needs through the static helpers, whose boxes
 * are offset to put their surfaces at fixed heights. A derived fixture calls this SetUp before its
 * own, because the pointers it fills are null until then.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/templates/PlayerTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/player/StarPower.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/playfield/PlatformTile.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/playfield/RiverPlatform.h"

// A frog from its template, a lives manager and a few colliders placed by hand: lane i stands at
// x = i, cells at whole z, the frog rests at y = -0.12.
class PlayerFixture : public ::testing::Test {
public:
    using Vector3 = engine::Vector3;

    void SetUp() override {
        // The "Frog" template has to be registered before the next line asks for it.
        RegisterPlayerTemplates();
        frogObject = engine::Instantiate(engine::Templates::Get("Frog"));
        frogObject->transform().SetPosition({0, PlayerHop::RestHeight, 0});
        hop = frogObject->GetComponent<PlayerHop>();
        // Lets a test move the frog straight away.
        hop->blockMove = false;
        star = frogObject->GetComponent<StarPower>();

        config.maxLives = 3;
        engine::GameObject* livesObject = engine::GameObject::Create("Lives");
        // Inactive while its fields are filled, because the manager reads its config on waking.
        // The activation at the end of SetUp must therefore stay last.
        livesObject->SetActive(false);
        lives = livesObject->AddComponent<LivesManager>();
        // A pointer to the fixture's own member, so the manager sees this very config.
        lives->livesConfig = &config;
        // A bit mask, not a layer number: layer n is passed as 1 << n.
        lives->damageLayer = 1 << PhysicsLayers::WaterDamageLayer;
        // Together with the delay below this puts the respawn 1 s after a hit, and many waits in
        // the tests rely on it.
        lives->animationTime = 0.5f;
        lives->respawnDelay = 0.5f;
        lives->starPower = star;
        engine::GameObject* counter = engine::GameObject::Create("HeartCounter");
        counterAnimator = counter->AddComponent<engine::Animator>();
        counterText = counter->AddComponent<engine::Text>();
        lives->heartCounterAnimator = counterAnimator;
        lives->heartCounterTxt = counterText;
        livesObject->SetActive(true);
    }

    // A shown level number for the analytics ids.
    void WithShownLevel(int shown) {
        engine::GameObject* go = engine::GameObject::Create("GameModeProvider");
        auto* provider = go->AddComponent<Brio::GameModes::GameModeProvider>();
        provider->SetEnabled(false);
        // The levels system is supplied by hand and owned by the provider, whose component stays
        // disabled.
        provider->CurrentLevelsSystem = std::make_unique<Brio::GameModes::LevelsSystem>();
        provider->CurrentLevelsSystem->SetShownLevelIndex(shown);
    }

    // The center is an offset from the position, so the top of a box is at position.y + center.y +
    // size.y / 2.
    static engine::GameObject* Box(const std::string& name, int layer, Vector3 position, Vector3 size,
                                   Vector3 center = {}, bool trigger = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(position);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetCenter(center);
        box->SetIsTrigger(trigger);
        return go;
    }
    // The top is at -0.25 + 0.25 = 0. A width of 0.9 leaves a gap of 0.1 to a lane one unit away.
    static RiverBorderLaneManager* GroundLane(float x) {
        engine::GameObject* go =
            Box("GroundLane", PhysicsLayers::GroundLaneLayer, {x, 0, 0}, {0.9f, 0.5f, 40}, {0, -0.25f, 0});
        return go->AddComponent<RiverBorderLaneManager>();
    }
    // Spans y from -0.5 to 1, so it rises above the ground surface and stands in the way of a frog
    // at rest height.
    static engine::GameObject* Blocker(float x, float z) {
        return Box("Rock", PhysicsLayers::BlockerLayer, {x, 0, z}, {1, 1.5f, 0.9f}, {0, 0.25f, 0});
    }
    // Spans y from -0.8 to -0.3, lower than the ground surface at 0 and the top of a tile.
    static engine::GameObject* Water(float x) {
        return Box("Water", PhysicsLayers::WaterDamageLayer, {x, 0, 0}, {0.9f, 0.5f, 40}, {0, -0.55f, 0});
    }
    // A platform with one landing tile, on a lane of the given kind.
    static PlatformTile* Tile(Vector3 position, RiverPlatform::PlatformType type, RiverLaneManager* lane) {
        engine::GameObject* root = engine::GameObject::Create("Platform");
        root->transform().SetPosition(position);
        auto* platform = root->AddComponent<RiverPlatform>();
        platform->platformTypeOption = type;
        platform->riverLaneManager = lane;
        // A trigger spanning y from -0.5 to 0.1, above the water of the same lane.
        engine::GameObject* tileObject =
            Box("Tile", PhysicsLayers::PlatformTileLayer, position, {0.9f, 0.6f, 0.9f}, {0, -0.2f, 0}, true);
        tileObject->transform().SetParent(&root->transform(), true);
        auto* tile = tileObject->AddComponent<PlatformTile>();
        tile->riverPlatform = platform;
        // Only a sinking platform gets the link back to its tile.
        if (type == RiverPlatform::PlatformType::Sinking) platform->turtlePlatform = tile;
        return tile;
    }
    static RiverLaneManager* WaterLane(bool isStatic, float speed = 2) {
        engine::GameObject* go = engine::GameObject::Create("RiverLane");
        auto* lane = go->AddComponent<RiverLaneManager>();
        lane->isStatic = isStatic;
        // Sets the original and the current speed alike, so the lane starts unchanged.
        lane->orignalRiverSpeed = lane->riverSpeed = speed;
        return lane;
    }

    Vector3 FrogPos() const { return frogObject->transform().position(); }
    float ModelYaw() const { return hop->Model().localEulerAngles().y; }

    // Declared first, so it is constructed before the other members and destroyed after them. The
    // raw pointers below own nothing.
    engine::testing::World world;
    LivesConfig config;
    engine::GameObject* frogObject = nullptr;
    PlayerHop* hop = nullptr;
    StarPower* star = nullptr;
    LivesManager* lives = nullptr;
    engine::Animator* counterAnimator = nullptr;
    engine::Text* counterText = nullptr;
};

// Applies the tolerance to each axis separately, so a failure shows which coordinate is off. It is
// inline because several test files include this header.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
