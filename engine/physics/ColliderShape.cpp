/*
 * Exact tests on a world shape, each with a sphere path and a box path. RoundOverlaps checks
 * neither validity nor that a sphere is involved, so Overlaps() must settle both first. A ray that
 * misses leaves `distance` and `normal` unwritten.
 */
#include "engine/physics/ColliderShape.h"

#include <cmath>

namespace engine {

namespace {

float SqrDistanceToBox(Vector3 p, Vector3 mn, Vector3 mx) {
    float s = 0;
    for (int i = 0; i < 3; ++i) {
        // The gap on one axis, zero within the box's range: for a box 0..2 on each axis, (5, 1,
        // -1) gives 3, 0, 1, so 10 in all.
        float v = p[i] < mn[i] ? mn[i] - p[i] : (p[i] > mx[i] ? p[i] - mx[i] : 0.0f);
        s += v * v;
    }
    return s;
}
}  // namespace

bool ColliderShape::Contains(Vector3 p) const {
    if (!valid) return false;
    if (sphere) return (p - center).SqrMagnitude() <= radius * radius;
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

bool ColliderShape::RoundOverlaps(const ColliderShape& o) const {
    if (sphere && o.sphere) {
        float r = radius + o.radius;
        return (center - o.center).SqrMagnitude() < r * r;
    }
    if (sphere) return SqrDistanceToBox(center, o.min, o.max) < radius * radius;
    return SqrDistanceToBox(o.center, min, max) < o.radius * o.radius;
}

bool ColliderShape::RayBox(Vector3 o, Vector3 d, Vector3 mn, Vector3 mx, float& distance, Vector3& normal) {
    float tNear = -Mathf::Infinity, tFar = Mathf::Infinity;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would blow up, so the ray must already start
        // between them.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < mn[i] || o[i] > mx[i]) return false;
            continue;
        }
        float t1 = (mn[i] - o[i]) / d[i];
        float t2 = (mx[i] - o[i]) / d[i];
        float s = -1;  // entering through the min face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        // The box is entered at the latest of the axis entries, and that axis gives the normal; on
        // a tie the earlier axis keeps it.
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = s;
        }
        if (t2 < tFar) tFar = t2;
        if (tNear > tFar) return false;
    }
    if (axis < 0 || tNear < 0 || !std::isfinite(tNear)) return false;
    distance = tNear;
    normal = Vector3{};
    normal[axis] = sign;
    return true;
}

bool ColliderShape::Raycast(Vector3 o, Vector3 d, float& distance, Vector3& normal) const {
    if (!valid) return false;
    if (!sphere) return RayBox(o, d, min, max, distance, normal);
    Vector3 m = o - center;
    float b = Vector3::Dot(m, d);
    float c = m.SqrMagnitude() - radius * radius;
    // Outside and heading away.
    if (c > 0 && b > 0) return false;
    // With d of unit length the quadratic's leading factor is 1. Starting 5 from the centre, aimed
    // at it, radius 2: b = -5, c = 21, disc = 4, t = 3.
    float disc = b * b - c;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    // A start inside puts the entry behind the origin, which counts as a miss, as in RayBox.
    if (t < 0) return false;
    distance = t;
    Vector3 p = o + d * t;
    normal = radius > 0 ? (p - center) / radius : -d;
    return true;
}

Vector3 ColliderShape::ClosestPoint(Vector3 p) const {
    if (sphere) {
        Vector3 v = p - center;
        float m = v.Magnitude();
        return m <= radius || m == 0 ? p : center + v / m * radius;
    }
    return {Mathf::Clamp(p.x, min.x, max.x), Mathf::Clamp(p.y, min.y, max.y), Mathf::Clamp(p.z, min.z, max.z)};
}

}  // namespace engine
