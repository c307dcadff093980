#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Physics queries and the layer matrix of the current runtime. Queries hit trigger colliders,
// skip disabled colliders, inactive objects and any collider that contains the query's origin,
// and see transforms as they are at the moment of the call.
class Physics {
public:
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~0;

    // The nearest hit within maxDistance whose object's layer is in layerMask.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first (equal distances in the order the colliders were made).
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers);
    // Sweeps a box (half extents, turned by orientation; a turned box sweeps as its enclosing box)
    // and returns every collider it meets, nearest first. Colliders the box overlaps at its start
    // are skipped, as a ray skips the collider it starts in. Spheres are met as their bounding box.
    static std::vector<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                              Quaternion orientation = Quaternion::Identity(),
                                              float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers);

    // Pairs of layers that are ignored get no trigger contacts. All pairs meet at start.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

private:
    static bool Cast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, std::vector<RaycastHit>* all,
                     RaycastHit& best);
};

}  // namespace engine
