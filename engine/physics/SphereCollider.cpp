#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float value) {
    sphereRadius = value;
    ShapeChanged();
}

ColliderShape SphereCollider::ComputeShape() const {
    const Transform& t = transform();
    Vector3 c = t.TransformPoint(center());
    float sx = (t.TransformPoint(center() + Vector3(1, 0, 0)) - c).Magnitude();
    float sy = (t.TransformPoint(center() + Vector3(0, 1, 0)) - c).Magnitude();
    float sz = (t.TransformPoint(center() + Vector3(0, 0, 1)) - c).Magnitude();
    return ColliderShape::Sphere(c, sphereRadius * std::max({sx, sy, sz}));
}

}  // namespace engine
