/*
 * Tests describe a level through AddLane or AddGround and then call Generate, which sets the
 * width, creates the generator with its receivers if there is none yet, and starts level index 0.
 * The fakes register themselves as the current objectives, frog, lives and camera in Awake, and
 * keep what they are told in public fields that a test reads afterwards. Lane configs are owned by
 * ownedLanes, while laneSet, level and levelList link to them and to each other by raw pointer.
 * LaneAt, ChildrenOf and the cell helpers read the result back from the scene, turning positions
 * into whole cells by rounding.
 */
#pragma once
// Shared set-up of the playfield tests: a fresh world with the playfield templates, fake
// receivers for the objectives, the frog and the lives, test actors for the lanes, and lane
// assets built in code.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/templates/PlayfieldTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/testing/World.h"
#include "src/playfield/AllLevelsConfig.h"
#include "src/playfield/GroundLaneConfig.h"
#include "src/playfield/LaneActors.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/LevelConfig.h"
#include "src/playfield/LevelRiverLanesSetConfig.h"
#include "src/playfield/PlatformTile.h"
#include "src/playfield/PlayfieldCamera.h"
#include "src/playfield/PlayfieldFrog.h"
#include "src/playfield/PlayfieldLives.h"
#include "src/playfield/PlayfieldObjectives.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/playfield/RiverMovingLaneConfig.h"
#include "src/playfield/RiverPlatform.h"
#include "src/playfield/RiverStaticLaneConfig.h"

namespace playfield_test {

struct FakeObjectives : engine::Component, PlayfieldObjectives {
    int startCalls = 0;
    // Stays -1 until the generator calls, so a start with level 0 can be told from no start at
    // all.
    int startLevel = -1;
    int lanesWhenStarted = -1;
    const engine::Template* item = nullptr;
    const engine::Template* star = nullptr;
    std::vector<const engine::Template*> types;
    std::vector<RiverPlatform::PlatformType> asked;

    void Awake() override { RegisterCurrent(*this); }
    void StartGenerateObjectives(int level) override {
        ++startCalls;
        startLevel = level;
        // Counts the ground and water lanes that exist at the moment of the call, which lets a
        // test check that the objectives start only after the lanes are there.
        lanesWhenStarted = static_cast<int>(engine::FindObjectsOfType<RiverBorderLaneManager>().size() +
                                            engine::FindObjectsOfType<RiverLaneManager>().size());
    }
    const engine::Template* GetItemForSpawning(RiverPlatform::PlatformType type) override {
        // The answer is the same item whatever the type, so the order and kind of the requests can
        // be seen only in this list.
        asked.push_back(type);
        return item;
    }
    const engine::Template* GetSpecificItemForSpawning(int spawnIndex) override {
        // Spawn indices of specific items begin at 4: index 4 gives types[0] and index 5 gives
        // types[1]. Index 3, or index 6 with two types, falls outside the list and gives null.
        const int i = spawnIndex - 4;
        return i >= 0 && i < static_cast<int>(types.size()) ? types[static_cast<std::size_t>(i)] : nullptr;
    }
    const engine::Template* GetStar() override { return star; }
};

struct FakeFrog : engine::Component, PlayfieldFrog {
    engine::Ref<RiverPlatform> turtle;
    engine::Ref<RiverLaneManager> slowed;
    bool blocked = false;
    void Awake() override { RegisterCurrent(*this); }
    engine::Transform& FrogTransform() override { return transform(); }
    RiverPlatform* TurtlePlatform() override { return turtle.Get(); }
    void SetTurtlePlatform(RiverPlatform* p) override { turtle = p; }
    void SetSlowedLane(RiverLaneManager* lane) override { slowed = lane; }
    void SetBlockMove(bool block) override { blocked = block; }
};

struct FakeLives : engine::Component, PlayfieldLives {
    bool stared = false;
    std::vector<int> damage;
    void Awake() override { RegisterCurrent(*this); }
    bool IsStared() const override { return stared; }
    // The co_return makes this a coroutine although it never waits, so the number is recorded when
    // its body runs and the routine ends at once.
    engine::Routine DoDamage(int debugNumber) override {
        damage.push_back(debugNumber);
        co_return;
    }
};

// Spawner() does not create this one; a test that needs the camera effects has to add it. Both
// effects are null until the test assigns them.
struct FakeCamera : engine::Component, PlayfieldCamera {
    engine::Ref<engine::GameObject> winter, fall;
    void Awake() override { RegisterCurrent(*this); }
    engine::GameObject* WinterEffect() override { return winter.Get(); }
    engine::GameObject* FallEffect() override { return fall.Get(); }
};

// Test stand-ins of the lane actors, recording what the lanes hand them.
struct FakeCrab : engine::Component, LaneCrab {
    // A value no lane index in these tests takes, so a crab that was never set up stands out.
    float laneX = -99;
    float moveSpeed = 7;  // the template's own speed
    void Setup(float laneIndex) override { laneX = laneIndex; }
    void SetMoveSpeed(float s) override { moveSpeed = s; }
};
struct FakeTrain : engine::Component, LaneTrain {
    float speed = -1;
    void SetTrainSpeed(float s) override { speed = s; }
};
struct FakeTrampoline : engine::Component, LaneTrampoline {
    int target = -99;
    void SetTargetLaneIndex(int t) override { target = t; }
};
struct FakeBird : engine::Component, LaneBird {
    bool always = false;
    float items = -1;
    bool moving = false;
    void SetDrop(bool a, float n) override {
        always = a;
        items = n;
    }
    void StartMoving() override { moving = true; }
};
struct FakeShark : engine::Component, LaneShark {
    // Tells a shark that was handed an empty set from one whose Setup never ran, since cells is
    // empty in both cases.
    int setups = 0;
    std::set<int> cells;
    void Setup(const std::set<int>& freeCells) override {
        ++setups;
        cells = freeCells;
    }
};
struct FakeCollectible : engine::Component, TileCollectible {
    engine::Ref<PlatformTile> tile;
    void SetPlatformTile(PlatformTile* t) override { tile = t; }
};

// Registers a template that builds an object carrying just the component C. A localY other than 0
// lets a test see that a spawned actor kept its template's own local position, as with TestShark
// at 0.3.
template <class C>
void RegisterActor(const std::string& name, float localY = 0) {
    // The name is captured by copy because the factory runs later, when the caller's string may be
    // gone.
    engine::Templates::Register(name, [name, localY] {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetLocalPosition({0, localY, 0});
        go->AddComponent<C>();
        return go;
    });
}

class PlayfieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPlayfieldTemplates();
        ApplyPlayfieldLayerMatrix();
        RegisterActor<FakeCrab>("TestCrab", 0.1f);
        RegisterActor<FakeTrain>("TestTrain");
        RegisterActor<FakeTrampoline>("TestTrampoline", 0.25f);
        RegisterActor<FakeBird>("TestBird");
        RegisterActor<FakeShark>("TestShark", 0.3f);
        RegisterActor<FakeCollectible>("TestItem");
        RegisterActor<FakeCollectible>("TestItemB");
        RegisterActor<FakeCollectible>("TestStar");
        // The configs are chained by address: levelList to level, level to laneSet. All three are
        // members of the fixture, so the links hold for the whole test, and a test can still
        // change level or laneSet until it starts the generation.
        levelList.levels.push_back(&level);
        level.name = "TestLevel";
        level.lanesSpawnConfig = &laneSet;
        level.terrainType = TerrainType::Summer;
        levelList.name = "TestLevels";
    }

    // Makes a lane config with every template list filled, so a test sets only the values it is
    // about. The config is not part of the level; AddLane does that, while tests that start a lane
    // by hand use this directly.
    template <class T>
    T& Lane() {
        auto lane = std::make_unique<T>();
        // Taken before the pointer moves into ownedLanes. The config itself stays where it is on
        // the heap, so the reference remains valid when the vector grows.
        T& ref = *lane;
        // The size is read before the push, so the first config is named lane0 and the next lane1.
        ref.name = "lane" + std::to_string(ownedLanes.size());
        ref.riverBorderLaneTemplate = engine::TemplateRef("GroundLane");
        ref.riverLaneMovingTemplate = engine::TemplateRef("RiverLaneMoving");
        ref.riverLaneStaticTemplate = engine::TemplateRef("RiverLaneStatic");
        ref.spawnableObstacleTemplates = {engine::TemplateRef("Rock"), engine::TemplateRef("Bush")};
        ref.spawnablePlatformsTemplates = {engine::TemplateRef("Log_Small"), engine::TemplateRef("Log_Medium"),
                                           engine::TemplateRef("Log_Large")};
        ref.spawnableStaticPlatformsTemplates = {engine::TemplateRef("Stone"), engine::TemplateRef("Turtle")};
        ref.spawnableTrainTemplates = {engine::TemplateRef("TestTrain")};
        ref.spawnableSharksTemplates = {engine::TemplateRef("TestShark")};
        ref.spawnableTrampolineTemplates = {engine::TemplateRef("TestTrampoline")};
        ref.spawnableCrabTemplates = {engine::TemplateRef("TestCrab")};
        ref.spawnableBirdTemplates = {engine::TemplateRef("TestBird")};
        ownedLanes.push_back(std::move(lane));
        return ref;
    }
    // A lane of the level, in order.
    template <class T>
    T& AddLane() {
        T& lane = Lane<T>();
        // Only a pointer is stored. Clearing this array empties the level but leaves the configs
        // alive in ownedLanes.
        laneSet.riverLanesConfigArray.push_back(&lane);
        return lane;
    }
    GroundLaneConfig& AddGround(float chance = 0) {
        auto& g = AddLane<GroundLaneConfig>();
        // Switches on the random obstacles with a chance of 0 by default, which gives a ground
        // lane without a fixed layout unless the test raises the chance.
        g.hasRandomObstaclesSpawnChance = true;
        g.obstacleSpawnChance = chance;
        return g;
    }

    // The generator with the fake receivers, not yet started.
    LanesSpawner& Spawner() {
        // Runs once per generator. A test that sets spawner to null gets a new generator with new
        // receivers on the next call, and the fixture's pointers then refer to the new ones; the
        // old objects are left for the test to destroy.
        if (!spawner) {
            engine::GameObject* receivers = engine::GameObject::Create("Receivers");
            objectives = receivers->AddComponent<FakeObjectives>();
            frog = engine::GameObject::Create("Frog")->AddComponent<FakeFrog>();
            lives = receivers->AddComponent<FakeLives>();
            spawner = engine::GameObject::Create("LanesSpawner")->AddComponent<LanesSpawner>();
            spawner->allLevels = &levelList;
        }
        return *spawner;
    }
    LanesSpawner& Generate(int zMax, int levelShown = 1) {
        // The width has to be in the level before StartGeneration, and so do the lanes. With zMax
        // 2 a lane's cells run from -2 to 2.
        level.horizontalSize = zMax;
        LanesSpawner& s = Spawner();
        s.StartGeneration(0, levelShown);
        return s;
    }

    // Finds a lane by its world x, rounded so that a small float error does not matter, and gives
    // null if no lane of type M is there. Ask for the right type: a water lane is not found as a
    // RiverBorderLaneManager.
    template <class M>
    static M* LaneAt(int x) {
        for (M* m : engine::FindObjectsOfType<M>(true))
            if (engine::Mathf::RoundToInt(m->transform().position().x) == x) return m;
        return nullptr;
    }
    static std::vector<engine::GameObject*> ChildrenOf(engine::Transform& t) {
        std::vector<engine::GameObject*> out;
        // An object marked for destruction can still hang on its parent, so such children are left
        // out and the tests count only what remains.
        for (engine::Transform* c : t.Children())
            if (c->gameObject().IsAlive() && !c->gameObject().PendingDestroy()) out.push_back(&c->gameObject());
        return out;
    }
    // Two objects of that name in one cell count once, since the result is a set: local z 1.9 and
    // 2.1 both give cell 2.
    static std::set<int> CellsNamed(engine::Transform& parent, const std::string& name) {
        std::set<int> out;
        for (engine::GameObject* o : ChildrenOf(parent))
            if (o->name() == name) out.insert(engine::Mathf::RoundToInt(o->transform().localPosition().z));
        return out;
    }
    static std::set<int> ObstacleCells(engine::Transform& parent) {
        std::set<int> out;
        // What lies beyond the edge counts as an obstacle too, so the result can hold cells
        // outside the playable width.
        for (engine::GameObject* o : ChildrenOf(parent))
            if (o->name() == "Rock" || o->name() == "Bush" || o->name() == RiverBorderLaneManager::BeyondEdgeName)
                out.insert(engine::Mathf::RoundToInt(o->transform().localPosition().z));
        return out;
    }

    // Declared first, so it is built before the members below and destroyed after them.
    engine::testing::World world;
    std::vector<std::unique_ptr<RiverLanesSpawnConfig>> ownedLanes;
    LevelRiverLanesSetConfig laneSet;
    LevelConfig level;
    AllLevelsConfig levelList;
    // These four are not owned; the objects belong to the scene. They are null until Spawner()
    // runs, and they dangle once a test has destroyed the objects, which is why such tests reset
    // spawner.
    LanesSpawner* spawner = nullptr;
    FakeObjectives* objectives = nullptr;
    FakeFrog* frog = nullptr;
    FakeLives* lives = nullptr;
};

}  // namespace playfield_test
