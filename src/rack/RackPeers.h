#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class Collider;
class Template;
}  // namespace engine

// What the pick-up, the rack, the goal and the countdown need of the components around them.
// Each peer implements its hook on its own component (class LivesManager :
// public SceneSingleton<LivesManager>, public RackLives, and so on); the rack finds the first
// live one in the loaded scenes. Without one, the call is skipped.

// The lives manager.
class RackLives {
public:
    virtual ~RackLives() = default;
    // The game-over routine, started by the caller on itself: 0 lives, 1 rack full, 2 time.
    virtual engine::Routine GameOver(int code) = 0;
    // The debug text of the reason for losing a life.
    virtual void SetDebugLifeLose(const std::string& text) = 0;
    virtual bool Won() const = 0;
    virtual void SetWon(bool value) = 0;
    virtual bool Lost() const = 0;
    // Star power starts.
    virtual void CollectStar() = 0;
    // A picked heart flies to the heart counter from this world point.
    virtual void HeartParticle(engine::Vector3 worldPosition) = 0;
    // The collectibles the spawn odds hand out; nullptr when there is none.
    virtual const engine::Template* CoinCollectableTemplate() const = 0;
    virtual const engine::Template* StarCollectableTemplate() const = 0;
    virtual const engine::Template* LifeCollectableTemplate() const = 0;

    static RackLives* Find() { return engine::FindObjectOfType<RackLives>(); }
};

// The coin counter of the HUD.
class RackCoins {
public:
    virtual ~RackCoins() = default;
    // A picked coin flies to the counter from this world point.
    virtual void CoinParticle(engine::Vector3 worldPosition) = 0;

    static RackCoins* Find() { return engine::FindObjectOfType<RackCoins>(); }
};

// The frog's hop controller, at the win.
class RackFrog {
public:
    virtual ~RackFrog() = default;
    virtual void SetBlockMove(bool value) = 0;
    // The frog's trigger collider, or nullptr.
    virtual engine::Collider* PlayerCollider() = 0;
    // Raises OnTrampoline when it has subscribers.
    virtual void RaiseOnTrampoline() = 0;
    // The animator of the frog's model (its object is the model), or nullptr.
    virtual engine::Animator* FrogAnimator() = 0;

    static RackFrog* Find() { return engine::FindObjectOfType<RackFrog>(); }
};

// The level camera: its zoom-in at the start releases the frog.
class RackCamera {
public:
    virtual ~RackCamera() = default;
    virtual engine::Routine ZoomFOV() = 0;

    static RackCamera* Find() { return engine::FindObjectOfType<RackCamera>(); }
};

// The level's onboarding hint.
class RackOnboarding {
public:
    virtual ~RackOnboarding() = default;
    virtual void SpawnOnboarding() = 0;

    static RackOnboarding* Find() { return engine::FindObjectOfType<RackOnboarding>(); }
};

// The win screen's controller, on the win screen's object.
class RackWinScreen {
public:
    virtual ~RackWinScreen() = default;
    // The end-of-level frog, or nullptr.
    virtual engine::Animator* EolFrogAnimator() = 0;
};
