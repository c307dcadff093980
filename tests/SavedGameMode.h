#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/economy/CurrenciesSettings.h"
#include "src/foundation/SavesDirectories.h"
#include "src/foundation/SettingsContainer.h"
#include "src/gameflow/GameMode.h"
#include "src/gameflow/GameModeLevelsContainer.h"
#include "src/gameflow/GameModeProvider.h"

namespace test_support {

// The app's save set-up that tests and fuzz targets build on: the save folders and a game mode
// whose settings hold a currencies asset and whose levels container has a name and, if asked,
// that many empty level slots.
struct SavedGameMode {
    Brio::Economy::CurrenciesSettings currencies;
    Brio::Settings::SettingsContainer modeSettings;
    Brio::GameModes::GameModeLevelsContainer levels;
    Brio::GameModes::GameMode mode;

    void ConfigureMode(std::vector<Brio::Economy::CurrencySettings> settings, const std::string& levelsName,
                       std::size_t levelSlots = 0) {
        currencies.currencySettings = std::move(settings);
        levels.name = levelsName;
        if (levelSlots) levels.gameLevels.assign(levelSlots, nullptr);
        modeSettings.AllSettings = {&currencies};
        mode.name = "Mode";
        mode.levelsContainer = &levels;
        mode.globalSettings = &modeSettings;
    }
    // The save folders and the game mode's provider in the current runtime. Inside a wake scope of
    // the caller's when more of the app is to wake with them.
    Brio::GameModes::GameModeProvider* CreateSavesAndMode() {
        engine::GameObject::Create("Saves")->AddComponent<Brio::Saves::SavesDirectories>();
        auto* provider = engine::GameObject::Create("GameMode")->AddComponent<Brio::GameModes::GameModeProvider>();
        provider->defaultGameMode = &mode;
        return provider;
    }
};

}  // namespace test_support
