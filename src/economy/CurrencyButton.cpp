/*
 * Shared part of the buy buttons, with the purchase and the drawing left to derived classes. Start
 * runs the derived Setup, where ConnectStates wires the clicks and adds the balance test, and then
 * listens for balance updates. A derived Buy can ask CanBuyNow first and then use Spend and
 * ShowPurchaseFeedback.
 */
#include "src/economy/CurrencyButton.h"

#include <string>

#include "engine/core/Log.h"
#include "src/economy/CurrencyEvents.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/Instantiator.h"

namespace Brio::Economy::Buttons {

void CurrencyButton::Awake() {
    if (!button) button = GetComponent<MultipleImageButton>();
}

void CurrencyButton::Start() {
    Setup();
    // Bound to this button, so the hub drops it when the button is destroyed.
    CurrencyEvents::OnCurrencyUpdated.Subscribe(this, &CurrencyButton::CurrencyWasSpent);
}

void CurrencyButton::ConnectStates() {
    if (!button) {
        engine::Log::Error("CurrencyButton on " + name() + " has no MultipleImageButton.");
    } else {
        if (ImageButtonData* active = button->GetStateButton(ButtonState::Active))
            active->OnClick.Subscribe(this, &CurrencyButton::Buy);
        if (ImageButtonData* inactive = button->GetStateButton(ButtonState::Inactive))
            inactive->OnClick.Subscribe(this, &CurrencyButton::CantBuy);
    }
    // Goes behind conditions already in the list, so those are asked first. UpdateButton follows
    // so that the first drawn state takes this test into account.
    BuyConditions.push_back([this] { return HasEnoughCurrency(); });
    UpdateButton();
}

bool CurrencyButton::CheckBuyConditions() const {
    for (const auto& condition : BuyConditions)
        if (!condition()) return false;
    return true;
}

bool CurrencyButton::HasEnoughCurrency() { return AmountOf(currency) >= price; }

void CurrencyButton::SetPrice(int newPrice) {
    price = newPrice;
    UpdateButton();
}

int CurrencyButton::AmountOf(Currency which) const {
    CurrencyManager* manager = CurrencyManager::InstanceFor("CurrencyButton", *this);
    // With no manager the balance counts as 0, so a price of 1 is refused while a price of 0 still
    // passes.
    return manager ? manager->GetAmountOf(which) : 0;
}

void CurrencyButton::Spend(Currency which, int amount) {
    if (CurrencyManager* manager = CurrencyManager::InstanceFor("CurrencyButton", *this))
        manager->SpendCurrency(which, amount);
}

void CurrencyButton::WritePrice(int shownPrice) {
    for (auto& text : pricesTexts)
        if (text) text->text = std::to_string(shownPrice);
}

void CurrencyButton::ShowPurchaseFeedback() {
    if (purchaseFeedback) Instantiator::Create(purchaseFeedback, transform().position(), true, 2);
}

bool CurrencyButton::CanBuyNow() {
    // The balance is asked for by name as well, because BuyConditions is public and may no longer
    // hold the test ConnectStates added.
    if (CheckBuyConditions() && HasEnoughCurrency()) return true;
    UpdateButton();
    CantBuy();
    return false;
}

}  // namespace Brio::Economy::Buttons
