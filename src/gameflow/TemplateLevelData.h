#pragma once
#include "src/gameflow/GameLevelData.h"

namespace engine {
class Template;
}

namespace Brio::GameLevels {

// A level brought in as a template object at the world origin.
class TemplateLevelData : public GameLevelData {
public:
    const engine::Template* levelTemplate = nullptr;

    void LoadData() const override;
    void SetupData() const override {}
};

}  // namespace Brio::GameLevels
