/*
 * Writes small JSON files into a content folder of its own and checks what PlayfieldContent makes
 * of them. Loading starts at a level file, follows its lane set by name and then each lane by
 * name, and afterwards checks the lists and the layout. Good files must give the right config
 * classes, and bad ones a ContentError that names file and field. Loaded assets are cached by
 * name, so tests that reuse names clear the cache and delete the files between cases. One test
 * reads the game's own content instead.
 */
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
    // Points the loader at this test's folder and empties the cache, so an asset loaded earlier
    // under the same name cannot answer for a new file.
    void SetUp() override {
        root = world.DataPath() / "content";
        engine::ContentFolder::SetOverride(root.string());
        engine::Assets::Clear();
    }
    // Both steps matter to later tests: the cache must not keep these assets, and the override
    // must go so that the shipped content can be found again.
    void TearDown() override {
        engine::Assets::Clear();
        engine::ContentFolder::Reset();
    }
    // The path is relative to the playfield folder, and missing folders are made first. The stream
    // is a temporary, closed at the end of its statement, so the file is complete before a load
    // reads it.
    void Write(const std::string& rel, const std::string& text) {
        fs::path p = root / "playfield" / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // Writes a full level with ground, moving, stone and again the same ground lane. A lane has 2
    // * zMax + 1 cells, so stonesCodes needs three codes for zMax 1 and five for zMax 2. The
    // ground lane draws its obstacles at random and needs no list.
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

// The number in laneType picks the class: 0 ground, 1 moving, 2 static. The casts check that
// choice, and the values after them check that each class read its own fields.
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
    // Uses at(), so an empty list ends in an exception rather than a read past the end.
    EXPECT_EQ(ground->spawnableObstacleTemplates.at(0).name(), "Rock");
    EXPECT_EQ(lanes[0], lanes[3]);  // one asset, however often it is named
    auto* moving = dynamic_cast<RiverMovingLaneConfig*>(lanes[1]);
    ASSERT_NE(moving, nullptr);
    EXPECT_TRUE(moving->spawnLarge);
    auto* stat = dynamic_cast<RiverStaticLaneConfig*>(lanes[2]);
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->platfromsSpawnPositions, (std::vector<int>{1, 2, 0}));
    // Compares addresses: a second load gives back the same object instead of parsing the file
    // again.
    EXPECT_EQ(&PlayfieldContent::LoadLevel("L"), &level);
}

// A ground or stone lane needs a full code list only if its code reads one. Train, crab and random
// lanes and moving lanes load without a list. A plain ground lane needs five codes here, so three
// codes or none is an error.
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
        // The cases share the names L, S and X. Without clearing the cache, the lane of the case
        // before could be returned and the new text would not be read.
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

// The file blamed has to be the one that holds the fault, not the level that led to it. The first
// case gives three codes where zMax 2 needs five; the others start from a good level and then
// overwrite one file.
TEST_F(PlayfieldContentTest, BadFilesAreErrorsNamingFileAndField) {
    struct Case {
        const char* what;
        // Takes the test as an argument so the table can hold plain lambdas. They call Write and
        // WriteLevel through the base class, which works because those members are public;
        // protected ones could not be reached that way from a derived test.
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
            // Reached only when the load did not throw. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << c.what << ": " << e.what();
            // The field must match exactly. It is empty for a missing file, where no field is at
            // fault.
            EXPECT_EQ(e.field(), c.field) << c.what << ": " << e.what();
        }
    }
}

// Loading a level also walks its lanes for cells no hop reaches.
TEST(ShippedPlayfieldContent, EveryLevelLoads) {
    // Without the fixture no folder override is set, so this reads the default content folder.
    engine::testing::World world;
    engine::Assets::Clear();
    AllLevelsConfig& all = PlayfieldContent::LoadAllLevels("AllLevelsConfig");
    EXPECT_GE(all.levels.size(), 1u);
    for (LevelConfig* level : all.levels) EXPECT_FALSE(level->lanesSpawnConfig->riverLanesConfigArray.empty());
    // Loaded on its own as a lane set; an exception from it fails the test.
    PlayfieldContent::LoadLaneSet("OutOfBounds");
    engine::Assets::Clear();
}

// Every cell that can hold an item must be reachable from the frog's start by hops over cells it
// can stand on. Five cells per lane (zMax 2); lanes by name below.
TEST_F(PlayfieldContentTest, ALayoutThatWallsOffACellThatCanHoldAnItemIsAnErrorNamingItsLaneFile) {
    const std::pair<const char*, const char*> lanes[] = {
        {"Go", R"({"laneType": 0, "obstaclesSpawnPositions": [0, 0, 0, 0, 0]})"},
        {"Wall", R"({"laneType": 0, "obstaclesSpawnPositions": [1, 0, 0, 0, 0]})"},
        {"Bar", R"({"laneType": 0, "obstaclesSpawnPositions": [1, 1, 1, 1, 1]})"},
        {"Spring", R"({"laneType": 0, "obstaclesSpawnPositions": [0, 0, 0, 0, 0], "trampolinePosistion": 2})"},
        {"Blocked", R"({"laneType": 0, "obstaclesSpawnPositions": [0, 0, 1, 0, 0]})"},
        {"Stone", R"({"laneType": 2, "platfromsSpawnPositions": [1, 0, 1, 1, 1]})"},
        {"Stones", R"({"laneType": 2, "platfromsSpawnPositions": [1, 1, 0, 1, 1]})"},
        {"Far", R"({"laneType": 2, "platfromsSpawnPositions": [0, 0, 0, 0, 1]})"},
        {"Logs", R"({"laneType": 1, "minGap": 1, "maxGap": 2})"},
    };
    struct Case {
        const char* what;
        const char* set;
        const char* badFile;  // empty: the level loads
        const char* field;
        const char* cell;
    };
    // Two cases show other ways in: logs carry the frog along the lane until it is level with the
    // stone at z 2, and the trampoline takes it over the full row of obstacles in lane 1.
    const Case cases[] = {
        {"a stone between two obstacles and water", R"(["Go", "Wall", "Stone", "Wall"])", "Stone",
         "platfromsSpawnPositions", "cell z -2 of lane 2"},
        {"the same stone with a stone beside it", R"(["Go", "Wall", "Stones", "Wall"])", "", "", ""},
        {"a lone stone that logs drift past", R"(["Go", "Logs", "Far"])", "", "", ""},
        {"a lone stone beyond a lane of obstacles", R"(["Go", "Bar", "Far"])", "Far", "platfromsSpawnPositions",
         "cell z 2 of lane 2"},
        {"a lane behind a wall, one asset shared with the start lane", R"(["Go", "Bar", "Go"])", "Go",
         "obstaclesSpawnPositions", "cell z -2 of lane 2"},
        {"the same lane reached by a trampoline", R"(["Spring", "Bar", "Go"])", "", "", ""},
        {"a start on an obstacle", R"(["Blocked", "Go"])", "Blocked", "obstaclesSpawnPositions", "starts on cell z 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Assets::Clear();
        fs::remove_all(root);
        Write("levels/L.json", R"({"lanesSpawnConfig": "S", "horizontalSize": 2})");
        Write("lanesets/S.json", std::string(R"({"riverLanesConfigArray": )") + c.set + "}");
        // The lane files are the same in each case and just the set differs, so a verdict comes
        // from the order of the lanes.
        for (const auto& [name, text] : lanes) Write(std::string("lanes/") + name + ".json", text);
        if (std::string(c.badFile).empty()) {
            EXPECT_NO_THROW(PlayfieldContent::LoadLevel("L"));
            continue;
        }
        try {
            PlayfieldContent::LoadLevel("L");
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& e) {
            // The error names the lane's file, but one lane file can serve several places: Go is
            // both lane 0 and lane 2 in one case. The message therefore also has to give the cell
            // with its lane number and the level's file.
            EXPECT_EQ(e.file(), std::string("playfield/lanes/") + c.badFile + ".json") << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.cell), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("playfield/levels/L.json"), std::string::npos) << e.what();
        }
    }
}
