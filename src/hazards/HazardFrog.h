#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Transform;
}  // namespace engine

// What the hazards read and write on the frog. The hop controller implements it on its component
// (class PlayerHop : ..., public HazardFrog), handing out its `OnJump` and `OnTrampoline` events,
// its `blockMove` gate, `playerCollider`, `trampolineTrail` and `frogAnimator`; hazards find the
// first live one in the loaded scenes. Without a frog the hazards sleep and hurt nobody.
class HazardFrog {
public:
    virtual ~HazardFrog() = default;

    virtual engine::Transform& FrogTransform() = 0;
    // Raised with the hop's target position when a hop completes.
    virtual engine::Event<engine::Vector3>& JumpEvent() = 0;
    // Raised at a trampoline's take-off and landing (and at the level win).
    virtual engine::Event<>& TrampolineEvent() = 0;
    virtual void SetBlockMove(bool blockMove) = 0;
    // The frog's trigger collider, or nullptr.
    virtual engine::Collider* FrogCollider() = 0;
    // Shown during a trampoline flight, or nullptr.
    virtual engine::GameObject* TrampolineTrail() = 0;
    // The frog model's state machine; its object is the model, or nullptr.
    virtual engine::Animator* FrogAnimator() = 0;

    static HazardFrog* Find() { return engine::FindObjectOfType<HazardFrog>(); }
};
