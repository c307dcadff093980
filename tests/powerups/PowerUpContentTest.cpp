/*
 * Checks that a power-up file with a missing or bad field raises an error naming that file and
 * field. The fixture redirects content loading to a folder in the test world's data path, and
 * TearDown must undo this or later tests would read from there.
 */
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

namespace {

// A content folder of our own, with one power-up file in it.
class PowerUpContentFiles : public ::testing::Test {
protected:
    // Must stay declared before folder, whose initializer calls it; members are initialized in
    // declaration order.
    engine::testing::World world;
    std::filesystem::path folder = world.DataPath() / "content";

    void SetUp() override { engine::ContentFolder::SetOverride(folder.string()); }
    void TearDown() override { engine::ContentFolder::Reset(); }
    void Write(const std::string& name, const std::string& json) {
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(engine::Files::WriteAllText(folder / "powerups" / (name + ".json"), json));
    }
};

}  // namespace

TEST_F(PowerUpContentFiles, BadFieldsNameTheFileAndField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // In order: a missing field, a value that is not accepted, a negative number and a wrong type.
    // Each file has a single fault, so the field named is unambiguous.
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
