#pragma once
#include <vector>

namespace Brio::MetaWorld {

// Carried with the kit; no operation reads it.
struct RegionProgressSettings {
    int startLevel = 0;
    int levelGoalReward = 0;
};

struct ProgressionSettings {
    std::vector<RegionProgressSettings> regionProgressSettings;
};

}  // namespace Brio::MetaWorld
