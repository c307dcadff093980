/*
 * Picks the onboarding step for the shown level number and sets it up; without a provider or a
 * levels system it does nothing.
 */
#include "src/gameflow/OnboardingManager.h"

#include "engine/core/Format.h"
#include "src/foundation/DebugsController.h"
#include "src/gameflow/GameModeProvider.h"

namespace Brio::Onboarding {

void OnboardingManager::CheckPossibleOnboarding() {
    auto* provider = Brio::GameModes::GameModeProvider::Instance.Get();
    if (!provider || !provider->CurrentLevelsSystem) return;
    const int shown = provider->CurrentLevelsSystem->ShownLevelIndex();
    Brio::DebugsController::Send(engine::Format("Current level: {0}", shown), Brio::DebugsController::DebugType::Normal);
    for (const OnboardingsRespectiveLevels& entry : allOnboardings) {
        // An entry with respectiveLevel 0 matches shown level 1.
        if (entry.respectiveLevel + 1 != shown) continue;
        if (Onboarding* step = entry.onboardingScript.Get()) step->Setup();
        // The first match ends the search, even if its script reference is empty.
        return;
    }
}

}  // namespace Brio::Onboarding
