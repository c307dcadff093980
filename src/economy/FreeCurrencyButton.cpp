/*
 * Sells one thing at either of two prices, chosen from the balances at the moment of asking.
 * FreePriceApplies alone makes that choice for the affordability test, the display and the
 * payment, so they follow one rule. A balance change in either currency redraws the button.
 */
#include "src/economy/FreeCurrencyButton.h"

namespace Brio::Economy::Buttons {

bool FreeCurrencyButton::FreePriceApplies() const {
    const int free = AmountOf(freeCurrency);
    // With an empty balance and a freePrice of 0, the second test alone would pass.
    return free > 0 && free >= freePrice;
}

bool FreeCurrencyButton::HasEnoughCurrency() { return FreePriceApplies() || AmountOf(currency) >= price; }

void FreeCurrencyButton::Setup() { ConnectStates(); }

void FreeCurrencyButton::UpdateButton() {
    const bool hasFree = FreePriceApplies();
    ShowFreeCurrencyRoots(hasFree);
    WritePrice(hasFree ? freePrice : price);
    if (button) button->SetState(CheckBuyConditions(), "");
}

void FreeCurrencyButton::Buy() {
    if (!CanBuyNow()) return;
    if (FreePriceApplies())
        Spend(freeCurrency, freePrice);
    else
        Spend(currency, price);
    // Spending can end the free price: a balance of 5 with freePrice 3 drops to 2, so the normal
    // price shows next.
    UpdateButton();
    ShowPurchaseFeedback();
    OnPurchase.Raise(true);
}

void FreeCurrencyButton::CantBuy() { OnPurchase.Raise(false); }

void FreeCurrencyButton::CurrencyWasSpent(Currency currenyUsed, int) {
    if (currenyUsed == currency || currenyUsed == freeCurrency) UpdateButton();
}

void FreeCurrencyButton::ShowFreeCurrencyRoots(bool hasFreeCurrency) {
    for (auto& root : freeCurrencyRoots)
        if (root) root->SetActive(hasFreeCurrency);
    for (auto& root : normalCurrencyRoots)
        if (root) root->SetActive(!hasFreeCurrency);
}

}  // namespace Brio::Economy::Buttons
