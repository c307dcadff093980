#pragma once
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "src/gameflow/GameModeLevelsContainer.h"

namespace Brio::Settings {
class SettingsContainer;
}
namespace Brio::SceneManagement {
struct SceneData;
}

namespace Brio::GameModes {

// One game mode: its game scene, level list, level manager, settings and extra start-up objects.
struct GameMode {
    std::string name;
    Brio::SceneManagement::SceneData* sceneToLoad = nullptr;
    const GameModeLevelsContainer* levelsContainer = nullptr;
    const engine::Template* levelManager = nullptr;
    Brio::Settings::SettingsContainer* globalSettings = nullptr;
    std::vector<const engine::Template*> additionalElements;
};

}  // namespace Brio::GameModes
