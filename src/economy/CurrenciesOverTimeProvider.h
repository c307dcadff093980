#pragma once
#include <vector>

#include "src/economy/CurrencyOverTimeController.h"
#include "src/foundation/PersistentSingleton.h"

namespace Brio::Economy {

// Holds the refill controllers, its own children, for the whole run.
class CurrenciesOverTimeProvider : public PersistentSingleton<CurrenciesOverTimeProvider> {
public:
    // Scene data; when the scene leaves it empty, filled at creation with the active controllers
    // on this object and its descendants.
    std::vector<engine::Ref<CurrencyOverTimeController>> AllCurrenciesOvertime;

    // The first controller of that very settings asset; nullptr and an error when there is none.
    CurrencyOverTimeController* GetControllerBySettings(const CurrencyOverTimeSettings* targetSettings);

protected:
    void Awake() override;
};

}  // namespace Brio::Economy
