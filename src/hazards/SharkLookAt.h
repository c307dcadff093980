#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Collider;
class Transform;
}  // namespace engine

// The turning part of the shark: while the frog is inside its sight trigger it faces the frog.
class SharkLookAt : public engine::Component {
public:
    bool isLooking = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider> collider;  // the sight trigger

    void Start() override;
    void LateUpdate() override;
    void StopLooking();
    void ToggleSight(bool toggle);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SetSeePlayer(bool value);

    engine::Ref<engine::Transform> player;
};
