#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

// Turns its object to face the main camera every frame.
class Billboard : public engine::Component {
protected:
    void Update() override;

private:
    // The turn follows the eye's place, this object's place and its parent's turn alone: while the
    // camera and the counters of both world poses stand as they were after the last turn, the
    // object faces the camera already.
    engine::Ref<engine::Camera> facing;
    unsigned eyeVersion = 0, ownVersion = 0;
};
