#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;

// What a query needs to know of a collider, in every grid cell its reach covers. Its shape is read
// by its slot in the physics world (an index: it stays valid as the world's slots grow); its reach
// is kept by the grid alone, so a reach that moves within the same cells rewrites no entry.
struct GridEntry {
    Collider* collider = nullptr;
    std::uint32_t slot = 0;
    std::uint8_t layer = 0;  // what a layer mask reads of it
    bool trigger = false;
};

// A uniform grid over world x and z, laid out once and never again. Lanes lie along x and their
// cells along z, so a query visits only the few grid cells it crosses, however many lanes the
// level has.
//
// Invariant, once the physics world has brought the grid up to date (it does before every query;
// the trigger step needs none of it): every collider with a valid shape has a reach that contains
// its shape (its box grown by `Margin`, and further the way it last moved), kept until the shape
// leaves it, and is listed in each cell its reach covers, or in the short list of big ones
// (spanning very many cells, far out, or beyond the region a ray may have to walk) that every
// query checks. Cells wrap: cell (x, z) lives in slot (x mod TableX,
// z mod TableZ) of a table allocated once, so the grid never moves its cells as colliders arrive
// or leave, and far-apart cells sharing a slot only add candidates that the callers' exact shape
// tests drop. The region ever occupied (since the grid was last empty) bounds the walk of a ray.
// What the grid keeps of each collider (its reach, cells, and the layer and trigger flag its
// entries were written with) lies in a dense array by the collider's slot, so following a
// collider whose box stays inside its reach reads nothing but that array and the shape given.
class BroadPhase {
public:
    static constexpr float CellSize = 2.0f;
    static constexpr int TableX = 128;  // powers of two
    static constexpr int TableZ = 64;
    static constexpr int MaxCellsPerCollider = 1024;
    // The most cells the occupied region may hold: what would stretch it further goes to the big list.
    static constexpr int MaxCells = 1 << 18;
    static constexpr int CellLimit = 1 << 20;
    // Entries a cell has room for when it is first used.
    static constexpr std::size_t FirstCellRoom = 32;
    // Rooms of cells laid by when the grid is laid out, for cells taken into use later. When none
    // is left, half as many again as are in use are laid by at once: the rooms in store grow only
    // past their peak and then with room to spare, so the creep of a level's busiest moment in play
    // takes no allocation.
    static constexpr std::size_t FirstSpareCells = 64;

    // A reach is the box grown by `Margin`, and further the way the box last moved, by up to `Lead`
    // such moves (at most `MaxLead`), so something sliding steadily is placed afresh only now and
    // then. How far a reach reaches bears only on cost: queries test each candidate's exact shape.
    static constexpr float Margin = 0.25f;
    static constexpr float Lead = 12;
    static constexpr float MaxLead = 3.0f;

    // After the shape, layer or trigger flag of the collider `c` in `slot` changed (by `moved`,
    // where it moved as a whole): keeps its reach while the shape is inside it, else places it
    // afresh. `c` is only written into entries, never read.
    void Follow(std::uint32_t slot, Collider* c, const ColliderShape& shape, int layer, bool trigger, Vector3 moved);
    void Remove(std::uint32_t slot);
    // Room for slots below `count`, so following a collider never grows the array.
    void Reserve(std::size_t count) {
        if (placed.size() < count) placed.resize(count);
    }

    // Calls fn(const GridEntry&) for every collider in the cells a world box covers, and the big
    // ones. A collider may come more than once.
    template <class Fn>
    void ForEachInBox(Vector3 mn, Vector3 mx, Fn&& fn) const {
        for (const GridEntry& e : big) fn(e);
        if (!HasCells()) return;
        int x0 = std::max(CellOf(mn.x), minX), x1 = std::min(CellOf(mx.x), maxX);
        int z0 = std::max(CellOf(mn.z), minZ), z1 = std::min(CellOf(mx.z), maxZ);
        // Past a whole table's width every slot has been seen.
        x1 = std::min(x1, x0 + TableX - 1);
        z1 = std::min(z1, z0 + TableZ - 1);
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z)
                for (const GridEntry& e : At(x, z)) fn(e);
    }

    // Walks the cells a ray crosses, in order. fn(cell entries, distance at which the ray leaves the
    // cell) returns false to stop. The big colliders are not included (see Big()). A cell's entries
    // may include colliders of far cells sharing its slot.
    template <class Fn>
    void ForEachCellAlongRay(Vector3 o, Vector3 d, float maxDistance, Fn&& fn) const {
        if (!HasCells()) return;
        float t0 = 0, t1 = maxDistance;
        if (!Clip(o.x, d.x, MinX(), MaxX(), t0, t1)) return;
        if (!Clip(o.z, d.z, MinZ(), MaxZ(), t0, t1)) return;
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
    std::size_t HeapBytes() const {
        std::size_t n = (cells.capacity() + 0) * sizeof(cells[0]) + big.capacity() * sizeof(GridEntry) +
                        placed.capacity() * sizeof(Placement);
        for (const auto& cell : cells) n += cell.capacity() * sizeof(GridEntry);
        n += spareCells.capacity() * sizeof(cells[0]);
        for (const auto& cell : spareCells) n += cell.capacity() * sizeof(GridEntry);
        return n;
    }
    // The region occupied since the grid was last empty, in world x and z (empty when no collider
    // is in a cell).
    bool HasCells() const { return inCells > 0; }
    float MinX() const { return static_cast<float>(minX) * CellSize; }
    float MaxX() const { return static_cast<float>(maxX + 1) * CellSize; }
    float MinZ() const { return static_cast<float>(minZ) * CellSize; }
    float MaxZ() const { return static_cast<float>(maxZ + 1) * CellSize; }

    static int CellOf(float v) {
        double c = std::floor(static_cast<double>(v) / CellSize);
        if (!(c > -CellLimit)) return -CellLimit;
        if (c > CellLimit) return CellLimit;
        return static_cast<int>(c);
    }

private:
    static std::size_t Slot(int x, int z) {
        return static_cast<std::size_t>(static_cast<unsigned>(x) & (TableX - 1)) * TableZ +
               (static_cast<unsigned>(z) & (TableZ - 1));
    }
    const std::vector<GridEntry>& At(int x, int z) const { return cells[Slot(x, z)]; }
    std::vector<GridEntry>& At(int x, int z) { return cells[Slot(x, z)]; }
    static bool Clip(float o, float d, float lo, float hi, float& t0, float& t1) {
        if (std::fabs(d) < 1e-12f) return o >= lo && o <= hi;
        float a = (lo - o) / d, b = (hi - o) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
    }
    // A collider's place in the grid, by its slot.
    struct Placement {
        // Its box grown by a margin, kept while the box stays inside: what the grid lists it under.
        Vector3 reachMin, reachMax;
        int cx0 = 0, cz0 = 0, cx1 = -1, cz1 = -1;
        // The layer and trigger flag its entries were written with.
        int layer = 0;
        bool trigger = false;
        bool inGrid = false;
        bool oversize = false;
    };
    // Places, moves or refreshes a collider from its current reach, layer and trigger flag.
    void Update(std::uint32_t slot, Collider* c, int layer, bool trigger);
    // Takes the cells into the occupied region, unless that would make it too large to walk.
    bool Cover(int x0, int z0, int x1, int z1);
    void Insert(Placement& p, const GridEntry& e);
    void Erase(std::uint32_t slot);
    void LayBy(std::size_t rooms);

    std::vector<Placement> placed;  // by slot

    std::vector<std::vector<GridEntry>> cells;       // TableX * TableZ slots once the first collider comes
    std::vector<std::vector<GridEntry>> spareCells;  // the room of emptied cells
    std::vector<GridEntry> big;
    std::size_t inCells = 0;    // colliders listed in cells
    std::size_t roomsUsed = 0;  // cells holding a room
    int minX = 0, minZ = 0, maxX = -1, maxZ = -1;
};

}  // namespace engine
