#pragma once
#include "engine/core/Math.h"

namespace engine {

// A collider's world-space form: an axis-aligned box, or a sphere with its bounding box.
struct ColliderShape {
    bool valid = false;  // false when the transform gave non-finite values: such a shape meets nothing
    bool sphere = false;
    Vector3 min, max;
    Vector3 center;
    float radius = 0;

    static ColliderShape Box(Vector3 min, Vector3 max);
    static ColliderShape Sphere(Vector3 center, float radius);

    // Closed: a point on the surface counts as inside.
    bool Contains(Vector3 p) const;
    // Open: shapes that only touch do not overlap. Symmetric.
    bool Overlaps(const ColliderShape& other) const;
    // Where a ray with unit direction d, starting outside, first meets the shape.
    bool Raycast(Vector3 origin, Vector3 d, float& distance, Vector3& normal) const;
    // The point of the shape nearest to p.
    Vector3 ClosestPoint(Vector3 p) const;

    static bool RayBox(Vector3 origin, Vector3 d, Vector3 min, Vector3 max, float& distance, Vector3& normal);
};

}  // namespace engine
