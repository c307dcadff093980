#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;
class GameObject;

// What a query needs to know of a collider, in every grid cell it covers. The shape is the
// collider's own, so a collider that moves within its cells leaves the grid untouched.
struct GridEntry {
    const ColliderShape* shape = nullptr;
    Collider* collider = nullptr;
    const GameObject* object = nullptr;
    int layer = 0;
    bool trigger = false;
};

// A uniform grid over world x and z. Lanes lie along x and their cells along z, so a query visits
// only the few grid cells it crosses, however many lanes the level has. The grid is a dense array
// over the region in use, grown as colliders arrive; colliders that would span very many cells,
// or lie outside the largest region the grid will cover, go to a short list every query checks.
class BroadPhase {
public:
    static constexpr float CellSize = 2.0f;
    static constexpr int MaxCellsPerCollider = 1024;
    static constexpr int MaxCells = 1 << 18;
    static constexpr int CellLimit = 1 << 20;

    // Places, moves or refreshes a collider from its current shape, layer and trigger flag.
    void Update(Collider& c);
    void Remove(Collider& c);

    // Calls fn(const GridEntry&) for every collider in the cells a world box covers, and the big
    // ones. A collider may come more than once.
    template <class Fn>
    void ForEachInBox(Vector3 mn, Vector3 mx, Fn&& fn) const {
        for (const GridEntry& e : big) fn(e);
        if (cells.empty()) return;
        int x0 = std::max(CellOf(mn.x), minX), x1 = std::min(CellOf(mx.x), minX + width - 1);
        int z0 = std::max(CellOf(mn.z), minZ), z1 = std::min(CellOf(mx.z), minZ + depth - 1);
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z)
                for (const GridEntry& e : At(x, z)) fn(e);
    }

    // Walks the cells a ray crosses, in order. fn(cell entries, distance at which the ray leaves the
    // cell) returns false to stop. The big colliders are not included (see Big()).
    template <class Fn>
    void ForEachCellAlongRay(Vector3 o, Vector3 d, float maxDistance, Fn&& fn) const {
        if (cells.empty()) return;
        const int maxX = minX + width - 1, maxZ = minZ + depth - 1;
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
        for (;;) {
            float exit = std::min({nextX, nextZ, t1});
            if (!fn(At(x, z), exit)) return;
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

    const std::vector<GridEntry>& Big() const { return big; }
    // The region the grid covers, in world x and z (empty when it holds no cells).
    bool HasCells() const { return !cells.empty(); }
    float MinX() const { return minX * CellSize; }
    float MaxX() const { return (minX + width) * CellSize; }
    float MinZ() const { return minZ * CellSize; }
    float MaxZ() const { return (minZ + depth) * CellSize; }

    static int CellOf(float v) {
        double c = std::floor(static_cast<double>(v) / CellSize);
        if (!(c > -CellLimit)) return -CellLimit;
        if (c > CellLimit) return CellLimit;
        return static_cast<int>(c);
    }

private:
    const std::vector<GridEntry>& At(int x, int z) const {
        return cells[static_cast<std::size_t>(x - minX) * static_cast<std::size_t>(depth) +
                     static_cast<std::size_t>(z - minZ)];
    }
    std::vector<GridEntry>& At(int x, int z) {
        return cells[static_cast<std::size_t>(x - minX) * static_cast<std::size_t>(depth) +
                     static_cast<std::size_t>(z - minZ)];
    }
    static bool Clip(float o, float d, float lo, float hi, float& t0, float& t1) {
        if (std::fabs(d) < 1e-12f) return o >= lo && o <= hi;
        float a = (lo - o) / d, b = (hi - o) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
    }
    bool Cover(int x0, int z0, int x1, int z1);
    void Insert(Collider& c, const GridEntry& e);
    void Erase(Collider& c);

    std::vector<std::vector<GridEntry>> cells;
    std::vector<GridEntry> big;
    int minX = 0, minZ = 0, width = 0, depth = 0;
};

}  // namespace engine
