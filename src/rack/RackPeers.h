#pragma once
#include "engine/core/Math.h"
#include "src/foundation/RegisteredInterface.h"

namespace engine {
class Animator;
}

// What the pick-up and the goal need of components that other parts of the game own: the HUD
// counters, the onboarding hint and the win screen. Each implements its hook on its own
// component (class HeartCounter : public engine::Component, public RackHearts, and so on) and
// registers as it wakes. Without one, the call is skipped.

// The heart counter of the HUD.
class RackHearts : public RegisteredInterface<RackHearts> {
public:
    virtual ~RackHearts() = default;
    // A picked heart flies to the counter from this world point.
    virtual void HeartParticle(engine::Vector3 worldPosition) = 0;
};

// The coin counter of the HUD.
class RackCoins : public RegisteredInterface<RackCoins> {
public:
    virtual ~RackCoins() = default;
    // A picked coin flies to the counter from this world point.
    virtual void CoinParticle(engine::Vector3 worldPosition) = 0;
};

// The level's onboarding hint.
class RackOnboarding : public RegisteredInterface<RackOnboarding> {
public:
    virtual ~RackOnboarding() = default;
    virtual void SpawnOnboarding() = 0;
};

// The win screen's controller, on the win screen's object.
class RackWinScreen {
public:
    virtual ~RackWinScreen() = default;
    // The end-of-level frog, or nullptr.
    virtual engine::Animator* EolFrogAnimator() = 0;
};
