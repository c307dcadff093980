/*
 * Adds the set amount to the coin balance, or spends it, through the currency manager looked up at
 * each call. With no manager, the call reports a missing reference and changes nothing.
 */
#include "src/cheats/CurrencyAdjusterTest.h"

#include "src/economy/CurrencyManager.h"
#include "src/foundation/DebugsController.h"

using Brio::Economy::Currency;
using Brio::Economy::CurrencyManager;

namespace {
CurrencyManager* Manager() {
    CurrencyManager* manager = CurrencyManager::Instance.Get();
    if (!manager) Brio::DebugsController::MissingReference("CurrencyManager");
    return manager;
}
}  // namespace

void CurrencyAdjusterTest::AddCurrency() {
    if (auto* manager = Manager()) manager->AddCurrency(Currency::Coins, amount);
}

void CurrencyAdjusterTest::RemoveCurrency() {
    if (auto* manager = Manager()) manager->SpendCurrency(Currency::Coins, amount);
}
