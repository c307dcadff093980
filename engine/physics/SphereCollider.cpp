#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float value) {
    sphereRadius = value;
    ShapeChanged();
}

ColliderShape SphereCollider::ShapeIn(const WorldMatrix& world) const {
    Vector3 c = world.Point(center());
    float sx = world.axisX.Magnitude();
    float sy = world.axisY.Magnitude();
    float sz = world.axisZ.Magnitude();
    return ColliderShape::Sphere(c, sphereRadius * std::max({sx, sy, sz}));
}

}  // namespace engine
