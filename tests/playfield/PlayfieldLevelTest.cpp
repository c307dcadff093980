/*
 * Two tests that look at whole levels and their skin. The first loads the shipped levels and plays
 * each one in turn in the same world, clearing the scene between them. The second gives a
 * MaterialSwitcher one material set per terrain, changes the generator's terrain and checks which
 * set ends up on the renderers.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "src/playfield/MaterialSwitcher.h"
#include "src/playfield/PlayfieldContent.h"
#include "tests/playfield/PlayfieldFixture.h"

using namespace playfield_test;

namespace {

class PlayfieldLevelTest : public PlayfieldTest {};

}  // namespace

// The shipped levels build and run with the shipped templates, the lane actors standing in.
TEST_F(PlayfieldLevelTest, ShippedLevelsGenerateAndRunWithoutErrors) {
    // The shipped lanes ask for the actors by these names, not by the Test names of the fixture,
    // so the fakes are registered again under them.
    RegisterActor<FakeCrab>("Crab");
    RegisterActor<FakeTrain>("Train");
    RegisterActor<FakeTrampoline>("Trampoline");
    RegisterActor<FakeBird>("Bird");
    RegisterActor<FakeShark>("Shark");
    AllLevelsConfig& shipped = PlayfieldContent::LoadAllLevels("AllLevelsConfig");
    ASSERT_GE(shipped.levels.size(), 2u);
    for (int level = 0; level < static_cast<int>(shipped.levels.size()); ++level) {
        // Made anew for each level, so an error is counted against the level that caused it.
        engine::LogCapture log;
        // The generator of the previous level was destroyed with the other roots, so Spawner() has
        // to build a new one.
        spawner = nullptr;
        LanesSpawner& s = Spawner();
        // Replaces the fixture's one-level list that Spawner() has just put in.
        s.allLevels = &shipped;
        s.outOffBoundsLanesSetConfig = &PlayfieldContent::LoadLaneSet("OutOfBounds");
        s.StartGeneration(level, level + 1);
        world.Seconds(20);
        EXPECT_EQ(log.CountType(engine::LogType::Error), 0) << "level " << level;
        const int n = s.LaneCount();
        // Two more lanes are expected on each side of the level: with 10 lanes, x runs from -2 to
        // 11.
        for (int x = -2; x < n + 2; ++x)
            EXPECT_TRUE(LaneAt<RiverBorderLaneManager>(x) || LaneAt<RiverLaneManager>(x)) << "lane at x " << x;
        // Everything goes, and the frame lets the destruction take effect, so that LaneAt cannot
        // find a lane of this level while the next one is checked.
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) engine::Destroy(root);
        world.Frame();
    }
}

TEST_F(PlayfieldLevelTest, MaterialSwitcherTakesTheSetOfTheChosenTerrain) {
    engine::Material summer("Summer"), winter("Winter"), fall("Fall"), candy("Candy");
    struct Case {
        TerrainType terrain;
        engine::Material* expected;
    } cases[] = {{TerrainType::Winter, &winter}, {TerrainType::Candy, &candy}, {TerrainType::Summer, &summer}};
    for (const Case& c : cases) {
        // The switcher takes the terrain from the generator, so this is set before the frame in
        // which it picks its materials.
        Spawner().terrainType = c.terrain;
        engine::GameObject* go = engine::GameObject::Create("Skinned");
        auto* switcher = go->AddComponent<MaterialSwitcher>();
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        auto* particles = go->AddComponent<engine::ParticleSystem>();
        auto* particleRenderer = go->AddComponent<engine::ParticleSystemRenderer>();
        switcher->renderer = renderer;
        switcher->particleSystem = particles;
        // The position in the list is the terrain's number: summer 0, winter 1, fall 2, candy 3.
        switcher->terrains = {{{&summer}}, {{&winter}}, {{&fall}}, {{&candy}}};
        world.Frame();
        EXPECT_EQ(renderer->sharedMaterials(), std::vector<engine::Material*>{c.expected});
        // The switcher was handed only the particle system, yet the material has to arrive on the
        // ParticleSystemRenderer of the same object.
        EXPECT_EQ(particleRenderer->sharedMaterials(), std::vector<engine::Material*>{c.expected});
        engine::Destroy(go);
        world.Frame();
    }
    // Without a set for its terrain the switcher says so and changes nothing.
    Spawner().terrainType = TerrainType::Fall;
    engine::GameObject* go = engine::GameObject::Create("Short");
    auto* switcher = go->AddComponent<MaterialSwitcher>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials({&summer});
    switcher->renderer = renderer;
    // One set covers only terrain 0. Fall is number 2, so there is nothing to take and the
    // renderer must keep summer.
    switcher->terrains = {{{&winter}}};
    engine::LogCapture log;
    world.Frame();
    EXPECT_EQ(renderer->sharedMaterials(), std::vector<engine::Material*>{&summer});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "terrain 2"));
    engine::Destroy(go);  // before the materials go
    world.Frame();
}
