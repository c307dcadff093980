#include "engine/physics/RowSweep.h"

#include <cmath>

#include "engine/physics/Collider.h"

namespace engine {

namespace {
void Drop(std::vector<std::uint32_t>& v, std::uint32_t x) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == x) {
            v[i] = v.back();
            v.pop_back();
            return;
        }
}
}  // namespace

int RowSweep::RowOf(float x) {
    const double r = std::floor(static_cast<double>(x) / RowSize + 0.5);
    if (!(r > -RowLimit)) return -RowLimit;
    if (r > RowLimit) return RowLimit;
    return static_cast<int>(r);
}

std::uint32_t RowSweep::Add(Collider* c) {
    std::uint32_t s;
    if (!freeSlots.empty()) {
        s = freeSlots.back();
        freeSlots.pop_back();
    } else {
        s = static_cast<std::uint32_t>(collider.size());
        for (auto* v : {&minX, &maxX, &minY, &maxY, &minZ, &maxZ}) v->push_back(0);
        layer.push_back(0);
        flags.push_back(0);
        object.push_back(nullptr);
        collider.push_back(nullptr);
        row0.push_back(0);
        row1.push_back(-1);
        wideAt.push_back(None);
    }
    collider[s] = c;
    flags[s] = 0;
    return s;
}

void RowSweep::Remove(std::uint32_t slot) {
    Unlist(slot);
    collider[slot] = nullptr;
    object[slot] = nullptr;
    freeSlots.push_back(slot);
}

void RowSweep::Set(std::uint32_t s, const ColliderShape& shape, int layerNumber, bool trigger, const void* obj) {
    minX[s] = shape.min.x;
    maxX[s] = shape.max.x;
    minY[s] = shape.min.y;
    maxY[s] = shape.max.y;
    minZ[s] = shape.min.z;
    maxZ[s] = shape.max.z;
    layer[s] = static_cast<std::uint8_t>(layerNumber & 31);
    object[s] = obj;
    const std::uint8_t kept = flags[s] & (Listed | Wide);
    flags[s] = static_cast<std::uint8_t>(kept | (trigger ? Trigger : 0) | (shape.sphere ? Sphere : 0));
    if (!shape.valid) {
        Unlist(s);
        return;
    }
    const int r0 = RowOf(shape.min.x), r1 = RowOf(shape.max.x);
    const bool isWide = r0 <= -RowLimit || r1 >= RowLimit || static_cast<long long>(r1) - r0 + 1 > MaxRowSpan;
    if (kept & Listed) {
        // Most moves stay in the rows the box was in: nothing to list then.
        if ((kept & Wide) ? isWide : (!isWide && r0 == row0[s] && r1 == row1[s])) return;
        Unlist(s);
    }
    row0[s] = r0;
    row1[s] = r1;
    if (isWide) flags[s] |= Wide;
    List(s);
}

void RowSweep::List(std::uint32_t s) {
    flags[s] |= Listed;
    if (flags[s] & Wide) {
        wideAt[s] = static_cast<std::uint32_t>(wide.size());
        wide.push_back(s);
        return;
    }
    for (int r = row0[s]; r <= row1[s]; ++r) {
        auto& row = rows[RowSlot(r)];
        // A row in use gets room for a crowded lane at once, so later steps do not regrow it.
        if (row.capacity() == 0) row.reserve(32);
        row.push_back(s);
    }
}

void RowSweep::Unlist(std::uint32_t s) {
    if (!(flags[s] & Listed)) return;
    if (flags[s] & Wide) {
        const std::uint32_t at = wideAt[s];
        wide[at] = wide.back();
        wideAt[wide[at]] = at;
        wide.pop_back();
        wideAt[s] = None;
    } else {
        for (int r = row0[s]; r <= row1[s]; ++r) Drop(rows[RowSlot(r)], s);
    }
    flags[s] &= static_cast<std::uint8_t>(~(Listed | Wide));
}

bool RowSweep::RoundOverlap(std::uint32_t a, std::uint32_t b) const {
    return collider[a]->worldShape().RoundOverlaps(collider[b]->worldShape());
}

void RowSweep::Pairs(const std::array<std::uint32_t, 32>& meets, std::vector<std::uint64_t>& out) {
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        auto& row = rows[slot];
        const std::size_t n = row.size();
        if (n < 2) continue;
        std::uint32_t* o = row.data();
        for (std::size_t i = 1; i < n; ++i) {
            const std::uint32_t v = o[i];
            const float key = minZ[v];
            std::size_t j = i;
            while (j > 0 && minZ[o[j - 1]] > key) {
                o[j] = o[j - 1];
                --j;
            }
            o[j] = v;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t a = o[i];
            const float top = maxZ[a];
            for (std::size_t j = i + 1; j < n; ++j) {
                const std::uint32_t b = o[j];
                if (minZ[b] >= top) break;
                // Found once: in the row of the larger low x (both cover it when they overlap).
                if (RowSlot(std::max(row0[a], row0[b])) != slot) continue;
                Test(a, b, meets, out);
            }
        }
    }
    // A wide box meets everything listed, and each other wide box once.
    for (std::size_t w = 0; w < wide.size(); ++w) {
        const std::uint32_t a = wide[w];
        for (std::uint32_t b = 0; b < collider.size(); ++b)
            if ((flags[b] & Listed) && b != a && (!(flags[b] & Wide) || wideAt[b] > w)) Test(a, b, meets, out);
    }
}

std::size_t RowSweep::HeapBytes() const {
    std::size_t n =
        (minX.capacity() + maxX.capacity() + minY.capacity() + maxY.capacity() + minZ.capacity() + maxZ.capacity()) *
            sizeof(float) +
        layer.capacity() + flags.capacity() + object.capacity() * sizeof(const void*) +
        collider.capacity() * sizeof(Collider*) + (row0.capacity() + row1.capacity()) * sizeof(int) +
        (wideAt.capacity() + freeSlots.capacity() + wide.capacity()) * sizeof(std::uint32_t);
    for (const auto& row : rows) n += row.capacity() * sizeof(std::uint32_t);
    return n;
}

}  // namespace engine
