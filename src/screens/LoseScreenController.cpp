/*
 * Drives the end of a lost level. StartLoseUI opens the revive offer; from there Revive pays and
 * resumes through LivesManager, while CloseRevive leads to ShowLevelFailed, whose panel offers
 * restart or home. Two flags guard the one-time steps: failureShown for the failure report and
 * leaving for the scene change. Missing references are skipped, so a screen without some of its
 * widgets still works.
 */
#include "src/screens/LoseScreenController.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/AnimatorExtensions.h"
#include "src/foundation/AudioManager.h"
#include "src/gameflow/LevelsSystem.h"
#include "src/player/LivesManager.h"
#include "src/screens/ScreenActions.h"

using Brio::Economy::Currency;
using Brio::Economy::CurrencyManager;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->gameObject().SetActive(shown);
}

}  // namespace

void LoseScreenController::Start() {
    if (engine::Button* b = restartButton.Get()) b->onClick.AddListener(this, &LoseScreenController::Reload);
    if (engine::Button* b = reviveButtonActive.Get()) b->onClick.AddListener(this, &LoseScreenController::Revive);
    if (engine::Button* b = closeReviveButton.Get()) b->onClick.AddListener(this, &LoseScreenController::CloseRevive);
    if (engine::Button* b = homeButton.Get()) b->onClick.AddListener(this, &LoseScreenController::BackHome);
}

void LoseScreenController::Feedback() {
    AudioManager::PlayFXIfPresent(SoundEffect::Click);
    ScreenActions::PlayHaptic(hapticsSettings);
}

// Exactly one of the two buttons is shown, and Start gives only the active one a click handler.
void LoseScreenController::ShowReviveButton(bool canPay) {
    SetShown(reviveButtonInactive, !canPay);
    SetShown(reviveButtonActive, canPay);
}

void LoseScreenController::StartLoseUI(int loseCause) {
    // Rearms ShowLevelFailed, since a level that was revived can be lost again on the same screen.
    failureShown = false;
    AnimatorExtensions::SetTrigger(eolFrogAnimator, "Sad");
    CurrencyManager* currencies = CurrencyManager::Instance.Get();
    const int coins = currencies ? currencies->GetAmountOf(Currency::Coins) : 0;
    // A balance equal to the cost is enough: with a cost of 50, 50 coins show the active button
    // and 49 the inactive one.
    ShowReviveButton(coins >= reviveCost);
    if (engine::Text* t = loseReasonTxt.Get()) t->text = loseCause != 0 ? "Out Of Space" : "Out Of Lives";
    if (engine::Text* t = reviveCost1.Get()) t->text = std::to_string(reviveCost);
    if (engine::Text* t = reviveCost2.Get()) t->text = std::to_string(reviveCost);
    SetShown(reviveScreen, true);
}

void LoseScreenController::Revive() {
    Feedback();
    engine::Log::Info("PRESSED");
    CurrencyManager* currencies = CurrencyManager::Instance.Get();
    // The button was chosen when the screen opened; the balance may have dropped since.
    if (!currencies || !currencies->CanSpend(Currency::Coins, reviveCost)) {
        // Nothing has been spent here and the revive screen stays open, so the player can still
        // decline.
        ShowReviveButton(false);
        return;
    }
    // The coins go before the revive starts, and both buttons are then hidden so that a second
    // click cannot pay again.
    currencies->SpendCurrency(Currency::Coins, reviveCost);
    SetShown(reviveButtonActive, false);
    SetShown(reviveButtonInactive, false);
    if (LivesManager* lives = LivesManager::Instance.Get()) StartCoroutine(lives->Revive());
    SetShown(reviveScreen, false);
}

void LoseScreenController::CloseRevive() {
    Feedback();
    ShowLevelFailed();
}

void LoseScreenController::ShowLevelFailed() {
    // A repeated call would play the sound and send the fail event a second time.
    if (failureShown) return;
    failureShown = true;
    SetShown(reviveScreen, false);
    SetShown(loseScreen, true);
    AudioManager::PlayFXIfPresent(SoundEffect::LoseScreen);
    if (auto* levels = ScreenActions::Levels()) levels->FailEvent();
    AnimatorExtensions::SetTrigger(eolFrogAnimator, "Die");
}

void LoseScreenController::Leave(Brio::SceneManagement::SceneData* scene) {
    // Set only when the load was accepted; after a refused load the buttons keep working.
    if (ScreenActions::LoadSingle(scene)) leaving = true;
}

void LoseScreenController::Reload() {
    // Tested before anything else, so a double click does not count two losses or send two restart
    // events.
    if (leaving) return;
    Feedback();
    // The count lives in the stored settings under a key shared with other screens, and so
    // survives the scene reload. It starts from 0 when nothing is stored: the first restart writes
    // 1, the next 2.
    engine::StoredSettings::SetFloat(ScreenActions::LossesInLevelKey,
                                     engine::StoredSettings::GetFloat(ScreenActions::LossesInLevelKey, 0) + 1);
    if (auto* levels = ScreenActions::Levels())
        levels->CustomEvents(engine::Format("Restart_{0}", levels->ShownLevelIndex()));
    Leave(sceneData);
}

// Unlike Reload, this leaves the stored loss count as it is.
void LoseScreenController::BackHome() {
    if (leaving) return;
    Feedback();
    Leave(sceneDataHome);
}

void LoseScreenController::Continue() {
    ScreenActions::PlayHaptic(hapticsSettings);
    AudioManager::PlayFXIfPresent(SoundEffect::Click);
    SetShown(confirmationScreen, false);
}
