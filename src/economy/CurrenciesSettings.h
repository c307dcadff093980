#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/JsonFile.h"
#include "src/economy/Currency.h"
#include "src/foundation/SettingsSO.h"

namespace Brio::Economy {

struct CurrencySettings {
    Currency currency = Currency::Coins;
    std::int32_t startingAmount = 0;  // the balance when no save file exists
    bool hasMax = false;
    std::int32_t maxAmountAllowed = 0;  // used only with hasMax
};

// The currencies of one game mode, in load order.
class CurrenciesSettings : public Settings::SettingsSO {
public:
    std::vector<CurrencySettings> currencySettings;

    // The first entry of that currency; nullptr and a warning when there is none.
    CurrencySettings* GetCorrectSettingsFromCurrency(Currency currency);

    // From a content file ({"currencySettings": [{"currency": "Coins", ...}]}); a malformed file
    // throws engine::ContentError naming the file and the field.
    static std::unique_ptr<CurrenciesSettings> FromJson(const engine::Json& document, const std::string& file);
};

}  // namespace Brio::Economy
