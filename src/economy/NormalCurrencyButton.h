#pragma once
#include "src/economy/CurrencyButton.h"

namespace Brio::Economy::Buttons {

// Pays one price in one currency.
class NormalCurrencyButton : public CurrencyButton {
public:
    void CurrencyWasSpent(Currency currenyUsed, int newAmount) override;
    void Setup() override;
    void UpdateButton() override;
    // Spends without a test: the Active child shows only while the conditions held.
    void Buy() override;
    void CantBuy() override;
};

}  // namespace Brio::Economy::Buttons
