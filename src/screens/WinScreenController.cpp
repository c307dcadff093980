/*
 * Wires the button and fills the reward label at start, then on the first press resets a stored
 * value, adds the coins and loads the scene.
 */
#include "src/screens/WinScreenController.h"

#include <string>

#include "engine/store/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/AudioManager.h"
#include "src/screens/ScreenActions.h"

void WinScreenController::Start() {
    if (engine::Button* b = restartButton.Get()) b->onClick.AddListener(this, &WinScreenController::Reload);
    if (engine::Text* t = winAmountTxt.Get()) t->text = "+" + std::to_string(winAmount);
}

void WinScreenController::Reload() {
    // Set before any other work, so a further press while the scene loads ends here.
    if (leaving) return;
    leaving = true;
    ScreenActions::PlayHaptic(hapticsSettings);
    AudioManager::PlayFXIfPresent(SoundEffect::Click);
    engine::StoredSettings::SetFloat(ScreenActions::LossesInLevelKey, 0);
    // Added before the load is requested; with no manager instance the load still goes ahead.
    if (auto* currencies = Brio::Economy::CurrencyManager::Instance.Get())
        currencies->AddCurrency(Brio::Economy::Currency::Coins, winAmount);
    ScreenActions::LoadSingle(sceneData);
}
