/*
 * Keeps the frog still while a hint is up and swaps two buttons over time. Start shows the
 * inactive button and schedules EnableButton, which swaps in the one that dismisses. Dismiss hides
 * the hint and schedules UnblockMove, which ends the hold. The holding flag links these steps, as
 * LateUpdate renews the block while it is set.
 */
#include "src/alpha/OnBoarding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/alpha/OnboardingSetup.h"
#include "src/foundation/AudioManager.h"
#include "src/player/PlayerHop.h"
#include "src/ui/HapticsSettings.h"

namespace {
constexpr float UnblockDelay = 0.3f;
}  // namespace

// Invoke finds these methods by name, so the strings here must match those passed to Invoke in
// Start and Dismiss.
void OnBoarding::Awake() {
    BindMethod("EnableButton", &OnBoarding::EnableButton);
    BindMethod("UnblockMove", &OnBoarding::UnblockMove);
}

void OnBoarding::Start() {
    if (engine::Button* active = onBoardingButton.Get()) active->onClick.AddListener(this, &OnBoarding::Dismiss);
    if (engine::Button* inactive = onBoardingButtonInactive.Get())
        inactive->onClick.AddListener(this, &OnBoarding::Ignore);
    SetButtons(false);
    holding = true;
    SetBlockMove(true);
    OnboardingSetup* setup = OnboardingSetup::Instance.Get();
    // Without an OnboardingSetup the delay is 0, so the hint can still be dismissed.
    Invoke("EnableButton", setup ? setup->dismissTime : 0);
}

void OnBoarding::LateUpdate() {
    // The start zoom frees the frog when its tween ends, after every Update of that frame; holding
    // again late in the frame means the frog's next Update still finds it held.
    if (holding) SetBlockMove(true);
}

void OnBoarding::SetButtons(bool active) {
    if (engine::Button* b = onBoardingButtonInactive.Get()) b->gameObject().SetActive(!active);
    if (engine::Button* b = onBoardingButton.Get()) b->gameObject().SetActive(active);
}

void OnBoarding::SetBlockMove(bool block) {
    if (PlayerHop* hop = PlayerHop::Instance.Get()) hop->blockMove = block;
}

void OnBoarding::Feedback() {
    if (hapticsSettings) hapticsSettings->PlayHaptic();
    AudioManager::PlayFXIfPresent(SoundEffect::Click);
}

void OnBoarding::EnableButton() { SetButtons(true); }

// A tap before the wait is over gives haptic and sound feedback but leaves the hint open.
void OnBoarding::Ignore() { Feedback(); }

void OnBoarding::Dismiss() {
    Feedback();
    gameObject().SetActive(false);
    Invoke("UnblockMove", UnblockDelay);
}

void OnBoarding::UnblockMove() {
    // Cleared along with the block; if it stayed set, the next LateUpdate would block the frog
    // again.
    holding = false;
    SetBlockMove(false);
}
