#include "src/economy/CurrencyDisplay.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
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
    auto& manager = CurrencyManager::Instance;
    if (!manager) {
        engine::Log::Error("CurrencyDisplay on " + name() + ": there is no CurrencyManager.");
        return 0;
    }
    return manager->GetAmountOf(currency);
}

void CurrencyDisplay::Show(int amount) {
    if (displayText) displayText->text = StringFormatExtensions::BigValuesRounding(amount);
}

}  // namespace Brio::Economy::Display
