#include "engine/physics/NearPairs.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
bool Inside(const ColliderShape& s, Vector3 mn, Vector3 mx) {
    return s.min.x >= mn.x && s.min.y >= mn.y && s.min.z >= mn.z && s.max.x <= mx.x && s.max.y <= mx.y &&
           s.max.z <= mx.z;
}
}  // namespace

bool NearPairs::Follow(Collider& c, BroadPhase& grid, Vector3 moved) {
    auto& p = c.proxy;
    if (!p.shape.valid) {
        Remove(c, grid);
        return true;
    }
    if (p.inGrid && Inside(p.shape, p.reachMin, p.reachMax)) {
        // Its layer or trigger flag may be new: queries read them from the grid.
        if (p.gridLayer != p.layer || p.gridTrigger != p.trigger) grid.Update(c);
        return false;
    }
    Place(c, grid, moved);
    return true;
}

void NearPairs::Unlist(Collider& from, const Collider* c) {
    auto& v = from.proxy.near;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == c) {
            v[i] = v.back();
            v.pop_back();
            return;
        }
}

void NearPairs::Remove(Collider& c, BroadPhase& grid) {
    for (Collider* o : c.proxy.near) Unlist(*o, &c);
    c.proxy.near.clear();
    grid.Remove(c);
}

void NearPairs::Place(Collider& c, BroadPhase& grid, Vector3 moved) {
    auto& p = c.proxy;
    p.reachMin = p.shape.min - Vector3{Margin, Margin, Margin};
    p.reachMax = p.shape.max + Vector3{Margin, Margin, Margin};
    for (int k = 0; k < 3; ++k) {
        const float lead = std::min(std::fabs(moved[k]) * Lead, MaxLead);
        if (!(lead > 0)) continue;
        if (moved[k] > 0)
            p.reachMax[k] += lead;
        else
            p.reachMin[k] -= lead;
    }
    grid.Update(c);
    // Everything whose reach overlaps the new one, once each.
    const unsigned long long now = ++stamp;
    found.clear();
    grid.ForEachInBox(p.reachMin, p.reachMax, [&](const GridEntry& e) {
        Collider* o = e.collider;
        if (o == &c || !e.BoxOverlaps(p.reachMin, p.reachMax) || o->proxy.nearStamp == now) return;
        o->proxy.nearStamp = now;
        found.push_back(o);
    });
    // Lists of what is no longer near drop it; what is newly near lists it.
    for (Collider* o : p.near)
        if (o->proxy.nearStamp != now) Unlist(*o, &c);
    for (Collider* o : found)
        if (std::find(p.near.begin(), p.near.end(), o) == p.near.end()) o->proxy.near.push_back(&c);
    // Copied, not swapped: each list keeps its own storage, so a steady step allocates nothing.
    p.near.assign(found.begin(), found.end());
}

}  // namespace engine
