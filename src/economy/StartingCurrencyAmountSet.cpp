#include "src/economy/StartingCurrencyAmountSet.h"

#include "engine/core/Log.h"
#include "src/economy/CurrencyManager.h"

namespace Brio::Economy {

void StartingCurrencyAmountSet::Awake() {
    auto& manager = CurrencyManager::Instance;
    if (!manager) {
        engine::Log::Error("StartingCurrencyAmountSet on " + name() + ": there is no CurrencyManager.");
        return;
    }
    manager->ResetCurrency(targetCurrency, false);
    manager->AddCurrency(targetCurrency, startingAmount);
}

}  // namespace Brio::Economy
