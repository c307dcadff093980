/*
 * Compares the merges a level's goal asks for with the match items its lanes can supply. Check
 * validates the goal's number first, then asks FiniteItemSupply for the total and throws if it
 * falls short. FiniteItemSupply walks the lanes, stops with -1 at the first endless source and
 * otherwise sums an upper bound of one-time items. The pie test settles beforehand whether logs,
 * stones and turtles can yield match items at all.
 */
#include "src/rack/GoalReachability.h"

#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "engine/store/ContentError.h"
#include "src/playfield/GroundLaneConfig.h"
#include "src/playfield/LevelConfig.h"
#include "src/playfield/LevelRiverLanesSetConfig.h"
#include "src/playfield/RiverMovingLaneConfig.h"
#include "src/playfield/RiverStaticLaneConfig.h"
#include "src/rack/ItemsConfig.h"
#include "src/rack/ObjectivesConfig.h"

namespace {

std::string ObjectivesFile(const ObjectivesConfig& c) { return "rack/objectives/" + c.name + ".json"; }

// A platform's pie yields match items when its match slice is not empty, or when every slice is
// (an empty pie always yields one).
bool PieYieldsItems(float base, const ObjectivesConfig& c, bool hasStarSlice) {
    if (base > 0) return true;
    // Logs have no star slice: with a base of 0 and only starSpawnChance set to 5, a log's pie
    // sums to 0 and counts as empty, while a stone's sums to 5 and yields no match item.
    const float others = c.coinSpawnChance + (hasStarSlice ? c.starSpawnChance : 0) + c.livesSpawnChance +
                         c.nothingSpawnChance;
    return !(others > 0);
}

}  // namespace

int GoalReachability::FiniteItemSupply(const LevelConfig& level) {
    const ObjectivesConfig* goal = level.objectivesConfig;
    const ItemsConfig* items = level.itemsConfig;
    // Check has already returned when goal or items is null, so from there only a missing lane set
    // gives 0, which is too few for any valid goal.
    if (!goal || !items || !level.lanesSpawnConfig) return 0;
    const bool logs = PieYieldsItems(goal->logSpawnRate, *goal, false);
    const bool stones = PieYieldsItems(goal->stoneSpawnRate, *goal, true);
    const bool turtles = PieYieldsItems(goal->turtleSpawnRate, *goal, true);
    // A horizontalSize of 4 gives 9 cells.
    const int cells = 2 * level.horizontalSize + 1;
    const int types = static_cast<int>(items->types.size());
    int finite = 0;
    for (const RiverLanesSpawnConfig* lane : level.lanesSpawnConfig->riverLanesConfigArray) {
        if (!lane) continue;
        if (dynamic_cast<const RiverMovingLaneConfig*>(lane)) {
            if (logs) return -1;
        } else if (auto* water = dynamic_cast<const RiverStaticLaneConfig*>(lane)) {
            int stoneCells = 0, turtleCells = 0;
            if (water->hasRandomPlatformSpawnChance) {
                if (water->staticPlaformSpawnChance > 0) {
                    turtleCells = water->hasTurtles && water->turleSpawnChance > 0 ? cells : 0;
                    // This is an upper bound, so a cell that may become either platform counts for
                    // both: with 9 cells and a turtle chance of 40, both counts are 9. Only at 100
                    // or more are stones ruled out.
                    stoneCells = water->hasTurtles && water->turleSpawnChance >= 100 ? 0 : cells;
                }
            } else {
                // Authored entries past the lane's width are ignored, and cells past the end of a
                // short list add nothing.
                for (int i = 0; i < cells && i < static_cast<int>(water->platfromsSpawnPositions.size()); ++i) {
                    const int code = water->platfromsSpawnPositions[static_cast<std::size_t>(i)];
                    stoneCells += code == RiverStaticLaneConfig::CodeStone;
                    turtleCells += code == RiverStaticLaneConfig::CodeTurtle;
                }
            }
            if (turtleCells > 0 && turtles) return -1;
            if (stones) finite += stoneCells;
        } else if (auto* ground = dynamic_cast<const GroundLaneConfig*>(lane)) {
            // Birds ask the stone pie until it gives them something.
            if (ground->hasBird && stones) return -1;
            // These lanes add nothing to the sum. The bird test has to come before this line,
            // because a bird on such a lane is still an endless source.
            if (ground->hasRandomObstaclesSpawnChance || ground->isTrainLane || ground->isCrabLane) continue;
            for (int i = 0; i < cells && i < static_cast<int>(ground->obstaclesSpawnPositions.size()); ++i) {
                const int code = ground->obstaclesSpawnPositions[static_cast<std::size_t>(i)];
                if (code == GroundLaneConfig::CodeStoneItem && stones) ++finite;
                // Placed item types do not depend on any pie. With three types left in the list,
                // the first three item codes count and the next one selects nothing.
                if (code >= GroundLaneConfig::CodeFirstItemType && code - GroundLaneConfig::CodeFirstItemType < types)
                    ++finite;
            }
        }
    }
    return finite;
}

void GoalReachability::Check(const LevelConfig& level) {
    const ObjectivesConfig* goal = level.objectivesConfig;
    const ItemsConfig* items = level.itemsConfig;
    if (!goal || !items) return;
    // The range test below must precede the cast to int. Its cap of 1e6 keeps the value exact as a
    // float and three times it well inside an int.
    const float needed = goal->totalMatchesNeeded;
    // The goal is met when the merge count equals it, counting up from 0 by ones.
    if (!std::isfinite(needed) || needed < 1 || needed != std::floor(needed) || needed > 1e6f)
        throw engine::ContentError(ObjectivesFile(*goal), "totalMatchesNeeded",
                                   "must be a whole number of merges from 1, found " + engine::Format("{0}", needed) +
                                       ": level '" + level.name + "' could never be won");
    if (items->types.empty())
        throw engine::ContentError("rack/items/" + items->name + ".json", "types",
                                   "lists no item type, so level '" + level.name + "' has nothing to merge");
    const int supply = FiniteItemSupply(level);
    const int itemsNeeded = 3 * static_cast<int>(needed);
    // Four merges need 12 items, so a supply of 9 throws. A supply of -1 is endless and passes.
    if (supply >= 0 && supply < itemsNeeded)
        throw engine::ContentError(ObjectivesFile(*goal), "totalMatchesNeeded",
                                   engine::Format("{0} merges need {1} items, but level '{2}' carries at most {3} "
                                                  "(no log, turtle or bird brings items without end)",
                                                  needed, itemsNeeded, level.name, supply));
}
