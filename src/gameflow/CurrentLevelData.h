#pragma once
#include <cstdint>
#include <string>

#include "engine/store/JsonFile.h"

namespace Brio::GameModes {

// The saved level progress of one levels container.
struct CurrentLevelData {
    std::int32_t _levelIndex = 0;
    std::int32_t _highestLevelIndex = 0;
    std::int32_t _shownLevelIndex = 1;

    engine::Json ToJson() const;
    // A missing member reads as 0. A member that is not a 32-bit integer is an error naming it
    // (returned in `error`, nothing read).
    static bool FromJson(const engine::Json& json, CurrentLevelData& out, std::string& error);
};

}  // namespace Brio::GameModes
