/*
 * Ties the economy's content types to the loaders: two parsers are registered under their type
 * names, and refills are loaded by a path built from their name.
 */
#include "src/economy/EconomyAssets.h"

#include <memory>

#include "engine/store/Assets.h"
#include "engine/store/ContentLoader.h"
#include "src/economy/CurrenciesSettings.h"
#include "src/economy/CurrencyViewData.h"
#include "src/gameflow/GameModeAssets.h"

namespace Brio::Economy {

void EconomyAssets::RegisterSettingsTypes() {
    GameModes::GameModeAssets::RegisterSettingsType(
        "CurrenciesSettings", [](const engine::Json& document, const std::string& file) {
            // The pointer is converted to the base type because one registry holds the parsers of
            // different settings types.
            return std::unique_ptr<Settings::SettingsSO>(CurrenciesSettings::FromJson(document, file));
        });
    GameModes::GameModeAssets::RegisterSettingsType(
        "CurrencyViewData", [](const engine::Json& document, const std::string& file) {
            return std::unique_ptr<Settings::SettingsSO>(CurrencyViewData::FromJson(document, file));
        });
}

CurrencyOverTimeSettings& EconomyAssets::LoadRefill(const std::string& name) {
    // The name "Daily" gives the path "economy/CurrencyOverTime/Daily.json", and the same name is
    // passed on to become the settings' own name.
    return engine::ContentLoader::Load<CurrencyOverTimeSettings>(
        name, "economy/CurrencyOverTime/" + name + ".json",
        [&](const engine::Json& record, const engine::JsonRead::Context& context) {
            return CurrencyOverTimeSettings::FromJson(record, name, context.file);
        });
}

}  // namespace Brio::Economy
