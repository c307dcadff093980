#include "engine/physics/WorldMatrix.h"

#include "engine/core/Transform.h"

namespace engine {

WorldMatrix WorldMatrix::Local(const Transform& t) {
    const Quaternion q = t.localRotation();
    const Vector3 s = t.localScale();
    WorldMatrix m;
    m.axisX = q * Vector3(1, 0, 0) * s.x;
    m.axisY = q * Vector3(0, 1, 0) * s.y;
    m.axisZ = q * Vector3(0, 0, 1) * s.z;
    m.origin = t.localPosition();
    return m;
}

WorldMatrix WorldMatrix::Of(const Transform& t) {
    WorldMatrix m = Local(t);
    for (const Transform* p = t.parent(); p; p = p->parent()) m = Local(*p) * m;
    return m;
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
