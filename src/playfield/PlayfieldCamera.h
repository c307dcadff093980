#pragma once
#include "src/foundation/RegisteredInterface.h"

namespace engine {
class GameObject;
}

// The terrain effects of the level camera, switched on by the generator when a Random level draws
// Winter or Fall. CameraManager implements it on its component, returning its `winterEffect` and
// `fallEffect` objects (nullptr when the scene has none), and registers as it wakes.
class PlayfieldCamera : public RegisteredInterface<PlayfieldCamera> {
public:
    virtual ~PlayfieldCamera() = default;

    virtual engine::GameObject* WinterEffect() = 0;
    virtual engine::GameObject* FallEffect() = 0;
};
