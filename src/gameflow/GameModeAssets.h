#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/store/JsonFile.h"
#include "src/foundation/SettingsContainer.h"
#include "src/gameflow/GameMode.h"

namespace Brio::GameModes {

// Loads game modes and the assets they name from the content folder, once each: a second load of
// a name returns the same object. A missing or malformed file throws engine::ContentError naming
// the file and the field.
//   content/gamemodes/<name>.json          sceneToLoad, levelsContainer, levelManager, globalSettings,
//                                          additionalElements
//   content/gamemodes/levels/<name>.json   restartOnLevel, gameLevels
//   content/settings/<name>.json           a container: AllSettings [{"type", "name"}], or one settings asset
class GameModeAssets {
public:
    using SettingsReader =
        std::function<std::unique_ptr<Brio::Settings::SettingsSO>(const engine::Json& document, const std::string& file)>;
    // The settings kinds a container may list, by their "type" text. "WindowSettings" is built in.
    static void RegisterSettingsType(const std::string& type, SettingsReader reader);

    // The level data of the level module, by name; until one is given, levels are counted but empty.
    using LevelResolver = std::function<const Brio::GameLevels::GameLevelData*(const std::string& name)>;
    static void SetLevelResolver(LevelResolver resolver);

    static GameMode& LoadGameMode(const std::string& name);
    static GameModeLevelsContainer& LoadLevelsContainer(const std::string& name);
    static Brio::Settings::SettingsContainer& LoadSettingsContainer(const std::string& name);
    static Brio::Settings::SettingsSO& LoadSettings(const std::string& type, const std::string& name);
};

}  // namespace Brio::GameModes
