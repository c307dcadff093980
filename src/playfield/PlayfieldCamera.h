#pragma once
#include "engine/core/Runtime.h"

// The terrain effects of the level camera, switched on by the generator when a Random level draws
// Winter or Fall. CameraManager implements it on its component, returning its `winterEffect` and
// `fallEffect` objects (nullptr when the scene has none).
class PlayfieldCamera {
public:
    virtual ~PlayfieldCamera() = default;

    virtual engine::GameObject* WinterEffect() = 0;
    virtual engine::GameObject* FallEffect() = 0;

    static PlayfieldCamera* Find() { return engine::FindObjectOfType<PlayfieldCamera>(); }
};
