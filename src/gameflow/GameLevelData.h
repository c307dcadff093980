#pragma once
#include <string>

namespace Brio::GameLevels {

// One level of a mode's level list: how the level is brought into the game scene.
class GameLevelData {
public:
    virtual ~GameLevelData() = default;
    std::string name;  // the asset's own name

    virtual void LoadData() const = 0;
    virtual void SetupData() const = 0;
};

}  // namespace Brio::GameLevels
