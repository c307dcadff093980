#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "src/economy/CurrencyButton.h"

namespace Brio::Economy::Buttons {

// Pays the free price in a second currency while that balance holds it, the normal price
// otherwise.
class FreeCurrencyButton : public CurrencyButton {
public:
    Currency freeCurrency = Currency::Coins;
    int freePrice = 0;
    std::vector<engine::Ref<engine::GameObject>> freeCurrencyRoots;
    std::vector<engine::Ref<engine::GameObject>> normalCurrencyRoots;

    bool HasEnoughCurrency() override;
    void CurrencyWasSpent(Currency currenyUsed, int newAmount) override;
    void Setup() override;
    void UpdateButton() override;
    void Buy() override;
    // A refused click is reported as on the normal button.
    void CantBuy() override;

    void ShowFreeCurrencyRoots(bool hasFreeCurrency);

private:
    // The free balance pays the free price: it is positive and holds freePrice.
    bool FreePriceApplies() const;
};

}  // namespace Brio::Economy::Buttons
