/*
 * Sells at a single price, redrawing the button and showing feedback before listeners hear of the
 * purchase.
 */
#include "src/economy/NormalCurrencyButton.h"

namespace Brio::Economy::Buttons {

void NormalCurrencyButton::Setup() { ConnectStates(); }

void NormalCurrencyButton::UpdateButton() {
    WritePrice(price);
    if (button) button->SetState(CheckBuyConditions(), "");
}

void NormalCurrencyButton::Buy() {
    // When this refuses, the method ends with nothing spent and without raising OnPurchase itself.
    if (!CanBuyNow()) return;
    Spend(currency, price);
    UpdateButton();
    ShowPurchaseFeedback();
    OnPurchase.Raise(true);
}

void NormalCurrencyButton::CantBuy() { OnPurchase.Raise(false); }

void NormalCurrencyButton::CurrencyWasSpent(Currency currenyUsed, int) {
    if (currenyUsed == currency) UpdateButton();
}

}  // namespace Brio::Economy::Buttons
