#include "engine/physics/RowSweep.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/physics/Collider.h"

namespace engine {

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
        at.push_back(None);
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
        if (!(kept & Wide) && it.row0 == row1[s]) {
            // The common move, along its one row: its entry takes the new box in place.
            const std::size_t r = RowSlot(it.row0);
            anyChange = true;
            dirty[r] = 1;
            Fill(rows[r][at[s]], s);
            return;
        }
        MarkRows(s);
        Rewrite(s);
        return;
    }
    const int r0 = RowOf(shape.min.x), r1 = RowOf(shape.max.x);
    const bool isWide = r0 <= -RowLimit || r1 >= RowLimit || static_cast<long long>(r1) - r0 + 1 > MaxRowSpan;
    if (kept & Listed) {
        if ((kept & Wide) ? isWide : (!isWide && r0 == it.row0 && r1 == row1[s])) {
            MarkRows(s);
            Rewrite(s);
            return;
        }
        Unlist(s);
    }
    it.row0 = r0;
    row1[s] = r1;
    if (isWide) it.flags |= Wide;
    List(s);
}

void RowSweep::Fill(Entry& e, std::uint32_t s) const {
    // Field by field: a whole entry built aside and copied in would be read back before its
    // parts are stored.
    const Item& it = items[s];
    e.min[0] = it.minX;
    e.min[1] = it.minY;
    e.min[2] = it.minZ;
    e.min[3] = 0;
    e.max[0] = it.maxX;
    e.max[1] = it.maxY;
    e.max[2] = it.maxZ;
    e.max[3] = 1;
    e.object = object[s];
    e.slot = s;
    e.code = static_cast<std::uint8_t>(it.layer << 1 | (it.flags & Trigger));
    e.flags = static_cast<std::uint8_t>((it.flags & Sphere) | (it.row0 != row1[s] ? Spans : 0));
}

void RowSweep::Rewrite(std::uint32_t s) {
    const Item& it = items[s];
    if ((it.flags & Wide) || !(it.flags & Listed)) return;
    if (it.row0 == row1[s]) {
        Fill(rows[RowSlot(it.row0)][at[s]], s);
        return;
    }
    for (int r = it.row0; r <= row1[s]; ++r)
        for (Entry& x : rows[RowSlot(r)])
            if (x.slot == s) {
                Fill(x, s);
                break;
            }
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
        at[s] = static_cast<std::uint32_t>(row.size());
        Fill(row.emplace_back(), s);
        // The sweep's scratch holds a row's worth: it grows with the longest row, and only then.
        if (reaching.size() < row.size()) {
            reaching.resize(2 * row.size());
            reachingOn.resize(reaching.size());
        }
    }
}

void RowSweep::Unlist(std::uint32_t s) {
    Item& it = items[s];
    if (!(it.flags & Listed)) return;
    MarkRows(s);
    if (it.flags & Wide) {
        const std::uint32_t w = wideAt[s];
        wide[w] = wide.back();
        wideAt[wide[w]] = w;
        wide.pop_back();
        wideAt[s] = None;
    } else {
        for (int r = it.row0; r <= row1[s]; ++r) {
            auto& row = rows[RowSlot(r)];
            std::size_t i = it.row0 == row1[s] ? at[s] : 0;
            while (row[i].slot != s) ++i;
            row[i] = row.back();
            at[row[i].slot] = static_cast<std::uint32_t>(i);
            row.pop_back();
        }
        at[s] = None;
    }
    it.flags &= static_cast<std::uint8_t>(~(Listed | Wide));
}

bool RowSweep::RoundOverlap(std::uint32_t a, std::uint32_t b) const {
    return collider[a]->worldShape().RoundOverlaps(collider[b]->worldShape());
}

bool RowSweep::BoxesOverlap(const Entry& x, const Entry& y) {
#if defined(__SSE2__)
    const __m128 low = _mm_cmplt_ps(_mm_load_ps(x.min), _mm_load_ps(y.max));
    const __m128 high = _mm_cmplt_ps(_mm_load_ps(y.min), _mm_load_ps(x.max));
    return _mm_movemask_ps(_mm_and_ps(low, high)) == 15;
#else
    return (x.min[0] < y.max[0]) & (y.min[0] < x.max[0]) & (x.min[1] < y.max[1]) & (y.min[1] < x.max[1]) &
           (x.min[2] < y.max[2]) & (y.min[2] < x.max[2]);
#endif
}

bool RowSweep::Closer(const Entry& x, const Entry& y, std::size_t list) const {
    if (x.object == y.object) return false;  // one body: its colliders never touch each other
    // Found once: in the row of the larger low x (both cover it when they overlap).
    if (x.flags & y.flags & Spans) {
        if (RowSlot(std::max(items[x.slot].row0, items[y.slot].row0)) != list) return false;
    }
    return !((x.flags | y.flags) & Sphere) || RoundOverlap(x.slot, y.slot);
}

void RowSweep::Rules(const std::array<std::uint32_t, 32>& m) {
    if (rulesKnown && m == meets) return;
    rulesKnown = true;
    meets = m;
    for (std::size_t a = 0; a < 32; ++a) {
        // Each layer's bit goes to both of its codes.
        std::uint64_t v = meets[a];
        v = (v | v << 16) & 0x0000FFFF0000FFFFull;
        v = (v | v << 8) & 0x00FF00FF00FF00FFull;
        v = (v | v << 4) & 0x0F0F0F0F0F0F0F0Full;
        v = (v | v << 2) & 0x3333333333333333ull;
        v = (v | v << 1) & 0x5555555555555555ull;
        accept[a] = v | v << 1;
    }
}

std::span<const std::uint64_t> RowSweep::PairsOf(std::size_t list) {
    std::size_t count = 0;
    if (list == Rows) {
        // A wide box meets everything listed, and each other wide box once.
        for (std::size_t w = 0; w < wide.size(); ++w) {
            const std::uint32_t a = wide[w];
            for (std::uint32_t b = 0; b < collider.size(); ++b)
                if ((items[b].flags & Listed) && b != a && (!(items[b].flags & Wide) || wideAt[b] > w) && Meets(a, b)) {
                    Room(count, 1)[count] = static_cast<std::uint64_t>(a) << 32 | b;
                    ++count;
                }
        }
        return {found.data(), count};
    }
    auto& row = rows[list];
    if (row.size() < 2) return {};
    SortRow(row);
    count = SweepRow(row, list);
    return {found.data(), count};
}

void RowSweep::SortRow(std::vector<Entry>& row) {
    Entry* o = row.data();
    const std::size_t n = row.size();
    for (std::size_t i = 1; i < n; ++i) {
        if (!(o[i - 1].MinZ() > o[i].MinZ())) continue;
        const Entry v = o[i];
        std::size_t j = i;
        while (j > 0 && o[j - 1].MinZ() > v.MinZ()) {
            o[j] = o[j - 1];
            at[o[j].slot] = static_cast<std::uint32_t>(j);
            --j;
        }
        o[j] = v;
        at[v.slot] = static_cast<std::uint32_t>(j);
    }
}

std::size_t RowSweep::SweepRow(const std::vector<Entry>& row, std::size_t list) {
    const Entry* o = row.data();
    const std::size_t n = row.size();
    // Sorted on low z, box i's candidates are the boxes i+1, i+2, ... up to the first whose low z
    // reaches its high z. They are taken one distance at a time, over the boxes that reach that
    // far, so that no branch waits on how many a box has: most have none or one.
    std::uint32_t* reach = reaching.data();
    std::uint32_t* on = reachingOn.data();
    std::size_t m = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        reach[m] = static_cast<std::uint32_t>(i);
        m += o[i + 1].MinZ() < o[i].MaxZ();
    }
    std::size_t count = 0;
    std::size_t d = 1;
    for (; m > 0 && d <= Distances; ++d) {
        std::uint64_t* out = Room(count, m);
        std::size_t further = 0;
        for (std::size_t k = 0; k < m; ++k) {
            const std::size_t i = reach[k];
            const Entry& x = o[i];
            count = Test(x, o[i + d], Accepts(x), static_cast<std::uint64_t>(x.slot) << 32, list, out, count);
            // Whether it reaches the next one on too (itself stands in past the end).
            const std::size_t next = i + d + 1 < n ? i + d + 1 : i;
            on[further] = static_cast<std::uint32_t>(i);
            further += (i + d + 1 < n) & (o[next].MinZ() < x.MaxZ());
        }
        std::swap(reach, on);
        m = further;
    }
    // The few that reach further still: a long box across a lane's length.
    for (std::size_t k = 0; k < m; ++k) {
        const std::size_t i = reach[k];
        const Entry& x = o[i];
        const std::uint64_t accepts = Accepts(x), key = static_cast<std::uint64_t>(x.slot) << 32;
        std::uint64_t* out = Room(count, n - i);
        for (std::size_t j = i + d; j < n && o[j].MinZ() < x.MaxZ(); ++j)
            count = Test(x, o[j], accepts, key, list, out, count);
    }
    return count;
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
    std::size_t n =
        items.capacity() * sizeof(Item) + object.capacity() * sizeof(const void*) +
        collider.capacity() * sizeof(Collider*) + row1.capacity() * sizeof(int) +
        (at.capacity() + wideAt.capacity() + freeSlots.capacity() + wide.capacity()) * sizeof(std::uint32_t) +
        found.capacity() * sizeof(std::uint64_t);
    for (const auto& row : rows) n += row.capacity() * sizeof(Entry);
    n += (reaching.capacity() + reachingOn.capacity()) * sizeof(std::uint32_t);
    return n;
}

}  // namespace engine
