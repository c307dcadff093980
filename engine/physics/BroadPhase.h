#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A uniform grid over world x and z. Lanes lie along x and their cells along z, so a query visits
// only the few grid cells it crosses, however many lanes the level has. Colliders that would span
// very many cells (or lie absurdly far out) go to a short list that every query checks.
class BroadPhase {
public:
    static constexpr float CellSize = 2.0f;
    static constexpr int MaxCellsPerCollider = 1024;
    static constexpr int CellLimit = 1 << 20;

    // Places, moves or removes a collider by its current proxy shape.
    void Update(Collider& c);
    void Remove(Collider& c);

    // Calls fn(Collider*) for every collider in the cells a world box covers (and the big ones).
    // A collider may come more than once; callers keep a stamp.
    template <class Fn>
    void ForEachInBox(Vector3 mn, Vector3 mx, Fn&& fn) const {
        for (Collider* c : big) fn(c);
        if (cells.empty()) return;
        int x0 = std::max(CellOf(mn.x), minX), x1 = std::min(CellOf(mx.x), maxX);
        int z0 = std::max(CellOf(mn.z), minZ), z1 = std::min(CellOf(mx.z), maxZ);
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z) {
                auto it = cells.find(Key(x, z));
                if (it == cells.end()) continue;
                for (Collider* c : it->second) fn(c);
            }
    }

    // Walks the cells a ray crosses in order. fn(cell colliders, distance at which the ray leaves
    // the cell) returns false to stop. The big colliders are not included (see Big()).
    template <class Fn>
    void ForEachCellAlongRay(Vector3 o, Vector3 d, float maxDistance, Fn&& fn) const {
        if (cells.empty()) return;
        float t0 = 0, t1 = maxDistance;
        if (!Clip(o.x, d.x, minX * CellSize, (maxX + 1) * CellSize, t0, t1)) return;
        if (!Clip(o.z, d.z, minZ * CellSize, (maxZ + 1) * CellSize, t0, t1)) return;
        Vector3 p = o + d * t0;
        int x = std::clamp(CellOf(p.x), minX, maxX), z = std::clamp(CellOf(p.z), minZ, maxZ);
        int sx = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0), sz = d.z > 0 ? 1 : (d.z < 0 ? -1 : 0);
        float nextX = sx == 0 ? Mathf::Infinity : ((sx > 0 ? x + 1 : x) * CellSize - o.x) / d.x;
        float nextZ = sz == 0 ? Mathf::Infinity : ((sz > 0 ? z + 1 : z) * CellSize - o.z) / d.z;
        float stepX = sx == 0 ? Mathf::Infinity : CellSize / std::fabs(d.x);
        float stepZ = sz == 0 ? Mathf::Infinity : CellSize / std::fabs(d.z);
        static const std::vector<Collider*> none;
        for (;;) {
            float exit = std::min({nextX, nextZ, t1});
            auto it = cells.find(Key(x, z));
            if (!fn(it == cells.end() ? none : it->second, exit)) return;
            if (exit >= t1) return;
            if (nextX < nextZ) {
                x += sx;
                nextX += stepX;
            } else {
                z += sz;
                nextZ += stepZ;
            }
            if (x < minX || x > maxX || z < minZ || z > maxZ) return;
        }
    }

    const std::vector<Collider*>& Big() const { return big; }
    // The extent of the cells ever used, in world x and z.
    bool Empty() const { return cells.empty() && big.empty(); }
    Vector3 OccupiedMin() const { return {minX * CellSize, -Mathf::Infinity, minZ * CellSize}; }
    Vector3 OccupiedMax() const { return {(maxX + 1) * CellSize, Mathf::Infinity, (maxZ + 1) * CellSize}; }

    static int CellOf(float v) {
        double c = std::floor(static_cast<double>(v) / CellSize);
        if (!(c > -CellLimit)) return -CellLimit;
        if (c > CellLimit) return CellLimit;
        return static_cast<int>(c);
    }

private:
    static std::uint64_t Key(int x, int z) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
    }
    static bool Clip(float o, float d, float lo, float hi, float& t0, float& t1) {
        if (std::fabs(d) < 1e-12f) return o >= lo && o <= hi;
        float a = (lo - o) / d, b = (hi - o) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
    }
    void Insert(Collider& c);
    void Erase(Collider& c);

    std::unordered_map<std::uint64_t, std::vector<Collider*>> cells;
    std::vector<Collider*> big;
    int minX = 0, maxX = -1, minZ = 0, maxZ = -1;
};

}  // namespace engine
