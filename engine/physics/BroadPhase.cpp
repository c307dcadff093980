#include "engine/physics/BroadPhase.h"

#include <cmath>

namespace engine {

namespace {
void Drop(std::vector<GridEntry>& v, std::uint32_t slot) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].slot == slot) {
            v[i] = v.back();
            v.pop_back();
            return;
        }
}

bool Inside(const ColliderShape& s, Vector3 mn, Vector3 mx) {
    return s.min.x >= mn.x && s.min.y >= mn.y && s.min.z >= mn.z && s.max.x <= mx.x && s.max.y <= mx.y &&
           s.max.z <= mx.z;
}

void Rewrite(std::vector<GridEntry>& v, const GridEntry& e) {
    // Every match: a collider wider than the table is listed in a slot more than once.
    for (auto& x : v)
        if (x.slot == e.slot) x = e;
}
}  // namespace

void BroadPhase::Follow(std::uint32_t slot, Collider* c, const ColliderShape& shape, int layer, bool trigger,
                        Vector3 moved) {
    Reserve(std::size_t{slot} + 1);
    Placement& p = placed[slot];
    if (!shape.valid) {
        Erase(slot);
        return;
    }
    if (p.inGrid && Inside(shape, p.reachMin, p.reachMax)) {
        // Its layer or trigger flag may be new: queries read them from the grid.
        if (p.layer != layer || p.trigger != trigger) Update(slot, c, layer, trigger);
        return;
    }
    p.reachMin = shape.min - Vector3{Margin, Margin, Margin};
    p.reachMax = shape.max + Vector3{Margin, Margin, Margin};
    for (int k = 0; k < 3; ++k) {
        const float lead = std::min(std::fabs(moved[k]) * Lead, MaxLead);
        if (!(lead > 0)) continue;
        if (moved[k] > 0)
            p.reachMax[k] += lead;
        else
            p.reachMin[k] -= lead;
    }
    Update(slot, c, layer, trigger);
}

void BroadPhase::Update(std::uint32_t slot, Collider* c, int layer, bool trigger) {
    Placement& p = placed[slot];
    // Most new reaches stay within the cells the collider is in: its entries stand as they are then.
    const Vector3 mn = p.reachMin, mx = p.reachMax;
    if (p.inGrid && !p.oversize) {
        const float x0 = static_cast<float>(p.cx0) * CellSize, x1 = static_cast<float>(p.cx1) * CellSize;
        const float z0 = static_cast<float>(p.cz0) * CellSize, z1 = static_cast<float>(p.cz1) * CellSize;
        if (mn.x >= x0 && mn.x < x0 + CellSize && mx.x >= x1 && mx.x < x1 + CellSize && mn.z >= z0 &&
            mn.z < z0 + CellSize && mx.z >= z1 && mx.z < z1 + CellSize && p.layer == layer && p.trigger == trigger) {
            return;
        }
    }
    GridEntry e{c, slot, static_cast<std::uint8_t>(layer & 31), trigger};
    int x0 = CellOf(mn.x), x1 = CellOf(mx.x);
    int z0 = CellOf(mn.z), z1 = CellOf(mx.z);
    bool far = x0 <= -CellLimit || x1 >= CellLimit || z0 <= -CellLimit || z1 >= CellLimit;
    bool oversize = far || static_cast<long long>(x1 - x0 + 1) * (z1 - z0 + 1) > MaxCellsPerCollider;
    if (p.inGrid && !p.oversize && !oversize && p.cx0 == x0 && p.cx1 == x1 && p.cz0 == z0 && p.cz1 == z1) {
        // Same cells (the check above): only its layer or trigger flag changed.
        p.layer = layer;
        p.trigger = trigger;
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z) Rewrite(At(x, z), e);
        return;
    }
    if (p.inGrid && p.oversize && oversize) {
        p.layer = layer;
        p.trigger = trigger;
        Rewrite(big, e);
        return;
    }
    Erase(slot);
    if (!oversize && !Cover(x0, z0, x1, z1)) oversize = true;
    p.oversize = oversize;
    p.cx0 = x0;
    p.cx1 = x1;
    p.cz0 = z0;
    p.cz1 = z1;
    p.layer = layer;
    p.trigger = trigger;
    Insert(p, e);
}

void BroadPhase::Remove(std::uint32_t slot) {
    if (slot < placed.size()) Erase(slot);
}

bool BroadPhase::Cover(int x0, int z0, int x1, int z1) {
    if (cells.empty()) {
        cells.resize(static_cast<std::size_t>(TableX) * TableZ);
        LayBy(FirstSpareCells);
    }
    if (inCells == 0) {
        minX = x0;
        maxX = x1;
        minZ = z0;
        maxZ = z1;
        return true;
    }
    const int nx0 = std::min(x0, minX), nx1 = std::max(x1, maxX);
    const int nz0 = std::min(z0, minZ), nz1 = std::max(z1, maxZ);
    if (static_cast<long long>(nx1 - nx0 + 1) * (nz1 - nz0 + 1) > MaxCells) return false;
    minX = nx0;
    maxX = nx1;
    minZ = nz0;
    maxZ = nz1;
    return true;
}

void BroadPhase::Insert(Placement& p, const GridEntry& e) {
    p.inGrid = true;
    if (p.oversize) {
        big.push_back(e);
        return;
    }
    ++inCells;
    for (int x = p.cx0; x <= p.cx1; ++x)
        for (int z = p.cz0; z <= p.cz1; ++z) {
            auto& cell = At(x, z);
            // A cell in use gets room for a crowded lane at once, so later steps do not regrow it.
            if (cell.capacity() == 0) {
                if (spareCells.empty()) LayBy(std::max(FirstSpareCells, roomsUsed / 2));
                cell.swap(spareCells.back());
                spareCells.pop_back();
                ++roomsUsed;
            }
            cell.push_back(e);
        }
}

void BroadPhase::Erase(std::uint32_t slot) {
    Placement& p = placed[slot];
    if (!p.inGrid) return;
    p.inGrid = false;
    if (p.oversize) {
        Drop(big, slot);
        return;
    }
    --inCells;
    for (int x = p.cx0; x <= p.cx1; ++x)
        for (int z = p.cz0; z <= p.cz1; ++z) {
            auto& cell = At(x, z);
            Drop(cell, slot);
            // An emptied cell's room goes to the next cell taken into use: things sliding along
            // their lanes leave cells as fast as they enter new ones, and no steady frame allocates.
            if (cell.empty() && cell.capacity() > 0) {
                spareCells.emplace_back();
                spareCells.back().swap(cell);
                --roomsUsed;
            }
        }
}

void BroadPhase::LayBy(std::size_t rooms) {
    // The store keeps a place for every room, so an emptied cell's room is put by without growing it.
    spareCells.reserve(roomsUsed + spareCells.size() + rooms);
    for (std::size_t i = 0; i < rooms; ++i) {
        spareCells.emplace_back();
        spareCells.back().reserve(FirstCellRoom);
    }
}

}  // namespace engine
