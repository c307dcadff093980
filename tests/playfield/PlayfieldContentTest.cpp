#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/store/Assets.h"
#include "engine/store/ContentError.h"
#include "engine/store/ContentFolder.h"
#include "engine/testing/World.h"
#include "src/playfield/AllLevelsConfig.h"
#include "src/playfield/GroundLaneConfig.h"
#include "src/playfield/LevelConfig.h"
#include "src/playfield/LevelRiverLanesSetConfig.h"
#include "src/playfield/PlayfieldContent.h"
#include "src/playfield/RiverMovingLaneConfig.h"
#include "src/playfield/RiverStaticLaneConfig.h"

namespace fs = std::filesystem;

namespace {

// A content folder of its own, so each case writes just the files it needs.
class PlayfieldContentTest : public ::testing::Test {
public:
    void SetUp() override {
        root = world.DataPath() / "content";
        engine::ContentFolder::SetOverride(root.string());
        engine::Assets::Clear();
    }
    void TearDown() override {
        engine::Assets::Clear();
        engine::ContentFolder::Reset();
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::path p = root / "playfield" / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    void WriteLevel(int zMax, const std::string& stonesCodes) {
        Write("levels/L.json", R"({"lanesSpawnConfig": "S", "horizontalSize": )" + std::to_string(zMax) +
                                   R"(, "terrainType": 2, "itemsConfig": "Items"})");
        Write("lanesets/S.json", R"({"riverLanesConfigArray": ["G", "M", "St", "G"]})");
        Write("lanes/G.json", R"({"laneType": 0, "hasRandomObstaclesSpawnChance": true, "obstacleSpawnChance": 50,
                                  "spawnableObstacleTemplates": ["Rock"], "trampolinePosistion": 2})");
        Write("lanes/M.json", R"({"laneType": 1, "minGap": 1, "maxGap": 3, "spawnLarge": true})");
        Write("lanes/St.json", R"({"laneType": 2, "platfromsSpawnPositions": )" + stonesCodes + "}");
    }
    engine::testing::World world;
    fs::path root;
};

}  // namespace

TEST_F(PlayfieldContentTest, LevelWithAllThreeLaneKindsLoadsAndSharesLaneAssets) {
    WriteLevel(1, "[1, 2, 0]");
    LevelConfig& level = PlayfieldContent::LoadLevel("L");
    EXPECT_EQ(level.horizontalSize, 1);
    EXPECT_EQ(level.terrainType, TerrainType::Fall);
    EXPECT_EQ(level.itemsConfigName, "Items");
    auto& lanes = level.lanesSpawnConfig->riverLanesConfigArray;
    ASSERT_EQ(lanes.size(), 4u);
    auto* ground = dynamic_cast<GroundLaneConfig*>(lanes[0]);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->obstacleSpawnChance, 50);
    EXPECT_TRUE(ground->ignorePrev);  // defaults hold for fields the file leaves out
    EXPECT_EQ(ground->minItemsDropped, 2);
    EXPECT_EQ(ground->spawnableObstacleTemplates.at(0).name(), "Rock");
    EXPECT_EQ(lanes[0], lanes[3]);  // one asset, however often it is named
    auto* moving = dynamic_cast<RiverMovingLaneConfig*>(lanes[1]);
    ASSERT_NE(moving, nullptr);
    EXPECT_TRUE(moving->spawnLarge);
    auto* stat = dynamic_cast<RiverStaticLaneConfig*>(lanes[2]);
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->platfromsSpawnPositions, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(&PlayfieldContent::LoadLevel("L"), &level);
}

TEST_F(PlayfieldContentTest, OnlyTheCodeListsALaneKindReadsAreChecked) {
    struct Case {
        const char* lane;
        bool loads;
    };
    // Two cells per lane short of a layout in each lane below (zMax 2: five cells, no list given).
    const Case cases[] = {
        {R"({"laneType": 0, "isTrainLane": true, "spawnableTrainTemplates": ["Train"]})", true},
        {R"({"laneType": 0, "isCrabLane": true, "firstCrabPosition": 1, "spawnableCrabTemplates": ["Crab"]})", true},
        {R"({"laneType": 0, "isTrainLane": true, "isCrabLane": true})", true},
        {R"({"laneType": 0, "hasRandomObstaclesSpawnChance": true, "obstacleSpawnChance": 40})", true},
        {R"({"laneType": 0, "obstaclesSpawnPositions": [1, 0, 0, 0, 1]})", true},
        {R"({"laneType": 0, "obstaclesSpawnPositions": [1, 0, 1]})", false},
        {R"({"laneType": 0})", false},
        {R"({"laneType": 2, "hasRandomPlatformSpawnChance": true, "staticPlaformSpawnChance": 40})", true},
        {R"({"laneType": 2, "platfromsSpawnPositions": [1]})", false},
        {R"({"laneType": 1, "minGap": 1, "maxGap": 3})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lane);
        engine::Assets::Clear();
        fs::remove_all(root);
        Write("levels/L.json", R"({"lanesSpawnConfig": "S", "horizontalSize": 2})");
        Write("lanesets/S.json", R"({"riverLanesConfigArray": ["X"]})");
        Write("lanes/X.json", c.lane);
        if (c.loads) {
            EXPECT_NO_THROW(PlayfieldContent::LoadLevel("L"));
        } else {
            EXPECT_THROW(PlayfieldContent::LoadLevel("L"), engine::ContentError);
        }
    }
}

TEST_F(PlayfieldContentTest, BadFilesAreErrorsNamingFileAndField) {
    struct Case {
        const char* what;
        std::function<void(PlayfieldContentTest&)> write;
        std::string file, field;
    };
    std::vector<Case> cases = {
        {"short code list", [](PlayfieldContentTest& t) { t.WriteLevel(2, "[1, 0, 1]"); }, "playfield/lanes/St.json",
         "platfromsSpawnPositions"},
        {"unknown lane type",
         [](PlayfieldContentTest& t) {
             t.WriteLevel(1, "[0, 0, 0]");
             t.Write("lanes/M.json", R"({"laneType": 7})");
         },
         "playfield/lanes/M.json", "laneType"},
        {"wrong field type",
         [](PlayfieldContentTest& t) {
             t.WriteLevel(1, "[0, 0, 0]");
             t.Write("lanes/G.json", R"({"laneType": 0, "obstacleSpawnChance": "lots"})");
         },
         "playfield/lanes/G.json", "obstacleSpawnChance"},
        {"terrain out of range",
         [](PlayfieldContentTest& t) {
             t.WriteLevel(1, "[0, 0, 0]");
             t.Write("levels/L.json", R"({"lanesSpawnConfig": "S", "terrainType": 9})");
         },
         "playfield/levels/L.json", "terrainType"},
        {"missing lane file",
         [](PlayfieldContentTest& t) {
             t.WriteLevel(1, "[0, 0, 0]");
             t.Write("lanesets/S.json", R"({"riverLanesConfigArray": ["Nope"]})");
         },
         "playfield/lanes/Nope.json", ""},
    };
    for (auto& c : cases) {
        engine::Assets::Clear();
        fs::remove_all(root);
        c.write(*this);
        try {
            PlayfieldContent::LoadLevel("L");
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << c.what << ": " << e.what();
            EXPECT_EQ(e.field(), c.field) << c.what << ": " << e.what();
        }
    }
}

TEST(ShippedPlayfieldContent, EveryLevelLoads) {
    engine::testing::World world;
    engine::Assets::Clear();
    AllLevelsConfig& all = PlayfieldContent::LoadAllLevels("AllLevelsConfig");
    EXPECT_GE(all.levels.size(), 1u);
    for (LevelConfig* level : all.levels) EXPECT_FALSE(level->lanesSpawnConfig->riverLanesConfigArray.empty());
    PlayfieldContent::LoadLaneSet("OutOfBounds");
    engine::Assets::Clear();
}
