/*
 * Loads the level list from JSON and, through it, levels, lane sets and lanes, refusing bad
 * content with a ContentError that names file and field. Each loader calls the one below it and
 * keeps plain pointers to what that returns. Once a level's lanes are loaded, LoadLevel checks the
 * lengths of their code lists and then searches the layout for cells the frog cannot reach. That
 * order matters, because the search indexes the code lists without checking their size.
 */
#include "src/playfield/PlayfieldContent.h"

#include <deque>
#include <vector>

#include "engine/store/Assets.h"
#include "engine/store/ContentLoader.h"
#include "engine/store/ContentError.h"
#include "engine/store/JsonRead.h"
#include "src/playfield/AllLevelsConfig.h"
#include "src/playfield/GroundLaneConfig.h"
#include "src/playfield/LevelConfig.h"
#include "src/playfield/LevelRiverLanesSetConfig.h"
#include "src/playfield/RiverStaticLaneConfig.h"

using engine::Assets;
using engine::ContentError;
using engine::Json;
using engine::JsonRead;

namespace {

// Folder lanes and name river give playfield/lanes/river.json. LoadLaneSet compares an error's
// file with this result, so loaders and checks must build their paths here.
std::string FileOf(const std::string& folder, const std::string& name) {
    return "playfield/" + (folder.empty() ? "" : folder + "/") + name + ".json";
}

// A code list the lane reads needs a code for every cell of the lane; one it never reads is left alone.
void CheckCodeList(const RiverLanesSpawnConfig& lane, const LevelConfig& level) {
    // A horizontalSize of 4 gives 9 cells, z -4 to 4. A longer list passes; its extra codes are
    // not used by the check.
    const std::size_t cells = static_cast<std::size_t>(2 * level.horizontalSize + 1);
    for (const RiverLanesSpawnConfig::CodeList& list : lane.CodeListsRead())
        if (list.codes->size() < cells)
            throw ContentError(FileOf("lanes", lane.name), list.field,
                               "has " + std::to_string(list.codes->size()) + " codes but level '" + level.name +
                                   "' has " + std::to_string(cells) + " cells per lane");
}

// What a frog finds on a cell of the playable span, as far as the layout decides it. Cells that a
// random layout fills differently every play count as open: the check is about layouts that are
// the same every time.
enum class Cell { Blocked, Water, Open, Trampoline };

// The layout of one lane as the reachability search sees it. The vector is indexed by z + zMax, so
// z -zMax is element 0.
struct LaneCells {
    const RiverLanesSpawnConfig* lane = nullptr;
    bool stream = false;  // logs drift past every cell: the frog reaches any cell of the lane
    std::vector<Cell> cells;
    // Index of the lane a trampoline launches to; it stays -1 in a lane without one.
    int trampolineTarget = -1;
    const char* layoutField = "";  // the field a designer changes to open the lane up
};

// Every cell starts as Open and the branches only mark exceptions. For a fixed layout the lane's
// code list must already have passed CheckCodeList.
LaneCells ReadLane(const RiverLanesSpawnConfig& lane, int zMax, int laneCount) {
    const std::size_t width = static_cast<std::size_t>(2 * zMax + 1);
    LaneCells out;
    out.lane = &lane;
    out.cells.assign(width, Cell::Open);
    const auto at = [&](int z) -> Cell& { return out.cells[static_cast<std::size_t>(z + zMax)]; };
    if (auto* ground = dynamic_cast<const GroundLaneConfig*>(&lane)) {
        switch (ground->GroundKind()) {
            // A train lane has no cells blocked by its layout, so the whole width stays Open.
            case GroundLaneConfig::Kind::Train: out.layoutField = "isTrainLane"; break;
            case GroundLaneConfig::Kind::Crab:
                out.layoutField = "isCrabLane";
                // Both edge cells are blocked; with zMax 0 they are the same, single cell.
                at(zMax) = at(-zMax) = Cell::Blocked;
                break;
            case GroundLaneConfig::Kind::Obstacles:
                // With random obstacles only the two edges are known in advance, so the cells
                // between them stay Open.
                if (ground->hasRandomObstaclesSpawnChance) {
                    out.layoutField = "obstacleSpawnChance";
                    at(zMax) = at(-zMax) = Cell::Blocked;
                } else {
                    out.layoutField = "obstaclesSpawnPositions";
                    for (int z = -zMax; z <= zMax; ++z)
                        if (ground->obstaclesSpawnPositions[static_cast<std::size_t>(z + zMax)] ==
                            GroundLaneConfig::CodeObstacle)
                            at(z) = Cell::Blocked;
                }
                // Position 0 stands for no trampoline, so one cannot be placed on the middle cell,
                // and a position outside the lane is ignored. This runs after the obstacles, so a
                // trampoline replaces an obstacle on the same cell.
                if (const int t = ground->trampolinePosistion; t != 0 && t >= -zMax && t <= zMax) {
                    at(t) = Cell::Trampoline;
                    // The last lane launches back to lane 0 and other lanes launch to the end: in
                    // a level of 12 lanes the target is 0 or 11.
                    out.trampolineTarget = ground->isLastLane ? 0 : laneCount - 1;
                }
                break;
        }
    } else if (auto* still = dynamic_cast<const RiverStaticLaneConfig*>(&lane)) {
        if (still->hasRandomPlatformSpawnChance) {
            out.layoutField = "staticPlaformSpawnChance";
            // As with random obstacles, only the edges are certain; here they are water.
            at(zMax) = at(-zMax) = Cell::Water;
        } else {
            out.layoutField = "platfromsSpawnPositions";
            for (int z = -zMax; z <= zMax; ++z) {
                const int code = still->platfromsSpawnPositions[static_cast<std::size_t>(z + zMax)];
                // Only a stone or a turtle gives footing, so any other code counts as water.
                if (code != RiverStaticLaneConfig::CodeStone && code != RiverStaticLaneConfig::CodeTurtle)
                    at(z) = Cell::Water;
            }
        }
    } else {
        // What is neither ground nor static is treated as a moving lane; its cells stay Open and
        // the stream flag takes precedence over them.
        out.layoutField = "laneType";
        out.stream = true;
    }
    return out;
}

// Every cell that can hold an item (a ground cell, a stone's or a turtle's tile, the span a
// moving lane's logs drift through) must be reachable from the frog's start cell by hops over
// cells a frog can stand on; a layout that walls one off is a content error naming its lane file.
void CheckReachable(const LevelConfig& level, const std::string& levelFile) {
    const auto& lanes = level.lanesSpawnConfig->riverLanesConfigArray;
    const int count = static_cast<int>(lanes.size());
    const int zMax = level.horizontalSize;
    if (count == 0) return;
    std::vector<LaneCells> grid;
    // Entries are dereferenced without a test, which holds because LoadLaneSet stores only
    // addresses of loaded lanes.
    for (const RiverLanesSpawnConfig* lane : lanes) grid.push_back(ReadLane(*lane, zMax, count));
    const std::size_t width = static_cast<std::size_t>(2 * zMax + 1);
    std::vector<std::vector<bool>> reached(grid.size(), std::vector<bool>(width, false));
    // The range test comes first, so callers may pass neighbours outside the grid. A trampoline
    // counts as standable here; what happens next on it is decided in the search loop.
    const auto standable = [&](int x, int z) {
        if (x < 0 || x >= count || z < -zMax || z > zMax) return false;
        const LaneCells& lane = grid[static_cast<std::size_t>(x)];
        const Cell cell = lane.cells[static_cast<std::size_t>(z + zMax)];
        return lane.stream || (cell != Cell::Water && cell != Cell::Blocked);
    };
    std::deque<std::pair<int, int>> open;
    // Cells are marked when queued, not when taken out, so a cell enters the queue at most once.
    // This ends the search even when trampolines launch back and forth between the first and last
    // lanes.
    const auto visit = [&](int x, int z) {
        if (!standable(x, z) || reached[static_cast<std::size_t>(x)][static_cast<std::size_t>(z + zMax)]) return;
        reached[static_cast<std::size_t>(x)][static_cast<std::size_t>(z + zMax)] = true;
        open.emplace_back(x, z);
    };
    const std::string startFile = FileOf("lanes", lanes[0]->name);
    // Checked separately because visit silently drops a cell that cannot be stood on; without
    // this, the error would blame some later cell instead of the start.
    if (!standable(0, 0))
        throw ContentError(startFile, grid[0].layoutField,
                           "the frog starts on cell z 0 of lane 0 in level '" + level.name + "' (" + levelFile +
                               "), where it cannot stand");
    visit(0, 0);
    while (!open.empty()) {
        const auto [x, z] = open.front();
        open.pop_front();
        const LaneCells& lane = grid[static_cast<std::size_t>(x)];
        if (!lane.stream && lane.cells[static_cast<std::size_t>(z + zMax)] == Cell::Trampoline) {
            // The launch keeps z, so a trampoline at z 2 leads to cell 2 of the target lane, and
            // to nothing if the frog cannot stand there. Skipping the neighbours means a
            // trampoline is no bridge to the cells around it.
            visit(lane.trampolineTarget, z);  // the launch is the only way off a trampoline
            continue;
        }
        // Reaching one cell of a moving lane reaches its whole width, which opens the adjoining
        // cells of both neighbouring lanes along that width.
        if (lane.stream)
            for (int along = -zMax; along <= zMax; ++along) visit(x, along);
        visit(x, z - 1);
        visit(x, z + 1);
        visit(x - 1, z);
        visit(x + 1, z);
    }
    for (int x = 0; x < count; ++x)
        for (int z = -zMax; z <= zMax; ++z) {
            const LaneCells& lane = grid[static_cast<std::size_t>(x)];
            const Cell cell = lane.cells[static_cast<std::size_t>(z + zMax)];
            // Trampolines, water and blocked cells hold no items, so they may stay unreached. An
            // open cell at z 2 whose four neighbours are obstacles is reported, unless a
            // trampoline launches onto it.
            const bool holdsItems = lane.stream || cell == Cell::Open;
            if (!holdsItems || reached[static_cast<std::size_t>(x)][static_cast<std::size_t>(z + zMax)]) continue;
            // The scan stops at the first hit, lowest lane first and then lowest z, so fixing one
            // cell may bring up another on the next load.
            throw ContentError(FileOf("lanes", lane.lane->name), lane.layoutField,
                               "cell z " + std::to_string(z) + " of lane " + std::to_string(x) + " in level '" +
                                   level.name + "' (" + levelFile +
                                   ") can hold an item but no hops from the start lane reach it");
        }
}

}  // namespace

// The name comes from the caller, not from the record, and the level checks rebuild the lane's
// file path from it for their messages.
RiverLanesSpawnConfig& PlayfieldContent::LoadLane(const std::string& name) {
    return engine::ContentLoader::Load<RiverLanesSpawnConfig>(
        name, FileOf("lanes", name), [&](const engine::Json& record, const JsonRead::Context& context) {
            auto lane = RiverLanesSpawnConfig::FromJson(record, context);
            lane->name = name;
            return lane;
        });
}

LevelRiverLanesSetConfig& PlayfieldContent::LoadLaneSet(const std::string& name) {
    return engine::ContentLoader::Load<LevelRiverLanesSetConfig>(
        name, FileOf("lanesets", name), [&](const engine::Json& record, const JsonRead::Context& context) {
            std::vector<std::string> lanes;
            // Only a missing field is refused here; an empty list loads as a set with no lanes,
            // which CheckReachable accepts.
            if (!JsonRead::Field(record, "riverLanesConfigArray", lanes, context))
                throw ContentError(context.file, "riverLanesConfigArray", "missing; a lane set must list its lanes");
            auto set = std::make_unique<LevelRiverLanesSetConfig>();
            set->name = name;
            for (std::size_t i = 0; i < lanes.size(); ++i) {
                // A lane file does not know which set asked for it, so its error is thrown again
                // with the entry added, such as riverLanesConfigArray[2]. File and field stay
                // those of the lane, and an error about some other file passes through unchanged.
                try {
                    set->riverLanesConfigArray.push_back(&LoadLane(lanes[i]));
                } catch (const ContentError& e) {
                    // Say which entry of the set led to the bad lane file.
                    if (e.file() != FileOf("lanes", lanes[i])) throw;
                    throw ContentError(e.file(), e.field(),
                                       std::string(e.what()) + " (riverLanesConfigArray[" + std::to_string(i) +
                                           "] of " + context.file + ")");
                }
            }
            return set;
        });
}

LevelConfig& PlayfieldContent::LoadLevel(const std::string& name) {
    return engine::ContentLoader::Load<LevelConfig>(
        name, FileOf("levels", name), [&](const engine::Json& record, const JsonRead::Context& context) {
            auto level = std::make_unique<LevelConfig>();
            level->name = name;
            std::string setName;
            if (!JsonRead::Field(record, "lanesSpawnConfig", setName, context))
                throw ContentError(context.file, "lanesSpawnConfig", "missing; a level must name its lane set");
            // The results of these reads are ignored, which makes the fields optional, unlike
            // lanesSpawnConfig above.
            JsonRead::Field(record, "objectivesConfig", level->objectivesConfigName, context);
            JsonRead::Field(record, "itemsConfig", level->itemsConfigName, context);
            JsonRead::Field(record, "horizontalSize", level->horizontalSize, context);
            // A negative size would break the unsigned cell counts in the checks; the upper limit
            // keeps a lane to at most 2001 cells.
            if (level->horizontalSize < 0 || level->horizontalSize > 1000)
                throw ContentError(context.file, "horizontalSize",
                                   "must be from 0 to 1000, found " + std::to_string(level->horizontalSize));
            // Read as a plain int and tested before the cast, so the enum cannot receive a number
            // it has no value for. Random is the default if the field is absent.
            int terrain = static_cast<int>(TerrainType::Random);
            JsonRead::Field(record, "terrainType", terrain, context);
            if (terrain < 0 || terrain > 4)
                throw ContentError(
                    context.file, "terrainType",
                    "must be 0 to 4 (Summer, Winter, Fall, Candy, Random), found " + std::to_string(terrain));
            level->terrainType = static_cast<TerrainType>(terrain);
            // Loaded after horizontalSize, which the checks need to know how many cells a lane
            // has. Lanes are checked per level because the same lane may fit a narrow level and be
            // too short for a wide one.
            level->lanesSpawnConfig = &LoadLaneSet(setName);
            for (RiverLanesSpawnConfig* lane : level->lanesSpawnConfig->riverLanesConfigArray)
                CheckCodeList(*lane, *level);
            CheckReachable(*level, context.file);
            return level;
        });
}

AllLevelsConfig& PlayfieldContent::LoadAllLevels(const std::string& name) {
    return engine::ContentLoader::Load<AllLevelsConfig>(
        name, FileOf("", name), [&](const engine::Json& record, const JsonRead::Context& context) {
            std::vector<std::string> levels;
            if (!JsonRead::Field(record, "levels", levels, context))
                throw ContentError(context.file, "levels", "missing; the list of levels is required");
            auto all = std::make_unique<AllLevelsConfig>();
            all->name = name;
            // The position in this list is the level number that LanesSpawner::StartGeneration
            // takes, so reordering it renumbers the levels. An error in one level ends the loading
            // of the whole list.
            for (auto& l : levels) all->levels.push_back(&LoadLevel(l));
            return all;
        });
}
