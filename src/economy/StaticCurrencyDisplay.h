#pragma once
#include "src/economy/CurrencyDisplay.h"

namespace Brio::Economy::Display {

// Rewrites the number on every balance update of its currency.
class StaticCurrencyDisplay : public CurrencyDisplay {
protected:
    void Awake() override;
};

}  // namespace Brio::Economy::Display
