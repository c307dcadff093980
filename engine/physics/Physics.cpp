/*
 * Answers ray and box queries against the current runtime's physics world. A query first refuses
 * unusable input, then calls World(), which brings the grid up to date; only after that are grid
 * entries and shapes read. Ray queries all go through Cast, while BoxCastAll turns its sweep into
 * a ray against grown boxes. Lists of hits end in SortUnique, and the layer matrix calls pass
 * straight to the world.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The & 31 keeps the shift in range: layer 33 is tested as bit 1.
bool InMask(int layer, int layerMask) { return ((static_cast<unsigned>(layerMask) >> (layer & 31)) & 1u) != 0; }

// Equal distances fall back to seq, so the result does not depend on which cell was read first.
bool Nearer(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->Engine().seq < b.collider->Engine().seq;
}

// std::unique drops only neighbours, so the sort must come first: it puts repeats of one collider,
// equal in distance and seq, side by side.
void SortUnique(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(), Nearer);
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const RaycastHit& a, const RaycastHit& b) { return a.collider == b.collider; }),
               hits.end());
}

// Null when there is no world or it has no colliders; the queries then report no hit.
PhysicsWorld* World() {
    PhysicsWorld* w = Runtime::Current().FindService<PhysicsWorld>();
    if (!w || w->ColliderCount() == 0) return nullptr;
    w->Grid();  // brought up to date with every move
    return w;
}
}  // namespace

bool Physics::Cast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, std::vector<RaycastHit>* all,
                   RaycastHit& best) {
    // Every hit into `all`, or only the nearest into `best` (no list: a ray a frame allocates nothing).
    const bool nearestOnly = all == nullptr;
    Vector3 d = direction.Normalized();
    // Written as !(x >= 0) so that a NaN distance is refused too; zero and infinity pass.
    if (!Finite(origin) || !Finite(d) || d == Vector3::Zero() || !(maxDistance >= 0)) return false;
    PhysicsWorld* w = World();
    if (!w) return false;
    bool found = false;
    // A collider met in several cells gives the same hit each time: harmless for the nearest,
    // removed below for all.
    auto test = [&](const GridEntry& e) {
        if (!InMask(e.layer, layerMask)) return;
        const ColliderShape& s = w->ShapeOf(e.slot);
        if (s.Contains(origin)) return;
        RaycastHit h;
        if (!s.Raycast(origin, d, h.distance, h.normal) || h.distance > maxDistance) return;
        h.collider = e.collider;
        h.point = origin + d * h.distance;
        if (!nearestOnly) {
            all->push_back(h);
            found = true;
        } else if (!found || Nearer(h, best)) {
            best = h;
            found = true;
        }
    };
    for (const GridEntry& e : w->Grid().Big()) test(e);
    // With the best hit at 3, a cell the ray leaves at 5 ends the walk; a hit at 7 does not, as
    // the next cell may hold something nearer. An equal distance walks on, so seq can still settle
    // a tie.
    w->Grid().ForEachCellAlongRay(origin, d, maxDistance, [&](const std::vector<GridEntry>& cell, float exit) {
        for (const GridEntry& e : cell) test(e);
        // Anything not yet seen starts in a later cell, so it cannot be nearer.
        return !(nearestOnly && found && best.distance < exit);
    });
    if (!nearestOnly) SortUnique(*all);
    return found;
}

// Writes hit only on success, so the caller's value survives a miss.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    RaycastHit best;
    if (!Cast(origin, direction, maxDistance, layerMask, nullptr, best)) return false;
    hit = best;
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    RaycastHit best;
    return Cast(origin, direction, maxDistance, layerMask, nullptr, best);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    RaycastHit unused;
    Cast(origin, direction, maxDistance, layerMask, &hits, unused);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask);
}

// Casts the centre as a ray against each collider's box grown by the swept half extents. With half
// extents of 0.5 and a collider from z = 5 to 6, a sweep from the origin along +z hits at 4.5,
// just when the real faces touch at 5.
std::vector<RaycastHit> Physics::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    Vector3 d = direction.Normalized();
    if (!Finite(center) || !Finite(halfExtents) || !Finite(d) || d == Vector3::Zero() || !(maxDistance >= 0))
        return hits;
    PhysicsWorld* w = World();
    if (!w) return hits;
    // The world box that encloses the turned box.
    Vector3 ax = orientation * Vector3(std::fabs(halfExtents.x), 0, 0);
    Vector3 ay = orientation * Vector3(0, std::fabs(halfExtents.y), 0);
    Vector3 az = orientation * Vector3(0, 0, std::fabs(halfExtents.z));
    // Adds up what each turned axis covers: half extents of 1 turned 45 degrees about y give about
    // 0.71 + 0.71 = 1.41 in x and z.
    Vector3 h{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
              std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    const BroadPhase& grid = w->Grid();
    float reach = maxDistance;
    // An infinite reach times a zero component of d would make end NaN.
    if (!std::isfinite(reach)) {
        // Far enough to leave everything the grid holds behind.
        float span = grid.HasCells() ? (grid.MaxX() - grid.MinX()) + (grid.MaxZ() - grid.MinZ()) : 0;
        float from = grid.HasCells() ? std::fabs(center.x - grid.MinX()) + std::fabs(center.z - grid.MinZ()) : 0;
        reach = from + span + h.x + h.z;
    }
    Vector3 end = center + d * reach;
    // Only x and z are worked out here; height is settled by RayBox below.
    Vector3 mn{std::min(center.x, end.x) - h.x, 0, std::min(center.z, end.z) - h.z};
    Vector3 mx{std::max(center.x, end.x) + h.x, 0, std::max(center.z, end.z) + h.z};
    grid.ForEachInBox(mn, mx, [&](const GridEntry& e) {
        const ColliderShape& s = w->ShapeOf(e.slot);
        if (!s.valid || !InMask(e.layer, layerMask)) return;
        Vector3 emn = s.min - h, emx = s.max + h;
        // A centre inside the grown box means the two boxes overlap at the start.
        if (ColliderShape::Box(emn, emx).Contains(center)) return;
        RaycastHit hit;
        if (!ColliderShape::RayBox(center, d, emn, emx, hit.distance, hit.normal) || hit.distance > maxDistance) return;
        hit.collider = e.collider;
        // The centre stops short of the collider, so the point is moved onto the collider's own
        // box.
        hit.point = ColliderShape::Box(s.min, s.max).ClosestPoint(center + d * hit.distance);
        hits.push_back(hit);
    });
    SortUnique(hits);
    return hits;
}

// Needs no colliders, unlike the queries; a layer outside 0-31 is logged by the world and changes
// nothing.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    Runtime::Current().Service<PhysicsWorld>().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return Runtime::Current().Service<PhysicsWorld>().GetIgnoreLayerCollision(layer1, layer2);
}

}  // namespace engine
