#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/store/JsonFile.h"

#include "src/economy/Currency.h"
#include "src/foundation/SettingsSO.h"

namespace engine {
class Sprite;
}

namespace Brio::Economy {

struct CurrencyView {
    Currency currency = Currency::Coins;
    engine::Sprite* icon = nullptr;
};

// The icons of the currencies, read by the icon displays.
class CurrencyViewData : public Settings::SettingsSO {
public:
    std::vector<CurrencyView> currencyViews;

    // The first view of that currency; nullptr (with a debug line) when there is none.
    CurrencyView* GetViewByCurrency(Currency type);

    // From a content file ({"currencyViews": [{"currency": "Coins", "icon": "CoinIcon"}]}); icons
    // are sprite assets by name. A malformed file throws engine::ContentError naming the field.
    static std::unique_ptr<CurrencyViewData> FromJson(const engine::Json& document, const std::string& file);
};

}  // namespace Brio::Economy
