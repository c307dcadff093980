/*
 * Lets a cheat panel add or remove one currency by a typed amount. Awake fills the panel and hooks
 * up the buttons, UpdateAmount changes the stored amount, and both buttons pass that amount to the
 * currency manager.
 */
#include "src/cheats/CheatsCurrencyController.h"

#include "src/cheats/Int32Text.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/DebugsController.h"

namespace Brio::Cheats {

using Brio::Economy::CurrencyManager;

namespace {
// Looked up on each click and reported when absent; the callers then do nothing.
CurrencyManager* Manager() {
    CurrencyManager* manager = CurrencyManager::Instance.Get();
    if (!manager) Brio::DebugsController::MissingReference("CurrencyManager");
    return manager;
}
}  // namespace

void CheatsCurrencyController::Awake() {
    currentAmount = defaultAmount;
    if (currencyNameText) currencyNameText->text = Brio::Economy::CurrencyName(targetCurrency);
    // The amount is already stored, so the field is filled without raising its change event.
    if (amountInputField) amountInputField->SetTextWithoutNotify(std::to_string(currentAmount));
    if (plusButton) plusButton->onClick.AddListener(this, &CheatsCurrencyController::AddCurrency);
    if (minusButton) minusButton->onClick.AddListener(this, &CheatsCurrencyController::RemoveCurrency);
}

void CheatsCurrencyController::AddCurrency() {
    if (auto* manager = Manager()) manager->AddCurrency(targetCurrency, currentAmount);
}

void CheatsCurrencyController::RemoveCurrency() {
    if (auto* manager = Manager()) manager->SpendCurrency(targetCurrency, currentAmount);
}

void CheatsCurrencyController::UpdateAmount(const std::string& newAmount) {
    // Text that does not parse leaves the last good amount in use: after 100, a rejected entry
    // still adds or spends 100.
    if (auto parsed = ParseInt32(newAmount)) currentAmount = *parsed;
}

}  // namespace Brio::Cheats
