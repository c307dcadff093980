#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;

// Every overlapping pair that may report, found afresh from the current boxes: the colliders'
// boxes, layers and trigger flags kept in one dense array by slot, and each collider listed in the
// rows (bands of world x) its box covers, with a copy of what the sweep reads of it. A step sorts
// each row on the boxes' low z (by insertion: nearly sorted from the step before) and sweeps it.
//
// Invariant: every slot with a valid shape is listed once in each row slot its box's x range
// covers, or, when it covers too many rows or lies beyond them, in the wide list; a row entry
// holds its slot's current box, layer, trigger flag and object (Set writes them through), and
// `at` holds the place in its row of a slot listed in one row. Why the sweep is exact: two open
// boxes that overlap overlap in x, so both cover the row of the larger of their low x and meet in
// that row's list; sorted on low z, a box overlaps in z only boxes that come after it before the
// first whose low z reaches its high z, and every box so met is tested on all three axes. A pair
// is kept only in the row of the larger low x, so it is found once. Rows wrap (row r lives in
// slot r mod Rows), which only adds candidates the exact test drops; a box covers fewer than Rows
// rows, so it is listed in a slot at most once. Nothing is judged by margins or by how far things
// moved.
class RowSweep {
public:
    static constexpr float RowSize = 1.0f;       // a lane: rows are centred on whole x
    static constexpr int Rows = 256;             // a power of two
    static constexpr int MaxRowSpan = Rows - 1;  // wider boxes go to the wide list
    static constexpr int RowLimit = 1 << 30;

    // A slot for a collider, with no shape yet; slots are reused once removed.
    std::uint32_t Add(Collider* c);
    void Remove(std::uint32_t slot);
    // The slot's current shape (a shape that is not valid is listed nowhere), layer, trigger flag
    // and object.
    void Set(std::uint32_t slot, const ColliderShape& s, int layer, bool trigger, const void* object);

    // Which layers meet (bit b of entry a), for the lists found from now on.
    void Rules(const std::array<std::uint32_t, 32>& meets);
    // Pairs are found by list: one for each row slot, and the wide list's.
    static constexpr std::size_t Lists = Rows + 1;
    // Every pair of slots of one list whose shapes overlap, with a trigger on one side, two
    // objects and layers that meet: a key each, one slot in the high 32 bits and the other in the
    // low (either way round). In the order the sweep meets them, which is the same from step to
    // step while the row keeps its order. The view holds until the next call.
    std::span<const std::uint64_t> PairsOf(std::size_t list);
    // Whether a list may have other pairs than when Settled() was last called: a box, layer,
    // trigger flag or object of one of its members changed, or who its members are (for the wide
    // list: anything at all). A list that is not would find the very same pairs in the same order.
    bool Dirty(std::size_t list) const { return dirty[list] || (list == Rows && anyChange && !wide.empty()); }
    void Settled();
    // Every list is to be found afresh (the layer matrix changed).
    void MarkAll() { dirty.fill(1); }

    Collider* ColliderAt(std::uint32_t slot) const { return collider[slot]; }
    std::size_t Slots() const { return collider.size(); }
    std::size_t Used() const { return collider.size() - freeSlots.size(); }
    std::size_t HeapBytes() const;

    // The row of a world x, clamped to +-RowLimit.
    static int RowOf(float x);
    static std::size_t RowSlot(int row) { return static_cast<unsigned>(row) & (Rows - 1); }

private:
    static constexpr std::uint32_t None = ~0u;
    // Candidates this many places on or nearer are taken one distance at a time.
    static constexpr std::size_t Distances = 3;
    enum : std::uint8_t { Trigger = 1, Sphere = 2, Listed = 4, Wide = 8, Spans = 16 };

    // What the wide list and Set read of a slot, in one piece.
    struct Item {
        float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
        std::uint8_t layer = 0, flags = 0;
        int row0 = 0;  // the first row it is listed in, when listed and not wide
    };
    // What the sweep reads of a slot listed in a row, in the row itself: a candidate is met
    // without a visit to its slot, and its three axes are tested at once.
    struct alignas(16) Entry {
        float min[4];  // x, y, z, and 0
        float max[4];  // x, y, z, and 1: the fourth lane always overlaps
        const void* object;
        std::uint32_t slot;
        std::uint8_t code;   // layer * 2, plus 1 for a trigger
        std::uint8_t flags;  // Sphere, and Spans for a box listed in more than one row
        float MinZ() const { return min[2]; }
        float MaxZ() const { return max[2]; }
    };

    void Fill(Entry& e, std::uint32_t slot) const;
    // Writes the slot's current entry into each row it is listed in.
    void Rewrite(std::uint32_t slot);
    void Unlist(std::uint32_t slot);
    void List(std::uint32_t slot);
    // The slot's box or rules changed: so may the pairs of the lists it is in.
    void MarkRows(std::uint32_t slot);
    // Room in `found` for `n` more pairs past `count`.
    std::uint64_t* Room(std::size_t count, std::size_t n) {
        if (found.size() < count + n) found.resize(2 * (count + n));
        return found.data();
    }
    // Tests a candidate pair of the wide list on every axis and the rules.
    bool Meets(std::uint32_t a, std::uint32_t b) const {
        const Item& x = items[a];
        const Item& y = items[b];
        const bool overlap = (x.minX < y.maxX) & (y.minX < x.maxX) & (x.minZ < y.maxZ) & (y.minZ < x.maxZ) &
                             (x.minY < y.maxY) & (y.minY < x.maxY);
        const unsigned both = x.flags | y.flags;
        // No dynamics, so only triggers report.
        if (!(overlap & ((both & Trigger) != 0))) return false;
        if (object[a] == object[b]) return false;  // one body: its colliders never touch each other
        if (((meets[x.layer] >> y.layer) & 1u) == 0) return false;
        return !(both & Sphere) || RoundOverlap(a, b);
    }
    bool RoundOverlap(std::uint32_t a, std::uint32_t b) const;
    static bool BoxesOverlap(const Entry& x, const Entry& y);
    // Bit `code` of the result: whether an entry of that code may pair with one of `x`'s code.
    std::uint64_t Accepts(const Entry& x) const {
        // No dynamics, so only triggers report: with none on x's side, only the odd codes.
        return accept[x.code >> 1] & ((x.code & 1) ? ~0ull : 0xAAAAAAAAAAAAAAAAull);
    }
    // Tests a candidate on every axis and rule without a branch: its key (`key`, x's slot above,
    // and y's) is written at `count` and counted when the pair holds. Candidates come in no order
    // a predictor could learn.
    std::size_t Test(const Entry& x, const Entry& y, std::uint64_t accepts, std::uint64_t key, std::size_t list,
                     std::uint64_t* out, std::size_t count) const {
        const bool holds = BoxesOverlap(x, y) & (((accepts >> y.code) & 1u) != 0);
        out[count] = key | y.slot;
        if ((((x.flags | y.flags) & Sphere) != 0) | ((x.flags & y.flags & Spans) != 0) | (x.object == y.object))
            [[unlikely]]
            return count + (holds && Closer(x, y, list));
        return count + holds;
    }
    // A pair that holds on its boxes and rules, with a sphere in it, both across rows or maybe of
    // one object. Where one lies in a single row, that row is the pair's: the other, overlapping it
    // in x, starts at or before it.
    bool Closer(const Entry& x, const Entry& y, std::size_t list) const;
    void SortRow(std::vector<Entry>& row);
    std::size_t SweepRow(const std::vector<Entry>& row, std::size_t list);

    // By slot.
    std::vector<Item> items;
    std::vector<const void*> object;
    std::vector<Collider*> collider;
    std::vector<int> row1;              // the last row it is listed in, when listed and not wide
    std::vector<std::uint32_t> at;      // its place in its row, when listed in one row
    std::vector<std::uint32_t> wideAt;  // its place in the wide list, when wide
    std::vector<std::uint32_t> freeSlots;
    std::array<std::vector<Entry>, Rows> rows;
    std::vector<std::uint32_t> wide;
    // The layer matrix, and by layer, the codes its layer meets (both of each: 2 * layer and
    // 2 * layer + 1).
    std::array<std::uint32_t, 32> meets{};
    std::array<std::uint64_t, 32> accept{};
    bool rulesKnown = false;
    // The pairs of the last list swept; never shrinks, so a steady step does not allocate.
    std::vector<std::uint64_t> found;
    // The entries of the row being swept that reach the one `d` places on in z, for this `d`
    // and the next.
    std::vector<std::uint32_t> reaching, reachingOn;
    std::array<std::uint8_t, Lists> dirty{};
    bool anyChange = false;
};

}  // namespace engine
