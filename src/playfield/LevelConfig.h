#pragma once
#include <string>

#include "src/playfield/TerrainType.h"

struct LevelRiverLanesSetConfig;
struct ObjectivesConfig;
struct ItemsConfig;

struct LevelConfig {
    std::string name;
    LevelRiverLanesSetConfig* lanesSpawnConfig = nullptr;
    // Named here and resolved by the item and objective systems, which own those asset types.
    std::string objectivesConfigName;
    std::string itemsConfigName;
    ObjectivesConfig* objectivesConfig = nullptr;
    ItemsConfig* itemsConfig = nullptr;
    int horizontalSize = 0;  // zMax: every lane has cells -zMax..+zMax
    TerrainType terrainType = TerrainType::Random;
};
