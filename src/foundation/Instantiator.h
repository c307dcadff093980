#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Template;
}

class Instantiator {
public:
    // A copy of `obj` at `position` with no rotation and no parent, destroyed after
    // `timeToDestroy` seconds when `destroy` is set; nullptr and a warning when `obj` is missing.
    static engine::GameObject* Create(const engine::Template* obj, engine::Vector3 position, bool destroy = false,
                                      float timeToDestroy = 0);
};
