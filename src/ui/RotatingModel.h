#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

// A model the player turns by dragging across it; optionally it also turns by itself.
class RotatingModel : public engine::Component {
public:
    enum class RotationDirection : int { X = 0, Y = 1, Z = 2 };

    engine::LayerMask swerveLayer;  // what a press must hit to start a drag
    RotationDirection rotationDirection = RotationDirection::Y;
    bool rotateAlone = false;

    void Update() override;

private:
    float Angle(engine::Vector3 euler) const;
    bool swerving = false;
    float startingRotation = 0;
    float startingSwerve = 0;
};
