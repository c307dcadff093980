/*
 * Checks that the lives and camera configs load from the shipped assets, refuse malformed fields
 * and reach the components made from the player templates. Loaded configs are kept in a cache
 * shared by the whole process, so the tests that load them clear it at both ends.
 */
#include <gtest/gtest.h>

#include "app/templates/PlayerTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentError.h"
#include "engine/testing/World.h"
#include "src/player/LivesConfig.h"
#include "src/player/LivesManager.h"
#include "src/playfield/CameraManager.h"
#include "src/playfield/CameraConfig.h"

TEST(PlayerConfigTest, ShippedAssetsLoadOnce) {
    engine::testing::World world;
    engine::Assets::Clear();
    const LivesConfig& lives = LivesConfig::Load("LivesConfig");
    EXPECT_EQ(lives.maxLives, 3);
    EXPECT_EQ(lives.starCollectibleTemplate.name(), "Star");
    // The same address shows that the second Load returned the kept object and did not read the
    // asset again.
    EXPECT_EQ(&LivesConfig::Load("LivesConfig"), &lives);
    const CameraConfig& camera = CameraConfig::Load("CameraConfig");
    EXPECT_FALSE(camera.isMovingForward);
    EXPECT_LT(camera.minRotX, camera.maxRotX);
    engine::Assets::Clear();
}

TEST(PlayerConfigTest, MalformedFieldsNameFileAndField) {
    struct Case {
        const char* json;
        const char* field;
        bool lives;
    };
    // A wrong type, a value below zero, a number in place of a name, a vector one part short, and
    // a boolean in place of a number.
    const Case cases[] = {
        {R"({"maxLives": "three"})", "maxLives", true},
        {R"({"maxLives": -1})", "maxLives", true},
        {R"({"coinCollectibleTemplate": 5})", "coinCollectibleTemplate", true},
        {R"({"offset": [0, 1]})", "offset", false},
        {R"({"minRotX": true})", "minRotX", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            if (c.lives)
                LivesConfig::FromJson(engine::Json::parse(c.json), "player/Bad.json");
            else
                CameraConfig::FromJson(engine::Json::parse(c.json), "playfield/camera/Bad.json");
            // Reached only if the parser took the bad value; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.field(), c.field);
            EXPECT_NE(e.file().find("Bad.json"), std::string::npos);
        }
    }
}

TEST(PlayerConfigTest, TemplatesTakeTheShippedAssets) {
    engine::testing::World world;
    engine::Assets::Clear();
    // The templates have to be registered before Templates::Get can find them by name.
    RegisterPlayerTemplates();
    auto* lives = engine::Instantiate(engine::Templates::Get("LivesManager"))->GetComponent<LivesManager>();
    auto* rig = engine::Instantiate(engine::Templates::Get("LevelCamera"))->GetComponent<CameraManager>();
    world.Frame();
    EXPECT_EQ(lives->livesConfig, &LivesConfig::Load("LivesConfig"));
    EXPECT_EQ(lives->CurrentLives(), 3);
    EXPECT_EQ(rig->config, &CameraConfig::Load("CameraConfig"));
    engine::Assets::Clear();
}
