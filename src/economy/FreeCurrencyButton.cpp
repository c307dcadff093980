#include "src/economy/FreeCurrencyButton.h"

namespace Brio::Economy::Buttons {

bool FreeCurrencyButton::HasEnoughCurrency() {
    if (AmountOf(freeCurrency) > 0) return true;
    return AmountOf(currency) >= price;
}

void FreeCurrencyButton::Setup() { ConnectStates(); }

void FreeCurrencyButton::UpdateButton() {
    bool hasFree = AmountOf(freeCurrency) > 0;
    ShowFreeCurrencyRoots(hasFree);
    WritePrice(hasFree ? freePrice : price);
    if (button) button->SetState(CheckBuyConditions(), "");
}

void FreeCurrencyButton::Buy() {
    if (AmountOf(freeCurrency) >= 1)
        Spend(freeCurrency, freePrice);
    else
        Spend(currency, price);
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
