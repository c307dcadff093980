#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;

// Every overlapping pair that may report, found afresh from the current boxes: the colliders'
// boxes, layers and trigger flags kept in one dense array by slot, and each collider listed in the
// rows (bands of world x) its box covers. A step sorts each row on the boxes' low z (by insertion:
// nearly sorted from the step before) and sweeps it.
//
// Invariant: every slot with a valid shape is listed once in each row slot its box's x range
// covers, or, when it covers too many rows or lies beyond them, in the wide list; a row entry's
// key is its box's low z once the step has copied it in. Why the sweep is exact: two open boxes
// that overlap overlap in x, so both cover the row of the larger of their low x and meet in that
// row's list; sorted on low z, a box overlaps in z only boxes that come after it before the first
// whose low z reaches its high z, and every box so met is tested on all three axes. A pair is kept
// only in the row of the larger low x, so it is found once. Rows wrap (row r lives in slot r mod
// Rows), which only adds candidates the exact test drops; a box covers fewer than Rows rows, so it
// is listed in a slot at most once. Nothing is judged by margins or by how far things moved.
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

    // Pairs are found by list: one for each row slot, and the wide list's.
    static constexpr std::size_t Lists = Rows + 1;
    // Appends every pair of slots (low slot in the high 32 bits) of one list whose shapes overlap,
    // with a trigger on one side, two objects and layers that meet; in the order the sweep meets
    // them, which is the same from step to step while the row keeps its order.
    void PairsOf(std::size_t list, const std::array<std::uint32_t, 32>& meets, std::vector<std::uint64_t>& out);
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
    enum : std::uint8_t { Trigger = 1, Sphere = 2, Listed = 4, Wide = 8 };

    // What the sweep reads of a slot, in one piece.
    struct Item {
        float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
        std::uint8_t layer = 0, flags = 0;
        int row0 = 0;  // the first row it is listed in, when listed and not wide
    };
    struct Entry {
        float minZ;  // the key the row is sorted on
        std::uint32_t slot;
    };

    void Unlist(std::uint32_t slot);
    void List(std::uint32_t slot);
    // The slot's box or rules changed: so may the pairs of the lists it is in.
    void MarkRows(std::uint32_t slot);
    // Tests a candidate pair on every axis and the rules, and keeps it. The common verdicts are
    // reached without a branch on each axis: candidates come in no order a predictor could learn.
    void Test(std::uint32_t a, std::uint32_t b, bool here, const std::array<std::uint32_t, 32>& meets,
              std::vector<std::uint64_t>& out) const {
        const Item& x = items[a];
        const Item& y = items[b];
        const bool overlap = (x.minX < y.maxX) & (y.minX < x.maxX) & (x.minZ < y.maxZ) & (y.minZ < x.maxZ) &
                             (x.minY < y.maxY) & (y.minY < x.maxY);
        const unsigned both = x.flags | y.flags;
        // No dynamics, so only triggers report.
        if (!(overlap & here & ((both & Trigger) != 0))) return;
        if (object[a] == object[b]) return;  // one body: its colliders never touch each other
        if (((meets[x.layer] >> y.layer) & 1u) == 0) return;
        if ((both & Sphere) && !RoundOverlap(a, b)) return;
        const std::uint64_t lo = a < b ? a : b, hi = a < b ? b : a;
        out.push_back(lo << 32 | hi);
    }
    bool RoundOverlap(std::uint32_t a, std::uint32_t b) const;

    // By slot.
    std::vector<Item> items;
    std::vector<const void*> object;
    std::vector<Collider*> collider;
    std::vector<int> row1;              // the last row it is listed in, when listed and not wide
    std::vector<std::uint32_t> wideAt;  // its place in the wide list, when wide
    std::vector<std::uint32_t> freeSlots;
    std::array<std::vector<Entry>, Rows> rows;
    std::vector<std::uint32_t> wide;
    std::array<std::uint8_t, Lists> dirty{};
    bool anyChange = false;
};

}  // namespace engine
