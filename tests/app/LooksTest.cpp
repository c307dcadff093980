/*
 * Checks that what the templates say about looks reaches the drawn picture. The fixture sets a
 * portrait screen and a tilted main camera, and each test then builds its few objects and steps
 * the world. Ground colour is read back from the draw list, the shark's rise from its model's
 * local height, and missing materials from the captured log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "app/frontend/DrawListBuilder.h"
#include "app/frontend/WorldDrawing.h"
#include "app/scenes/Scenes.h"
#include "app/templates/GroundLaneLook.h"
#include "app/templates/Looks.h"
#include "app/templates/SurfaceLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/TerrainType.h"

using engine::Color;
using engine::GameObject;
using frontend::DrawList;

namespace {

class LooksTest : public ::testing::Test {
protected:
    // The world member is constructed before this body runs, so the scenes and the camera are set
    // up inside a live world.
    LooksTest() {
        engine::Screen::SetSize(1080, 1920);
        RegisterScenes();
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(engine::Camera::MainCameraTag);
        go->transform().SetPosition({-3.6f, 6.6f, 0});
        go->transform().SetEulerAngles({54, 90, 0});
        go->AddComponent<engine::Camera>();
    }
    // Matches faces by renderer address. A renderer that drew nothing gives an empty list, so
    // callers check for that before looping.
    static std::vector<Color> ColorsOf(const DrawList& list, const engine::Renderer* r) {
        std::vector<Color> out;
        for (const auto& item : list.items)
            if (auto* p = std::get_if<DrawList::Polygon>(&item); p && p->renderer == r) out.push_back(p->color);
        return out;
    }
    // Drawn in the material's colour, shaded by the light.
    static bool Shaded(Color drawn, Color material) {
        // The shade is taken from green and must then explain red and blue too. A material of
        // (0.4, 0.8, 0.2) drawn with green 0.6 has shade 0.75, so red must be near 0.3 and blue
        // near 0.15. The material's green must not be zero.
        const float s = drawn.g / material.g;
        return s >= frontend::WorldDrawing::Ambient - 0.01f && s <= 1.01f && std::fabs(drawn.r - material.r * s) < 0.02f &&
               std::fabs(drawn.b - material.b * s) < 0.02f;
    }

    engine::testing::World world;
};

}  // namespace

// The terrain the level drew shows on its ground: the lanes take the terrain's skin.
TEST_F(LooksTest, GroundLanesWearTheTerrainsSkin) {
    struct Case {
        TerrainType terrain;
        const char* light;
    } cases[] = {{TerrainType::Summer, "GroundSummer"}, {TerrainType::Winter, "GroundWinter"},
                 {TerrainType::Fall, "GroundFall"}, {TerrainType::Candy, "GroundCandy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.light);
        GameObject* spawnerObject = GameObject::Create("LanesSpawner");
        // The terrain is set before the lane exists, so the lane cannot start up under another
        // one.
        spawnerObject->AddComponent<LanesSpawner>()->terrainType = c.terrain;
        GameObject* lane = engine::Instantiate(engine::Templates::Get("GroundLane"));
        lane->transform().SetPosition({2, 0, 0});  // an even lane, the light shade
        world.Frame();
        auto* look = lane->GetComponent<GroundLaneLook>();
        ASSERT_NE(look, nullptr);
        const auto colors = ColorsOf(frontend::DrawListBuilder::Build(), look->ground.Get());
        // Without this check an undrawn ground would pass, since the loop below would have nothing
        // to test.
        ASSERT_FALSE(colors.empty());
        for (Color drawn : colors) EXPECT_TRUE(Shaded(drawn, Looks::Material(c.light)->color()));
        // Lane and spawner both go before the next case, so that its lane meets one spawner with
        // one terrain.
        engine::DestroyImmediate(lane);
        engine::DestroyImmediate(spawnerObject);
        world.Frame();
    }
}

TEST_F(LooksTest, TheSharkSurfacesWithItsBiteAndDivesWithoutIt) {
    GameObject* root = GameObject::Create("Shark");
    auto* bite = root->AddComponent<engine::BoxCollider>();
    GameObject* model = GameObject::Create("Model");
    model->transform().SetParent(&root->transform(), false);
    auto* surface = root->AddComponent<SurfaceLook>();
    surface->whileUp = bite;
    surface->model = &model->transform();
    surface->downHeight = -1.2f;
    // The collider is the only input: switching it off sends the model down, and a second is
    // enough to reach the exact down height.
    bite->SetEnabled(false);
    world.Seconds(1);
    EXPECT_FLOAT_EQ(model->transform().localPosition().y, -1.2f);
    bite->SetEnabled(true);
    // Caught in mid-rise, strictly between -1.2 and 0; a model that jumped would already stand at
    // 0.
    world.Seconds(0.2f);
    const float rising = model->transform().localPosition().y;
    EXPECT_GT(rising, -1.2f);
    EXPECT_LT(rising, 0);  // seen to rise, not to jump
    world.Seconds(1);
    EXPECT_FLOAT_EQ(model->transform().localPosition().y, 0);
}

TEST_F(LooksTest, EveryMaterialTheTemplatesNameIsInTheContentFile) {
    // Capturing starts before the first template is built, so one check after the loop covers all
    // the names.
    engine::LogCapture log;
    for (const char* name : {"Frog", "GroundLane", "RiverLaneMoving", "Log_Large", "Stone", "Turtle", "Rock", "Bush",
                             "Crab", "Shark", "Train", "Trampoline", "Bird", "Item_Apple", "Item_Grape", "Coin",
                             "Heart", "Star"}) {
        GameObject* go = engine::Instantiate(engine::Templates::Get(name));
        EXPECT_FALSE(go->GetComponentsInChildren<engine::Renderer>(true).empty()) << name;
        engine::DestroyImmediate(go);
    }
    EXPECT_FALSE(log.Contains("drawn magenta")) << "a material missing from the looks file";
}
