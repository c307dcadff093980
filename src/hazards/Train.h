#pragma once
#include "engine/core/Component.h"
#include "src/playfield/LaneActors.h"

namespace engine {
class Collider;
}

// The herd of a train lane: runs along its own forward axis, costs the frog a life once, and
// clears the collectibles in its way.
class Train : public engine::Component, public LaneTrain {
public:
    float trainSpeed = 0;
    engine::Ref<engine::Collider> trainCollider;

    void SetTrainSpeed(float speed) override { trainSpeed = speed; }
    void Start() override;
    engine::Routine IE_Moving();
    void OnTriggerEnter(engine::Collider& other) override;
};
