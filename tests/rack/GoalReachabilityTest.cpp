/*
 * Checks which lane layouts can supply enough items for a level's merge goal, and which content
 * error is raised when they cannot. Each case gets a fresh Level, adds its lanes, sets the goal,
 * and has the error turned into one string to compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/store/ContentError.h"
#include "src/playfield/GroundLaneConfig.h"
#include "src/playfield/LevelConfig.h"
#include "src/playfield/LevelRiverLanesSetConfig.h"
#include "src/playfield/RiverMovingLaneConfig.h"
#include "src/playfield/RiverStaticLaneConfig.h"
#include "src/rack/GoalReachability.h"
#include "src/rack/ItemsConfig.h"
#include "src/rack/MatchType.h"
#include "src/rack/ObjectivesConfig.h"

namespace {

// One level of zMax 1 (three cells a lane) with two item types, built from its lanes.
struct Level {
    // The configs below point at each other inside this one object, so a Level must stay where it
    // was built; a moved one would still point into the old object.
    MatchType apple, pear;
    ItemsConfig items;
    ObjectivesConfig goal;
    LevelRiverLanesSetConfig set;
    // Owns the lanes, while the set holds plain pointers to them. The lanes live on the heap, so
    // those pointers and the references Add returns survive growth of this vector.
    std::vector<std::unique_ptr<RiverLanesSpawnConfig>> lanes;
    LevelConfig level;

    Level() {
        apple.id = 0;
        pear.id = 1;
        items.name = "Items_Test";
        items.types = {&apple, &pear};
        goal.name = "Objectives_Test";
        // Every spawn rate starts above zero, so a case that needs a pie without items has to
        // switch it off itself.
        goal.stoneSpawnRate = goal.logSpawnRate = goal.turtleSpawnRate = 50;
        goal.coinSpawnChance = 10;
        level.name = "Level_Test";
        level.horizontalSize = 1;
        level.lanesSpawnConfig = &set;
        level.objectivesConfig = &goal;
        level.itemsConfig = &items;
    }
    template <class L>
    L& Add() {
        lanes.push_back(std::make_unique<L>());
        set.riverLanesConfigArray.push_back(lanes.back().get());
        return static_cast<L&>(*lanes.back());
    }
    RiverStaticLaneConfig& Stones(std::vector<int> codes) {
        auto& lane = Add<RiverStaticLaneConfig>();
        lane.platfromsSpawnPositions = std::move(codes);
        return lane;
    }
};

// Gives "file field" for a content error and an empty string when the check passes. Another kind
// of exception is not caught and fails the test.
std::string ErrorOf(const Level& l) {
    try {
        GoalReachability::Check(l.level);
    } catch (const engine::ContentError& e) {
        return e.file() + " " + e.field();
    }
    return "";
}

}  // namespace

// A goal is reachable when some lane brings items without end, or the items placed once are
// enough for three per merge; otherwise it is an error naming the objectives file and field.
TEST(GoalReachabilityTest, AGoalTheLanesCannotFeedIsAContentError) {
    const std::string bad = "rack/objectives/Objectives_Test.json totalMatchesNeeded";
    struct Case {
        const char* name;
        float goal;
        // A plain function pointer takes lambdas without captures, so a case can work on nothing
        // but the Level it is given.
        void (*lanes)(Level&);
        bool reachable;
    };
    const Case cases[] = {
        {"three stones for one merge", 1, [](Level& l) { l.Stones({1, 1, 1}); }, true},
        {"three stones for two merges", 2, [](Level& l) { l.Stones({1, 1, 1}); }, false},
        {"placed ground items count too", 2,
         [](Level& l) {
             // Two merges need 2 * 3 = 6 items: three from the stones and three from the ground
             // codes 4, 5 and 3.
             l.Stones({1, 1, 1});
             l.Add<GroundLaneConfig>().obstaclesSpawnPositions = {4, 5, 3};
         },
         true},
        {"a code past the type list places nothing", 2,
         [](Level& l) {
             // Code 9 adds nothing, so at most five items are placed and the six for two merges
             // are not reached.
             l.Stones({1, 1, 1});
             l.Add<GroundLaneConfig>().obstaclesSpawnPositions = {4, 9, 3};
         },
         false},
        {"logs never stop coming", 50, [](Level& l) { l.Add<RiverMovingLaneConfig>(); }, true},
        {"turtles refill when they rise", 50, [](Level& l) { l.Stones({2, 0, 0}); }, true},
        {"birds ask the stone pie", 50, [](Level& l) { l.Add<GroundLaneConfig>().hasBird = true; }, true},
        {"logs whose pie holds no items bring none", 5,
         [](Level& l) {
             // The coin chance of 10 remains, so this pie is not empty but holds no items. The
             // next case clears the coin chance too, and an empty pie does give items.
             l.goal.logSpawnRate = 0;
             l.Add<RiverMovingLaneConfig>();
         },
         false},
        {"an empty pie always gives an item", 5,
         [](Level& l) {
             // Assigned in place, so the level's pointer to goal stays valid. The name is given
             // again because the expected error path contains it.
             l.goal = ObjectivesConfig{"Objectives_Test"};
             l.Add<RiverMovingLaneConfig>();
         },
         true},
        {"no merge goal is ever met at 0", 0, [](Level& l) { l.Add<RiverMovingLaneConfig>(); }, false},
        {"nor at a fraction", 2.5f, [](Level& l) { l.Add<RiverMovingLaneConfig>(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level;
        c.lanes(level);
        // Set after the lanes function has run, since a case may replace the whole goal config and
        // would wipe a value set earlier.
        level.goal.totalMatchesNeeded = c.goal;
        EXPECT_EQ(ErrorOf(level), c.reachable ? "" : bad);
    }

    // A moving lane would feed a goal without end, but with no types there is nothing to bring,
    // and the error names the items file instead of the objectives file.
    Level noTypes;
    noTypes.Add<RiverMovingLaneConfig>();
    noTypes.items.types.clear();
    EXPECT_EQ(ErrorOf(noTypes), "rack/items/Items_Test.json types");
}
