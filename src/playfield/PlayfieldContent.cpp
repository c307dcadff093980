#include "src/playfield/PlayfieldContent.h"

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

std::string FileOf(const std::string& folder, const std::string& name) {
    return "playfield/" + (folder.empty() ? "" : folder + "/") + name + ".json";
}

// A code list the lane reads needs a code for every cell of the lane; one it never reads is left alone.
void CheckCodeList(const RiverLanesSpawnConfig& lane, const LevelConfig& level) {
    const std::size_t cells = static_cast<std::size_t>(2 * level.horizontalSize + 1);
    for (const RiverLanesSpawnConfig::CodeList& list : lane.CodeListsRead())
        if (list.codes->size() < cells)
            throw ContentError(FileOf("lanes", lane.name), list.field,
                               "has " + std::to_string(list.codes->size()) + " codes but level '" + level.name +
                                   "' has " + std::to_string(cells) + " cells per lane");
}

}  // namespace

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
            if (!JsonRead::Field(record, "riverLanesConfigArray", lanes, context))
                throw ContentError(context.file, "riverLanesConfigArray", "missing; a lane set must list its lanes");
            auto set = std::make_unique<LevelRiverLanesSetConfig>();
            set->name = name;
            for (std::size_t i = 0; i < lanes.size(); ++i) {
                try {
                    set->riverLanesConfigArray.push_back(&LoadLane(lanes[i]));
                } catch (const ContentError& e) {
                    // Say which entry of the set led to the bad lane context.file.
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
            JsonRead::Field(record, "objectivesConfig", level->objectivesConfigName, context);
            JsonRead::Field(record, "itemsConfig", level->itemsConfigName, context);
            JsonRead::Field(record, "horizontalSize", level->horizontalSize, context);
            if (level->horizontalSize < 0 || level->horizontalSize > 1000)
                throw ContentError(context.file, "horizontalSize",
                                   "must be from 0 to 1000, found " + std::to_string(level->horizontalSize));
            int terrain = static_cast<int>(TerrainType::Random);
            JsonRead::Field(record, "terrainType", terrain, context);
            if (terrain < 0 || terrain > 4)
                throw ContentError(
                    context.file, "terrainType",
                    "must be 0 to 4 (Summer, Winter, Fall, Candy, Random), found " + std::to_string(terrain));
            level->terrainType = static_cast<TerrainType>(terrain);
            level->lanesSpawnConfig = &LoadLaneSet(setName);
            for (RiverLanesSpawnConfig* lane : level->lanesSpawnConfig->riverLanesConfigArray)
                CheckCodeList(*lane, *level);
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
            for (auto& l : levels) all->levels.push_back(&LoadLevel(l));
            return all;
        });
}
