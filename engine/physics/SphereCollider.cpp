/*
 * Gives a sphere's shape parts in a world pose, and calls ShapeChanged() after a new radius is
 * stored.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float value) {
    sphereRadius = value;
    ShapeChanged();
}

ShapeParts SphereCollider::PartsIn(const WorldMatrix& world) const {
    ShapeParts p;
    p.sphere = true;
    p.offset = world.Direction(center());
    // Axis lengths 1, 2 and 3 turn radius 0.5 into 1.5.
    p.radius = sphereRadius * std::max({world.axisX.Magnitude(), world.axisY.Magnitude(), world.axisZ.Magnitude()});
    return p;
}

}  // namespace engine
