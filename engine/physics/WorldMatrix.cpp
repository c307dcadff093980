#include "engine/physics/WorldMatrix.h"

#include "engine/core/Transform.h"

namespace engine {

WorldMatrix WorldMatrix::Local(const Transform& t) {
    // The rotation's columns in closed form (the same map as rotating each unit vector).
    const Quaternion q = t.localRotation();
    const Vector3 s = t.localScale();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    WorldMatrix m;
    m.axisX = Vector3(1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)) * s.x;
    m.axisY = Vector3(2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)) * s.y;
    m.axisZ = Vector3(2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)) * s.z;
    m.origin = t.localPosition();
    return m;
}

WorldMatrix WorldMatrix::Of(const Transform& t) {
    // From the root down, as a walk down a subtree builds it, so both give the same rounding.
    return t.parent() ? Of(*t.parent()) * Local(t) : Local(t);
}

WorldMatrix WorldMatrix::operator*(const WorldMatrix& local) const {
    WorldMatrix m;
    m.axisX = Direction(local.axisX);
    m.axisY = Direction(local.axisY);
    m.axisZ = Direction(local.axisZ);
    m.origin = Point(local.origin);
    return m;
}

}  // namespace engine
