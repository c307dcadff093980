/*
 * Clears one balance and then adds the starting amount, an order that must stay, and does nothing
 * when no CurrencyManager is found.
 */
#include "src/economy/StartingCurrencyAmountSet.h"

#include "src/economy/CurrencyManager.h"

namespace Brio::Economy {

void StartingCurrencyAmountSet::Awake() {
    CurrencyManager* manager = CurrencyManager::InstanceFor("StartingCurrencyAmountSet", *this);
    if (!manager) return;
    manager->ResetCurrency(targetCurrency, false);
    manager->AddCurrency(targetCurrency, startingAmount);
}

}  // namespace Brio::Economy
