#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::SetSize(Vector3 value) {
    boxSize = value;
    ShapeChanged();
}

ShapeParts BoxCollider::PartsIn(const WorldMatrix& world) const {
    Vector3 h = boxSize * 0.5f;
    // The world box that encloses the turned and scaled local box (exact for quarter turns).
    Vector3 ax = world.axisX * h.x;
    Vector3 ay = world.axisY * h.y;
    Vector3 az = world.axisZ * h.z;
    ShapeParts p;
    p.offset = world.Direction(center());
    p.extent = {std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    return p;
}

}  // namespace engine
