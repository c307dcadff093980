#pragma once
#include <vector>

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
};

}  // namespace Brio::Economy
