#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::SetSize(Vector3 value) {
    boxSize = value;
    ShapeChanged();
}

ColliderShape BoxCollider::ComputeShape() const {
    const Transform& t = transform();
    Vector3 h = boxSize * 0.5f;
    Vector3 c = t.TransformPoint(center());
    // The world box that encloses the turned and scaled local box (exact for quarter turns).
    Vector3 ax = t.TransformPoint(center() + Vector3(h.x, 0, 0)) - c;
    Vector3 ay = t.TransformPoint(center() + Vector3(0, h.y, 0)) - c;
    Vector3 az = t.TransformPoint(center() + Vector3(0, 0, h.z)) - c;
    Vector3 e{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
              std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    return ColliderShape::Box(c - e, c + e);
}

}  // namespace engine
