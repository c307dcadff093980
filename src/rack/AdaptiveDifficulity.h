#pragma once
#include <cstdint>
#include <vector>

#include "src/foundation/SceneSingleton.h"

// The thresholds of adaptive difficulty: how many losses on a level take one item type away.
class AdaptiveDifficulity : public SceneSingleton<AdaptiveDifficulity> {
public:
    struct Adaptive {
        std::int32_t levelCutOff = 0;     // a level index
        std::int32_t numberOfLosses = 0;  // losses per removed item type
    };
    // The first range whose levelCutOff is above the current level index applies.
    std::vector<Adaptive> adaptiveRanges;
};
