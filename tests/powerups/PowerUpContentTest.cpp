#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/store/ContentError.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/Files.h"
#include "engine/testing/World.h"
#include "src/powerups/PowerUp.h"
#include "src/powerups/PowerUpContent.h"
#include "src/rack/Match3Manager.h"

namespace {

// A content folder of our own, with one power-up file in it.
class PowerUpContentFiles : public ::testing::Test {
protected:
    engine::testing::World world;
    std::filesystem::path folder = world.DataPath() / "content";

    void SetUp() override { engine::ContentFolder::SetOverride(folder.string()); }
    void TearDown() override { engine::ContentFolder::Reset(); }
    void Write(const std::string& name, const std::string& json) {
        ASSERT_TRUE(engine::Files::WriteAllText(folder / "powerups" / (name + ".json"), json));
    }
};

}  // namespace

TEST_F(PowerUpContentFiles, BadFieldsNameTheFileAndField) {
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"coinCost": 5})", "currency"},
        {R"({"currency": "Coins", "coinCost": 5})", "currency"},
        {R"({"currency": "Magnets", "coinCost": -5})", "coinCost"},
        {R"({"currency": "Magnets", "coinCost": "many"})", "coinCost"},
    };
    auto* powerUp = engine::GameObject::Create("PowerUp")->AddComponent<PowerUp>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Write("Bad", c.json);
        try {
            PowerUpContent::ApplyButton(*powerUp, "Bad");
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.file(), "powerups/Bad.json");
            EXPECT_EQ(e.field(), c.field);
        }
    }
}

TEST_F(PowerUpContentFiles, MagnetTimings) {
    auto* rack = engine::GameObject::Create("Rack")->AddComponent<Match3Manager>();
    Write("Timings", R"({"magnetMoveToSlotTime": 0.3, "magnetMoveToSlotEase": "OutBack", "magnetMergeJoinTime": 0.15})");
    PowerUpContent::ApplyMagnetTimings(*rack, "Timings");
    EXPECT_FLOAT_EQ(rack->magnetMoveToSlotTime, 0.3f);
    EXPECT_EQ(rack->magnetMoveToSlotEase, engine::Ease::OutBack);
    EXPECT_FLOAT_EQ(rack->magnetMergeJoinTime, 0.15f);
    EXPECT_EQ(rack->magnetJoinEase, engine::Ease::Unset);

    for (const char* bad : {R"({"magnetJoinEase": "Wobbly"})", R"({"magnetMergeJoinTime": -1})"}) {
        Write("Timings", bad);
        EXPECT_THROW(PowerUpContent::ApplyMagnetTimings(*rack, "Timings"), engine::ContentError) << bad;
    }
}
