#include "src/economy/EconomyAssets.h"

#include <memory>

#include "engine/store/Assets.h"
#include "src/economy/CurrenciesSettings.h"
#include "src/economy/CurrencyViewData.h"
#include "src/gameflow/GameModeAssets.h"

namespace Brio::Economy {

void EconomyAssets::RegisterSettingsTypes() {
    GameModes::GameModeAssets::RegisterSettingsType(
        "CurrenciesSettings", [](const engine::Json& document, const std::string& file) {
            return std::unique_ptr<Settings::SettingsSO>(CurrenciesSettings::FromJson(document, file));
        });
    GameModes::GameModeAssets::RegisterSettingsType(
        "CurrencyViewData", [](const engine::Json& document, const std::string& file) {
            return std::unique_ptr<Settings::SettingsSO>(CurrencyViewData::FromJson(document, file));
        });
}

CurrencyOverTimeSettings& EconomyAssets::LoadRefill(const std::string& name) {
    if (auto* loaded = engine::Assets::Find<CurrencyOverTimeSettings>(name)) return *loaded;
    const std::string file = "economy/CurrencyOverTime/" + name + ".json";
    auto settings = CurrencyOverTimeSettings::FromJson(engine::Assets::LoadJson(file), name, file);
    return engine::Assets::Register(name, std::move(settings));
}

}  // namespace Brio::Economy
