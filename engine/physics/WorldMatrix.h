#pragma once
#include "engine/core/Math.h"

namespace engine {

class Transform;

// An object's pose in world space as one affine map: x -> axes * x + origin, the axes being the
// rotated and scaled unit vectors. Carried down a subtree, a child's is its parent's times its own
// local pose, so a walk over a moved subtree never climbs back to the root.
struct WorldMatrix {
    Vector3 axisX{1, 0, 0}, axisY{0, 1, 0}, axisZ{0, 0, 1};
    Vector3 origin;

    static WorldMatrix Local(const Transform& t);
    // The parent's world pose times the local one, from the root down.
    static WorldMatrix Of(const Transform& t);
    WorldMatrix operator*(const WorldMatrix& local) const;

    // A point is its direction plus the origin, in that order, so a pose cached as axes and the
    // direction of the local position rounds just as a pose measured afresh.
    Vector3 Point(Vector3 p) const { return Direction(p) + origin; }
    Vector3 Direction(Vector3 d) const { return axisX * d.x + axisY * d.y + axisZ * d.z; }
};

}  // namespace engine
