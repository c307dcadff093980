#pragma once
#include "engine/core/Event.h"
#include "src/economy/Currency.h"

namespace Brio::Economy {

// The balance hub. Gained and spent carry (currency, new amount, amount asked for) and always
// come before the update (currency, new amount) of the same change.
class CurrencyEvents {
public:
    CurrencyEvents() = delete;

    inline static engine::Event<Currency, int, int> OnCurrencyGained;
    inline static engine::Event<Currency, int, int> OnCurrencySpent;
    inline static engine::Event<Currency, int> OnCurrencyUpdated;
};

}  // namespace Brio::Economy
