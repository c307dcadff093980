/*
 * Picks the hint for the level being started and steers the swipe hand. Level 0 gets the hand
 * after a delay, while other levels get the pop-up listed for them, if there is one. Once shown,
 * the hand listens to the frog's jumps and uses its position to change the gesture and finally to
 * hide.
 */
#include "src/alpha/OnboardingSetup.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/LanesSpawner.h"

void OnboardingSetup::Awake() {
    SceneSingleton<OnboardingSetup>::Awake();
    RegisterCurrent(*this);
    BindMethod("HandOnboarding", &OnboardingSetup::HandOnboarding);
}

void OnboardingSetup::SpawnOnboarding() {
    // Without a spawner, level keeps the value it already had.
    if (LanesSpawner* lanes = LanesSpawner::Instance.Get()) level = lanes->currentLevel;
    if (level == 0) {
        Invoke("HandOnboarding", onboardingDelay);
        return;
    }
    // The first matching entry wins and later duplicates are ignored. An entry for level 0 is not
    // reached, because the hand has already taken that level.
    for (const OnboardingLevel& entry : onboardingList) {
        if (entry.levelIndex != level) continue;
        StartCoroutine(DelayedOnboarding(entry.onBoarding));
        return;
    }
}

// Only the pointer is kept across the wait, so the template must outlive the delay.
engine::Routine OnboardingSetup::DelayedOnboarding(const engine::Template* onBoarding) {
    co_await engine::Seconds(onboardingDelay);
    if (!onBoarding) co_return;
    engine::Instantiate(*onBoarding, parent.Get());
}

void OnboardingSetup::SetHandShown(bool shown) {
    if (engine::Animator* hand = handAnimator.Get()) hand->gameObject().SetActive(shown);
}

void OnboardingSetup::HandOnboarding() {
    SetHandShown(true);
    if (engine::Animator* hand = handAnimator.Get()) hand->SetTrigger("SwipeUp");
    PlayerHop* hop = PlayerHop::Instance.Get();
    // A second call replays the gesture but does not subscribe again.
    if (!hop || jumpSubscription) return;
    jumpSource = hop;
    jumpSubscription = hop->OnJump.Subscribe(this, &OnboardingSetup::CheckReachedTurn);
}

void OnboardingSetup::CheckReachedTurn(engine::Vector3) {
    PlayerHop* hop = PlayerHop::Instance.Get();
    if (!hop) return;
    const engine::Vector3 frog = hop->transform().position();
    // One jump takes one branch. Landing at x 4, z 0 shows the turn; a later landing at x 4, z -2
    // hides the hand. A first landing at x 5, z -2 only shows the turn, and hiding waits for the
    // next jump.
    if (frog.x >= 4 && !turnedLeft) {
        if (engine::Animator* hand = handAnimator.Get()) hand->SetTrigger("SwipeR");
        turnedLeft = true;
    } else if (frog.z <= -2) {
        SetHandShown(false);
        // Unsubscribes from the frog that was subscribed to, which need not be the current
        // Instance.
        if (auto* source = dynamic_cast<PlayerHop*>(jumpSource.Get())) source->OnJump.Unsubscribe(jumpSubscription);
        jumpSubscription = {};
    }
}
