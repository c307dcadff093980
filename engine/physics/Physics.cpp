#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool InMask(const Collider& c, int layerMask) {
    return ((static_cast<unsigned>(layerMask) >> (c.gameObject().layer() & 31)) & 1u) != 0;
}

bool Nearer(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->Engine().seq < b.collider->Engine().seq;
}

PhysicsWorld* World() {
    PhysicsWorld* w = Runtime::Current().FindService<PhysicsWorld>();
    if (!w || w->ColliderCount() == 0) return nullptr;
    w->Flush();
    return w;
}
}  // namespace

std::vector<RaycastHit> Physics::Cast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                      bool nearestOnly) {
    std::vector<RaycastHit> hits;
    Vector3 d = direction.Normalized();
    if (!Finite(origin) || !Finite(d) || d == Vector3::Zero() || !(maxDistance >= 0)) return hits;
    PhysicsWorld* w = World();
    if (!w) return hits;
    const unsigned stamp = w->NextQueryStamp();
    RaycastHit best;
    bool found = false;
    auto test = [&](Collider* c) {
        auto& p = c->proxy;
        if (p.queryStamp == stamp) return;
        p.queryStamp = stamp;
        if (!InMask(*c, layerMask) || p.shape.Contains(origin)) return;
        RaycastHit h;
        if (!p.shape.Raycast(origin, d, h.distance, h.normal) || h.distance > maxDistance) return;
        h.collider = c;
        h.point = origin + d * h.distance;
        if (!nearestOnly) {
            hits.push_back(h);
        } else if (!found || Nearer(h, best)) {
            best = h;
            found = true;
        }
    };
    for (Collider* c : w->Grid().Big()) test(c);
    w->Grid().ForEachCellAlongRay(origin, d, maxDistance, [&](const std::vector<Collider*>& cell, float exit) {
        for (Collider* c : cell) test(c);
        // Anything not yet seen starts in a later cell, so it cannot be nearer.
        return !(nearestOnly && found && best.distance < exit);
    });
    if (nearestOnly) {
        if (found) hits.push_back(best);
    } else {
        std::sort(hits.begin(), hits.end(), Nearer);
    }
    return hits;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    auto hits = Cast(origin, direction, maxDistance, layerMask, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return !Cast(origin, direction, maxDistance, layerMask, true).empty();
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return Cast(origin, direction, maxDistance, layerMask, false);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return Cast(ray.origin, ray.direction, maxDistance, layerMask, false);
}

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
    Vector3 h{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
              std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    const BroadPhase& grid = w->Grid();
    float reach = maxDistance;
    if (!std::isfinite(reach)) {
        // Far enough to leave everything the grid holds behind.
        Vector3 lo = grid.OccupiedMin(), hi = grid.OccupiedMax();
        float span = std::fabs(hi.x - lo.x) + std::fabs(hi.z - lo.z);
        reach = std::fabs(center.x - lo.x) + std::fabs(center.z - lo.z) + span + h.x + h.z;
    }
    Vector3 end = center + d * reach;
    Vector3 mn{std::min(center.x, end.x) - h.x, 0, std::min(center.z, end.z) - h.z};
    Vector3 mx{std::max(center.x, end.x) + h.x, 0, std::max(center.z, end.z) + h.z};
    const unsigned stamp = w->NextQueryStamp();
    grid.ForEachInBox(mn, mx, [&](Collider* c) {
        auto& p = c->proxy;
        if (p.queryStamp == stamp) return;
        p.queryStamp = stamp;
        if (!p.shape.valid || !InMask(*c, layerMask)) return;
        Vector3 emn = p.shape.min - h, emx = p.shape.max + h;
        if (ColliderShape::Box(emn, emx).Contains(center)) return;
        RaycastHit hit;
        if (!ColliderShape::RayBox(center, d, emn, emx, hit.distance, hit.normal) || hit.distance > maxDistance)
            return;
        hit.collider = c;
        hit.point = ColliderShape::Box(p.shape.min, p.shape.max).ClosestPoint(center + d * hit.distance);
        hits.push_back(hit);
    });
    std::sort(hits.begin(), hits.end(), Nearer);
    return hits;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    Runtime::Current().Service<PhysicsWorld>().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return Runtime::Current().Service<PhysicsWorld>().GetIgnoreLayerCollision(layer1, layer2);
}

}  // namespace engine
