#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

// One hit of a physics query. The pointers are for the current call only.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
