#pragma once
#include <string>
#include <vector>

class RiverLanesSpawnConfig;

// The lanes of a level in order (entry i is lane i), or the out-of-bounds lanes of the generator.
struct LevelRiverLanesSetConfig {
    std::string name;
    std::vector<RiverLanesSpawnConfig*> riverLanesConfigArray;
};
