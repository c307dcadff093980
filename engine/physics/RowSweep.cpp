#include "engine/physics/RowSweep.h"

#include <cmath>

#include "engine/physics/Collider.h"

namespace engine {

namespace {
template <class T>
void Drop(std::vector<T>& v, std::uint32_t slot) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].slot == slot) {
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
        // Room to free every slot: a collider switched off never allocates.
        if (freeSlots.capacity() < collider.size() + 1) freeSlots.reserve(2 * (collider.size() + 1));
        items.emplace_back();
        object.push_back(nullptr);
        collider.push_back(nullptr);
        row1.push_back(-1);
        wideAt.push_back(None);
    }
    collider[s] = c;
    items[s].flags = 0;
    return s;
}

void RowSweep::Remove(std::uint32_t slot) {
    Unlist(slot);
    collider[slot] = nullptr;
    object[slot] = nullptr;
    freeSlots.push_back(slot);
}

void RowSweep::Set(std::uint32_t s, const ColliderShape& shape, int layerNumber, bool trigger, const void* obj) {
    Item& it = items[s];
    const std::uint8_t kept = it.flags & (Listed | Wide);
    // Most moves keep the box's x range (things slide along their lanes): its rows stay then.
    const bool sameX = it.minX == shape.min.x && it.maxX == shape.max.x;
    it.minX = shape.min.x;
    it.maxX = shape.max.x;
    it.minY = shape.min.y;
    it.maxY = shape.max.y;
    it.minZ = shape.min.z;
    it.maxZ = shape.max.z;
    it.layer = static_cast<std::uint8_t>(layerNumber & 31);
    it.flags = static_cast<std::uint8_t>(kept | (trigger ? Trigger : 0) | (shape.sphere ? Sphere : 0));
    object[s] = obj;
    if (!shape.valid) {
        Unlist(s);
        return;
    }
    if ((kept & Listed) && sameX) {
        MarkRows(s);
        return;
    }
    const int r0 = RowOf(shape.min.x), r1 = RowOf(shape.max.x);
    const bool isWide = r0 <= -RowLimit || r1 >= RowLimit || static_cast<long long>(r1) - r0 + 1 > MaxRowSpan;
    if (kept & Listed) {
        if ((kept & Wide) ? isWide : (!isWide && r0 == it.row0 && r1 == row1[s])) {
            MarkRows(s);
            return;
        }
        Unlist(s);
    }
    it.row0 = r0;
    row1[s] = r1;
    if (isWide) it.flags |= Wide;
    List(s);
}

void RowSweep::List(std::uint32_t s) {
    Item& it = items[s];
    it.flags |= Listed;
    MarkRows(s);
    if (it.flags & Wide) {
        wideAt[s] = static_cast<std::uint32_t>(wide.size());
        wide.push_back(s);
        return;
    }
    for (int r = it.row0; r <= row1[s]; ++r) {
        auto& row = rows[RowSlot(r)];
        // A row in use gets room for a crowded lane at once, so later steps do not regrow it.
        if (row.capacity() == 0) row.reserve(32);
        row.push_back({it.minZ, s});
    }
}

void RowSweep::Unlist(std::uint32_t s) {
    Item& it = items[s];
    if (!(it.flags & Listed)) return;
    MarkRows(s);
    if (it.flags & Wide) {
        const std::uint32_t at = wideAt[s];
        wide[at] = wide.back();
        wideAt[wide[at]] = at;
        wide.pop_back();
        wideAt[s] = None;
    } else {
        for (int r = it.row0; r <= row1[s]; ++r) Drop(rows[RowSlot(r)], s);
    }
    it.flags &= static_cast<std::uint8_t>(~(Listed | Wide));
}

bool RowSweep::RoundOverlap(std::uint32_t a, std::uint32_t b) const {
    return collider[a]->worldShape().RoundOverlaps(collider[b]->worldShape());
}

void RowSweep::PairsOf(std::size_t list, const std::array<std::uint32_t, 32>& meets, std::vector<std::uint64_t>& out) {
    if (list == Rows) {
        // A wide box meets everything listed, and each other wide box once.
        for (std::size_t w = 0; w < wide.size(); ++w) {
            const std::uint32_t a = wide[w];
            for (std::uint32_t b = 0; b < collider.size(); ++b)
                if ((items[b].flags & Listed) && b != a && (!(items[b].flags & Wide) || wideAt[b] > w))
                    Test(a, b, true, meets, out);
        }
        return;
    }
    auto& row = rows[list];
    const std::size_t n = row.size();
    if (n < 2) return;
    Entry* o = row.data();
    for (std::size_t i = 0; i < n; ++i) o[i].minZ = items[o[i].slot].minZ;
    for (std::size_t i = 1; i < n; ++i) {
        const Entry v = o[i];
        std::size_t j = i;
        while (j > 0 && o[j - 1].minZ > v.minZ) {
            o[j] = o[j - 1];
            --j;
        }
        o[j] = v;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t a = o[i].slot;
        const float top = items[a].maxZ;
        const int rowA = items[a].row0;
        for (std::size_t j = i + 1; j < n; ++j) {
            if (o[j].minZ >= top) break;
            const std::uint32_t b = o[j].slot;
            // Found once: in the row of the larger low x (both cover it when they overlap).
            Test(a, b, RowSlot(std::max(rowA, items[b].row0)) == list, meets, out);
        }
    }
}

void RowSweep::Settled() {
    dirty.fill(0);
    anyChange = false;
}

void RowSweep::MarkRows(std::uint32_t s) {
    anyChange = true;
    const Item& it = items[s];
    if (!(it.flags & Listed)) return;
    if (it.flags & Wide) {
        dirty[Rows] = 1;
        return;
    }
    for (int r = it.row0; r <= row1[s]; ++r) dirty[RowSlot(r)] = 1;
}

std::size_t RowSweep::HeapBytes() const {
    std::size_t n = items.capacity() * sizeof(Item) + object.capacity() * sizeof(const void*) +
                    collider.capacity() * sizeof(Collider*) + row1.capacity() * sizeof(int) +
                    (wideAt.capacity() + freeSlots.capacity() + wide.capacity()) * sizeof(std::uint32_t);
    for (const auto& row : rows) n += row.capacity() * sizeof(Entry);
    return n;
}

}  // namespace engine
