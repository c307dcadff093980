/*
 * Loads the slot machine, world and background content and checks a few values that the game
 * relies on, then feeds the loaders broken files. The loaders return references to shared objects,
 * so identity is compared by address. The broken files are written under the test world's data
 * path and reached through a content folder override, which is reset at the end.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/store/ContentError.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/Files.h"
#include "engine/testing/World.h"
#include "src/meta/BackgroundAssets.h"
#include "src/meta/MetaWorldAssets.h"
#include "src/meta/SlotMachineAssets.h"

using namespace Brio::SlotMachine;
using namespace Brio::MetaWorld;

TEST(MetaContent, TheShippedSlotMachineLoadsWithSharedSymbols) {
    engine::testing::World world;
    SlotMachineConfig& config = SlotMachineAssets::LoadConfig("SlotMachine");
    // A second load by the same name must return the same object and not an equal copy.
    EXPECT_EQ(&SlotMachineAssets::LoadConfig("SlotMachine"), &config);
    ASSERT_NE(config.allSlotDatas, nullptr);
    EXPECT_EQ(config.numberOfRows, 3);
    EXPECT_EQ(config.rowTemplate.name(), "SlotMachineRow");
    EXPECT_FALSE(config.BaseRewardFeedback.IsSet());
    ASSERT_EQ(config.allSlotDatas->slotDatas.size(), 4u);
    SlotMachineSlotData* cherry = config.allSlotDatas->slotDatas[0];
    EXPECT_EQ(cherry->name(), "Cherry");
    ASSERT_NE(cherry->icon, nullptr);
    EXPECT_EQ(cherry->icon->name(), "SlotCherryIcon");

    SlotsWeightsSettings& weights = SlotMachineAssets::LoadWeights("SlotWeights");
    ASSERT_FALSE(weights.datasWeights.empty());
    // The symbol is reached through two separate assets, the config and the weights. Code that
    // compares symbols by pointer works only if both lead to one object.
    EXPECT_EQ(weights.datasWeights[0].type, cherry) << "one symbol, one object";
}

TEST(MetaContent, TheShippedWorldAndThemesLoad) {
    engine::testing::World world;
    MetaWorldConfig& config = MetaWorldAssets::LoadConfig("MetaWorldConfig");
    ASSERT_EQ(config.worlds.size(), 1u);
    MetaWorld& village = *config.worlds[0];
    EXPECT_EQ(village.controller.name(), "VillageWorld");
    EXPECT_GE(village.buildingData.size(), 3u) << "an opponent's world needs at least 3 slots";
    EXPECT_LT(village.minReward, village.maxReward);
    EXPECT_EQ(village.buildingData[0]->buildingTemplate.name(), "HouseVisual");

    BackgroundsList& themes = BackgroundAssets::LoadList("Backgrounds");
    ASSERT_EQ(themes.backgrounds.size(), 3u);
    const Background& first = *themes.backgrounds[0].background;
    EXPECT_EQ(first.backgroundName, "Meadow");
    ASSERT_NE(first.material, nullptr);
    EXPECT_EQ(first.material->name(), "MeadowSky");
    EXPECT_EQ(first.color, engine::Color(0.45f, 0.8f, 0.35f, 1));
    EXPECT_GT(themes.backgrounds[1].background->price, 0);
    EXPECT_EQ(themes.NumberOfLevelsWithBackground(), 15);
}

// Each text breaks one field: a weight entry without its type, a cost given as a string, and a
// colour with two components. The reported field includes the position in an array, as in
// datasWeights[0].type, so a bad entry can be found in a long list.
TEST(MetaContent, AMalformedFileNamesItselfAndTheField) {
    engine::testing::World world;
    const std::string content = (world.DataPath() / "content").string();
    struct Case {
        const char* file;
        const char* text;
        const char* field;
    };
    for (Case c : {Case{"meta/slotmachine/weights/Bad.json", R"({"datasWeights": [{"weight": 3}]})", "datasWeights[0].type"},
                   Case{"meta/world/buildings/Bad.json", R"({"cost": "cheap"})", "cost"},
                   Case{"meta/backgrounds/themes/Bad.json", R"({"color": [1, 0]})", "color"}}) {
        ASSERT_TRUE(engine::Files::WriteAllText(content + "/" + c.file, c.text));
        engine::ContentFolder::SetOverride(content);
        try {
            // The folder in the path decides which loader runs, so a new case in another folder
            // needs its own branch or it will be loaded as a theme.
            if (std::string(c.file).find("weights") != std::string::npos) SlotMachineAssets::LoadWeights("Bad");
            else if (std::string(c.file).find("buildings") != std::string::npos) MetaWorldAssets::LoadBuilding("Bad");
            else BackgroundAssets::LoadTheme("Bad");
            // Reached only when the loader returns without throwing, which would otherwise let the
            // case pass unnoticed.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const engine::ContentError& e) {
            // The error is searched for the relative path because the content folder comes before
            // it.
            EXPECT_NE(e.file().find(c.file), std::string::npos) << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
    // The override is still active here, and the test has written no world file called Missing
    // into that folder.
    EXPECT_THROW(MetaWorldAssets::LoadWorld("Missing"), engine::ContentError);
    // Ends the override so that later loads no longer look in this test's folder.
    engine::ContentFolder::Reset();
}
