#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "src/foundation/SceneSingleton.h"
#include "src/rack/RackPeers.h"

namespace engine {
class Animator;
class Template;
class Transform;
}  // namespace engine

// First-play hints of this game: the swipe hand on the first level, a hint pop-up on listed
// levels, and the levels from which the power-ups unlock.
class OnboardingSetup : public SceneSingleton<OnboardingSetup>, public RackOnboarding {
public:
    struct OnboardingLevel {
        std::int32_t levelIndex = 0;
        const engine::Template* onBoarding = nullptr;
    };

    engine::Ref<engine::Transform> parent;
    std::vector<OnboardingLevel> onboardingList;
    float onboardingDelay = 0;
    float dismissTime = 0;
    std::int32_t level = 0;
    std::int32_t extraSlotUnlockLevel = 0;
    std::int32_t magnetUnlockLevel = 0;
    engine::Ref<engine::Animator> handAnimator;

    // Once per level, when the player presses start.
    void SpawnOnboarding() override;
    void HandOnboarding();
    engine::Routine DelayedOnboarding(const engine::Template* onBoarding);
    void CheckReachedTurn(engine::Vector3 pos);

    bool TurnedLeft() const { return turnedLeft; }

protected:
    void Awake() override;

private:
    void SetHandShown(bool shown);

    bool turnedLeft = false;
    // The frog whose hops the hand follows; the binding ends with this component.
    engine::Ref<engine::Component> jumpSource;
    engine::Subscription jumpSubscription;
};
