/*
 * Gathers the refill controllers once and finds one by its settings. The lookup compares
 * addresses, so a second asset with equal contents does not match.
 */
#include "src/economy/CurrenciesOverTimeProvider.h"

#include "src/foundation/DebugsController.h"

namespace Brio::Economy {

void CurrenciesOverTimeProvider::Awake() {
    PersistentSingleton::Awake();
    // Read after the base Awake, which has to run first; a list already filled by the scene is
    // left as it is.
    if (wasDestroyed || !AllCurrenciesOvertime.empty()) return;
    for (auto* controller : gameObject().GetComponentsInChildren<CurrencyOverTimeController>())
        if (controller->enabled()) AllCurrenciesOvertime.emplace_back(controller);
}

CurrencyOverTimeController* CurrenciesOverTimeProvider::GetControllerBySettings(
    const CurrencyOverTimeSettings* targetSettings) {
    // Entries whose controller is gone are passed over, and null settings match nothing, so both
    // can end in the error below.
    for (auto& controller : AllCurrenciesOvertime)
        if (controller && targetSettings && controller->settings == targetSettings) return controller.Raw();
    DebugsController::Send("Failed to get CurrencyOverTimeController which settings named " +
                               (targetSettings ? targetSettings->name : std::string("(none)")) + ". Returning null...",
                           DebugsController::DebugType::Error);
    return nullptr;
}

}  // namespace Brio::Economy
