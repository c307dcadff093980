#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

// Raises its model while a collider is on and lowers it under the water while it is off, so a
// shark is seen to surface and dive with its bite.
class SurfaceLook : public engine::Component {
public:
    engine::Ref<engine::Collider> whileUp;
    engine::Ref<engine::Transform> model;
    float upHeight = 0;
    float downHeight = -1;
    float speed = 3;  // units per second

    void Update() override;
};
