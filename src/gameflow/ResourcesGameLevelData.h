#pragma once
#include <string>

#include "src/gameflow/GameLevelData.h"

namespace Brio::GameLevels {

// A level brought in from the resources folder ("Levels/" + address), at the loaded object's own
// position and rotation.
class ResourcesGameLevelData : public GameLevelData {
public:
    explicit ResourcesGameLevelData(std::string levelAddress = {}) : address(std::move(levelAddress)) {}
    const std::string& Address() const { return address; }

    void LoadData() const override;
    void SetupData() const override {}

private:
    std::string address;
};

}  // namespace Brio::GameLevels
