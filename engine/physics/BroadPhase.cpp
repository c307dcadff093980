#include "engine/physics/BroadPhase.h"

#include <algorithm>

namespace engine {

void BroadPhase::Update(Collider& c) {
    auto& p = c.proxy;
    if (!p.shape.valid) {
        Erase(c);
        return;
    }
    int x0 = CellOf(p.shape.min.x), x1 = CellOf(p.shape.max.x);
    int z0 = CellOf(p.shape.min.z), z1 = CellOf(p.shape.max.z);
    bool far = x0 <= -CellLimit || x1 >= CellLimit || z0 <= -CellLimit || z1 >= CellLimit;
    bool oversize = far || static_cast<long long>(x1 - x0 + 1) * (z1 - z0 + 1) > MaxCellsPerCollider;
    if (p.inGrid && p.oversize == oversize && (oversize || (p.cx0 == x0 && p.cx1 == x1 && p.cz0 == z0 && p.cz1 == z1)))
        return;
    Erase(c);
    p.oversize = oversize;
    p.cx0 = x0;
    p.cx1 = x1;
    p.cz0 = z0;
    p.cz1 = z1;
    Insert(c);
}

void BroadPhase::Remove(Collider& c) { Erase(c); }

void BroadPhase::Insert(Collider& c) {
    auto& p = c.proxy;
    p.inGrid = true;
    if (p.oversize) {
        big.push_back(&c);
        return;
    }
    if (cells.empty()) {
        minX = p.cx0;
        maxX = p.cx1;
        minZ = p.cz0;
        maxZ = p.cz1;
    } else {
        minX = std::min(minX, p.cx0);
        maxX = std::max(maxX, p.cx1);
        minZ = std::min(minZ, p.cz0);
        maxZ = std::max(maxZ, p.cz1);
    }
    for (int x = p.cx0; x <= p.cx1; ++x)
        for (int z = p.cz0; z <= p.cz1; ++z) cells[Key(x, z)].push_back(&c);
}

void BroadPhase::Erase(Collider& c) {
    auto& p = c.proxy;
    if (!p.inGrid) return;
    p.inGrid = false;
    auto drop = [&c](std::vector<Collider*>& v) {
        auto it = std::find(v.begin(), v.end(), &c);
        if (it != v.end()) {
            *it = v.back();
            v.pop_back();
        }
    };
    if (p.oversize) {
        drop(big);
        return;
    }
    for (int x = p.cx0; x <= p.cx1; ++x)
        for (int z = p.cz0; z <= p.cz1; ++z) {
            auto it = cells.find(Key(x, z));
            if (it != cells.end()) drop(it->second);
        }
}

}  // namespace engine
