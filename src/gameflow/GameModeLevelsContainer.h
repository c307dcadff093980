#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Brio::GameLevels {
class GameLevelData;
}

namespace Brio::GameModes {

// A game mode's level list. Its name is the name of the progress file.
struct GameModeLevelsContainer {
    std::string name;
    // The level index to continue from after the last level of the list.
    std::int32_t restartOnLevel = 0;
    std::vector<const Brio::GameLevels::GameLevelData*> gameLevels;
};

}  // namespace Brio::GameModes
