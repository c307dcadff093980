#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
}

// Moves one object in a straight line onto a HUD anchor when it starts.
class MoveObjectToUI : public engine::Component {
public:
    engine::Ref<engine::Transform> objectToMove;
    engine::Ref<engine::Transform> uiSpot;
    float moveDuration = 1;

protected:
    void Start() override;

private:
    engine::Routine Move();
};
