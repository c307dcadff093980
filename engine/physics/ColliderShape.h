#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// A collider's world shape less its world origin: what stays the same while its object only
// slides. `offset` is the world axes applied to the collider's centre.
struct ShapeParts {
    bool sphere = false;
    Vector3 offset;
    Vector3 extent;  // half the world box, for a box
    float radius = 0;
};

// A collider's world-space form: an axis-aligned box, or a sphere with its bounding box.
struct ColliderShape {
    bool valid = false;  // false when the transform gave non-finite values: such a shape meets nothing
    bool sphere = false;
    Vector3 min, max;
    Vector3 center;
    float radius = 0;

    // Inline: every moved collider is rebuilt by one of these.
    static ColliderShape Box(Vector3 mn, Vector3 mx) {
        ColliderShape s;
        s.min = mn;
        s.max = mx;
        s.center = Center(mn, mx);
        s.valid = Finite(mn) && Finite(mx);
        return s;
    }
    static ColliderShape Sphere(Vector3 c, float r) {
        ColliderShape s;
        s.sphere = true;
        s.center = c;
        s.radius = std::fabs(r);
        s.min = c - Vector3(s.radius, s.radius, s.radius);
        s.max = c + Vector3(s.radius, s.radius, s.radius);
        s.valid = Finite(c) && std::isfinite(r);
        return s;
    }
    static Vector3 Center(Vector3 mn, Vector3 mx) { return (mn + mx) * 0.5f; }
    static bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
    // The shape of `parts` at a world origin.
    static ColliderShape At(const ShapeParts& parts, Vector3 origin) {
        const Vector3 c = parts.offset + origin;
        return parts.sphere ? Sphere(c, parts.radius) : Box(c - parts.extent, c + parts.extent);
    }

    // Closed: a point on the surface counts as inside.
    bool Contains(Vector3 p) const;
    // Open: shapes that only touch do not overlap. Symmetric.
    bool Overlaps(const ColliderShape& o) const {
        if (!valid || !o.valid) return false;
        // Apart boxes are apart shapes; most pairs end here.
        if (!(min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y && min.z < o.max.z &&
              o.min.z < max.z))
            return false;
        return (!sphere && !o.sphere) || RoundOverlaps(o);
    }
    // Where a ray with unit direction d, starting outside, first meets the shape.
    bool Raycast(Vector3 origin, Vector3 d, float& distance, Vector3& normal) const;
    // The point of the shape nearest to p.
    Vector3 ClosestPoint(Vector3 p) const;

    // Overlaps() of boxes that overlap, one or both of them the box of a sphere.
    bool RoundOverlaps(const ColliderShape& other) const;

    static bool RayBox(Vector3 origin, Vector3 d, Vector3 min, Vector3 max, float& distance, Vector3& normal);
};

}  // namespace engine
