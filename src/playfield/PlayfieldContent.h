#pragma once
#include <string>

struct AllLevelsConfig;
struct LevelConfig;
struct LevelRiverLanesSetConfig;
class RiverLanesSpawnConfig;

// Loads the level and lane assets from content/playfield/ into engine::Assets, once each, so an
// asset shared by many levels is one object. Every error is a ContentError naming file and field.
//   playfield/<name>.json            AllLevelsConfig    {"levels": ["Level_1", ...]}
//   playfield/levels/<name>.json     LevelConfig        {"lanesSpawnConfig": "Set_1", "horizontalSize": 4, ...}
//   playfield/lanesets/<name>.json   LevelRiverLanesSetConfig {"riverLanesConfigArray": ["Grass", ...]}
//   playfield/lanes/<name>.json      one lane asset     {"laneType": 0, ...}
class PlayfieldContent {
public:
    static AllLevelsConfig& LoadAllLevels(const std::string& name);
    static LevelConfig& LoadLevel(const std::string& name);
    static LevelRiverLanesSetConfig& LoadLaneSet(const std::string& name);
    static RiverLanesSpawnConfig& LoadLane(const std::string& name);
};
