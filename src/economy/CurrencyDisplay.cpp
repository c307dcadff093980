/*
 * Shows the balance of one currency as shortened text. Awake draws it once and
 * TransactionCompleted redraws it for its own currency only; both paths read the balance from the
 * manager instead of using an amount handed in.
 */
#include "src/economy/CurrencyDisplay.h"

#include "engine/core/Format.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/DebugsController.h"
#include "src/foundation/StringFormatExtensions.h"

namespace Brio::Economy::Display {

void CurrencyDisplay::Awake() {
    if (!displayText) displayText = GetComponent<engine::Text>();
    Show(CurrentBalance());
}

void CurrencyDisplay::TransactionCompleted(Currency currencyUsed, int amount) {
    if (currencyUsed == currency) UpdateDisplay(amount);
}

void CurrencyDisplay::UpdateDisplay(int) {
    Show(CurrentBalance());
    DebugsController::Send(engine::Format("Updated CurrencyDisplay with Currency {0}.", CurrencyName(currency)),
                           DebugsController::DebugType::Normal);
}

int CurrencyDisplay::CurrentBalance() const {
    // Asked anew on each call: a display that wakes before the manager is registered shows 0 until
    // its next update.
    CurrencyManager* manager = CurrencyManager::InstanceFor("CurrencyDisplay", *this);
    return manager ? manager->GetAmountOf(currency) : 0;
}

void CurrencyDisplay::Show(int amount) {
    if (displayText) displayText->text = StringFormatExtensions::BigValuesRounding(amount);
}

}  // namespace Brio::Economy::Display
