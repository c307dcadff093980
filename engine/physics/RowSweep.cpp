#include "engine/physics/RowSweep.h"

#include <algorithm>
#include <cmath>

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
        wideAt.push_back(None);
        lowAt.push_back(None);
        highAt.push_back(None);
    }
    collider[s] = c;
    items[s].flags = 0;
    return s;
}

void RowSweep::Remove(std::uint32_t slot) {
    // Its pairs end silently, those told already this step too.
    Unlist(slot, false);
    const auto involves = [slot](std::uint64_t k) {
        return static_cast<std::uint32_t>(k >> 32) == slot || static_cast<std::uint32_t>(k) == slot;
    };
    std::erase_if(began, involves);
    std::erase_if(ended, involves);
    collider[slot] = nullptr;
    object[slot] = nullptr;
    freeSlots.push_back(slot);
}

void RowSweep::Set(std::uint32_t s, const ColliderShape& shape, int layerNumber, bool trigger, const void* obj) {
    Item& it = items[s];
    const std::uint8_t kept = it.flags & (Listed | Wide | OneRow);
    const std::uint8_t rules = static_cast<std::uint8_t>((trigger ? Trigger : 0) | (shape.sphere ? Sphere : 0));
    const std::uint8_t layer = static_cast<std::uint8_t>(layerNumber & 31);
    // Most moves keep the box's x range (things slide along their lanes): its rows stay then, and
    // most keep all but its z, which the row's order takes care of.
    const bool sameX = it.minX == shape.min.x && it.maxX == shape.max.x;
    const bool onlyZ = sameX && it.minY == shape.min.y && it.maxY == shape.max.y && it.layer == layer &&
                       (it.flags & (Trigger | Sphere)) == rules && object[s] == obj;
    it.minX = shape.min.x;
    it.maxX = shape.max.x;
    it.minY = shape.min.y;
    it.maxY = shape.max.y;
    it.minZ = shape.min.z;
    it.maxZ = shape.max.z;
    it.layer = layer;
    it.flags = static_cast<std::uint8_t>(kept | rules);
    object[s] = obj;
    if (!shape.valid) {
        Unlist(s, true);
        return;
    }
    if ((kept & Listed) && sameX) {
        if (onlyZ && (kept & (Wide | OneRow)) == OneRow) {
            // The common move, along its one row: its ends take the new z in place.
            MoveEnds(it.row0, s, it.minZ, it.maxZ);
            return;
        }
        MarkRows(s, !onlyZ);
        Refresh(s);
        return;
    }
    const int r0 = RowOf(shape.min.x), r1 = RowOf(shape.max.x);
    const bool isWide = r0 <= -RowLimit || r1 >= RowLimit || static_cast<long long>(r1) - r0 + 1 > MaxRowSpan;
    if (kept & Listed) {
        if ((kept & Wide) ? isWide : (!isWide && r0 == it.row0 && r1 == row1[s])) {
            MarkRows(s, true);
            Refresh(s);
            return;
        }
        Unlist(s, true);
    }
    it.row0 = r0;
    row1[s] = r1;
    if (isWide)
        it.flags |= Wide;
    else if (r0 == r1)
        it.flags |= OneRow;
    List(s);
}

void RowSweep::List(std::uint32_t s) {
    Item& it = items[s];
    it.flags |= Listed;
    MarkRows(s, false);
    if (it.flags & Wide) {
        wideAt[s] = static_cast<std::uint32_t>(wide.size());
        wide.push_back(s);
        return;
    }
    for (int r = it.row0; r <= row1[s]; ++r) {
        Row& row = rows[RowSlot(r)];
        // A row in use gets room for a crowded lane at once, so later steps do not regrow it.
        if (row.ends.capacity() == 0) {
            row.ends.reserve(64);
            row.held.reserve(128);  // a lane's long ground box holds a pair with most of what is on it
            row.afresh.reserve(32);
        }
        // Past every other end: it comes in overlapping nothing and meets what it overlaps on its
        // way to its place.
        const std::size_t at = row.ends.size();
        row.ends.push_back(LowEnd(it.minZ, s));
        row.ends.push_back(HighEnd(it.maxZ, s));
        Place(row.ends[at], at);
        Place(row.ends[at + 1], at + 1);
    }
}

void RowSweep::Refresh(std::uint32_t s) {
    const Item& it = items[s];
    if ((it.flags & (Listed | Wide)) != Listed) return;
    if (it.row0 == row1[s]) {
        Row& row = rows[RowSlot(it.row0)];
        row.ends[lowAt[s]] = LowEnd(it.minZ, s);
        row.ends[highAt[s]] = HighEnd(it.maxZ, s);
        return;
    }
    for (int r = it.row0; r <= row1[s]; ++r)
        for (End& e : rows[RowSlot(r)].ends)
            if (SlotOf(e) == s) e = IsLow(e) ? LowEnd(it.minZ, s) : HighEnd(it.maxZ, s);
}

void RowSweep::Unlist(std::uint32_t s, bool tell) {
    Item& it = items[s];
    if (!(it.flags & Listed)) return;
    MarkRows(s, false);
    if (it.flags & Wide) {
        const std::uint32_t w = wideAt[s];
        wide[w] = wide.back();
        wideAt[wide[w]] = w;
        wide.pop_back();
        wideAt[s] = None;
    } else {
        for (int r = it.row0; r <= row1[s]; ++r) {
            Row& row = rows[RowSlot(r)];
            // In place: the others keep their order, and those after it take their new places.
            std::size_t first = 0;
            while (first < row.ends.size() && SlotOf(row.ends[first]) != s) ++first;
            std::erase_if(row.ends, [s](End e) { return SlotOf(e) == s; });
            for (std::size_t i = first; i < row.ends.size(); ++i) Place(row.ends[i], i);
            Forget(row, s, tell);
        }
    }
    it.flags &= static_cast<std::uint8_t>(~(Listed | Wide | OneRow));
}

bool RowSweep::RoundOverlap(std::uint32_t a, std::uint32_t b) const {
    return collider[a]->worldShape().RoundOverlaps(collider[b]->worldShape());
}

bool RowSweep::Meets(std::uint32_t a, std::uint32_t b) const {
    if (!BoxesMeet(a, b)) return false;
    return !((items[a].flags | items[b].flags) & Sphere) || RoundOverlap(a, b);
}

bool RowSweep::BoxesMeet(std::uint32_t a, std::uint32_t b) const {
    const Item& x = items[a];
    const Item& y = items[b];
    // Along z first: most boxes of a row share its x.
    if (!(x.minZ < y.maxZ && y.minZ < x.maxZ && x.minX < y.maxX && y.minX < x.maxX && x.minY < y.maxY &&
          y.minY < x.maxY))
        return false;
    // No dynamics, so only triggers report.
    if (!((x.flags | y.flags) & Trigger)) return false;
    if (object[a] == object[b]) return false;  // one body: its colliders never touch each other
    return ((meets[x.layer] >> y.layer) & 1u) != 0;
}

bool RowSweep::Holds(std::uint32_t a, std::uint32_t b, std::size_t list) const {
    // Held once: in the row of the larger first row (both cover it when they overlap).
    return RowSlot(std::max(items[a].row0, items[b].row0)) == list && Meets(a, b);
}

void RowSweep::Hold(Row& row, std::uint32_t a, std::uint32_t b) {
    const std::uint64_t key = Key(a, b);
    for (std::uint64_t k : row.held)
        if (k == key) return;
    row.held.push_back(key);
    began.push_back(key);
}

void RowSweep::Release(Row& row, std::uint32_t a, std::uint32_t b) {
    const std::uint64_t key = Key(a, b);
    for (std::size_t i = 0; i < row.held.size(); ++i)
        if (row.held[i] == key) {
            row.held[i] = row.held.back();
            row.held.pop_back();
            ended.push_back(key);
            return;
        }
}

void RowSweep::Forget(Row& row, std::uint32_t s, bool tell) {
    for (std::size_t i = 0; i < row.held.size();) {
        const std::uint64_t k = row.held[i];
        if (static_cast<std::uint32_t>(k >> 32) == s || static_cast<std::uint32_t>(k) == s) {
            if (tell) ended.push_back(k);
            row.held[i] = row.held.back();
            row.held.pop_back();
        } else {
            ++i;
        }
    }
}

void RowSweep::Afresh(Row& row, std::size_t list, std::uint32_t s) {
    // What it held is told as ended and what holds now as begun: the pairs in both cancel out.
    Forget(row, s, true);
    // Only a box whose low end comes before its high end may overlap it in z.
    const std::size_t end = items[s].row0 == row1[s] ? highAt[s] : row.ends.size();
    for (std::size_t i = 0; i < end; ++i) {
        const End e = row.ends[i];
        const std::uint32_t b = SlotOf(e);
        if (IsLow(e) && b != s && Holds(s, b, list)) Hold(row, s, b);
    }
}

void RowSweep::Order(Row& row, std::size_t list) {
    End* e = row.ends.data();
    const std::size_t n = row.ends.size();
    rounds.clear();
    if (row.rounded) {
        for (std::size_t i = 0; i < n; ++i)
            if (IsLow(e[i]) && (items[SlotOf(e[i])].flags & Sphere)) rounds.push_back(SlotOf(e[i]));
        row.rounded = !rounds.empty();
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (!(e[i] < e[i - 1])) continue;
        const End v = e[i];
        std::size_t j = i;
        while (j > 0 && v < e[j - 1]) {
            const End q = e[j - 1];
            const std::uint32_t a = SlotOf(v), b = SlotOf(q);
            if (a != b && IsLow(v) != IsLow(q)) {
                if (!IsLow(v)) {
                    Release(row, a, b);  // a's high end now before b's low end
                } else if (items[b].minZ < items[a].maxZ) {
                    // a's low end now before b's high end, and b's low end before a's high end.
                    if (Holds(a, b, list)) Hold(row, a, b);
                }
            }
            e[j] = q;
            Place(q, j);
            --j;
        }
        e[j] = v;
        Place(v, j);
    }
}

void RowSweep::Update(std::size_t list) {
    Row& row = rows[list];
    Order(row, list);
    if (row.rebuild) {
        row.rebuild = false;
        row.afresh.clear();
        // The rules changed: every pair is found afresh, those still held cancel out.
        for (std::uint64_t k : row.held) ended.push_back(k);
        row.held.clear();
        for (std::size_t i = 0; i < row.ends.size(); ++i) {
            if (!IsLow(row.ends[i])) continue;
            const std::uint32_t a = SlotOf(row.ends[i]);
            for (std::size_t j = i + 1; j < row.ends.size(); ++j) {
                const std::uint32_t b = SlotOf(row.ends[j]);
                if (IsLow(row.ends[j]) && Holds(a, b, list)) Hold(row, a, b);
            }
        }
        return;
    }
    for (std::uint32_t s : row.afresh) {
        // Still one of the row's (it may have left, and its slot been taken since).
        const Item& it = items[s];
        if ((it.flags & (Listed | Wide)) != Listed) continue;
        bool here = false;
        for (int r = it.row0; r <= row1[s] && !here; ++r) here = RowSlot(r) == list;
        if (here) Afresh(row, list, s);
    }
    row.afresh.clear();
    // A sphere's pairs may begin or end while their boxes keep overlapping: each is tested again.
    for (std::uint32_t s : rounds) Retest(row, list, s);
}

void RowSweep::Retest(Row& row, std::size_t list, std::uint32_t s) {
    // The order let go of every pair whose boxes parted in z, so only a box that overlaps it in z
    // may hold with it or stop holding: each such is judged again, and what the sphere holds with
    // the rest stands (none of it), with nothing told both ways.
    const Item& x = items[s];
    const std::size_t end = x.row0 == row1[s] ? highAt[s] : row.ends.size();
    for (std::size_t i = 0; i < end; ++i) {
        const End e = row.ends[i];
        const std::uint32_t b = SlotOf(e);
        if (!IsLow(e) || b == s || !(x.minZ < items[b].maxZ)) continue;
        // A pair that fails as boxes never held: its boxes' x and y, rules and objects change only
        // with a test afresh.
        if (RowSlot(std::max(x.row0, items[b].row0)) != list || !BoxesMeet(s, b)) continue;
        if (RoundOverlap(s, b))
            Hold(row, s, b);
        else
            Release(row, s, b);
    }
}

void RowSweep::Rules(const std::array<std::uint32_t, 32>& m) { meets = m; }

std::span<const std::uint64_t> RowSweep::PairsOf(std::size_t list) {
    std::size_t count = 0;
    if (list != Rows) return {};
    // A wide box meets everything listed, and each other wide box once.
    for (std::size_t w = 0; w < wide.size(); ++w) {
        const std::uint32_t a = wide[w];
        for (std::uint32_t b = 0; b < collider.size(); ++b)
            if ((items[b].flags & Listed) && b != a && (!(items[b].flags & Wide) || wideAt[b] > w) && Meets(a, b)) {
                if (found.size() <= count) found.resize(2 * count + 16);
                found[count++] = static_cast<std::uint64_t>(a) << 32 | b;
            }
    }
    return {found.data(), count};
}

void RowSweep::Settled() {
    dirty.fill(0);
    anyChange = false;
}

void RowSweep::MarkAll() {
    dirty.fill(1);
    for (Row& row : rows) row.rebuild = true;
}

void RowSweep::MarkRows(std::uint32_t s, bool afresh) {
    anyChange = true;
    const Item& it = items[s];
    if (!(it.flags & Listed)) return;
    if (it.flags & Wide) {
        dirty[Rows] = 1;
        return;
    }
    for (int r = it.row0; r <= row1[s]; ++r) {
        dirty[RowSlot(r)] = 1;
        if (afresh) rows[RowSlot(r)].afresh.push_back(s);
        if (it.flags & Sphere) rows[RowSlot(r)].rounded = true;
    }
}

std::size_t RowSweep::Used() const {
    std::size_t n = collider.size() - freeSlots.size();
    for (const Row& row : rows) n += row.held.size();
    return n;
}

std::size_t RowSweep::HeapBytes() const {
    std::size_t n =
        items.capacity() * sizeof(Item) + object.capacity() * sizeof(const void*) +
        collider.capacity() * sizeof(Collider*) + row1.capacity() * sizeof(int) +
        (wideAt.capacity() + lowAt.capacity() + highAt.capacity() + freeSlots.capacity() + wide.capacity()) *
            sizeof(std::uint32_t) +
        (found.capacity() + began.capacity() + ended.capacity()) * sizeof(std::uint64_t) +
        rounds.capacity() * sizeof(std::uint32_t);
    for (const Row& row : rows)
        n += row.ends.capacity() * sizeof(End) + row.held.capacity() * sizeof(std::uint64_t) +
             row.afresh.capacity() * sizeof(std::uint32_t);
    return n;
}

}  // namespace engine
