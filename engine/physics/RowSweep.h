#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;

// Every overlapping pair that may report, kept up to date from the current boxes: the colliders'
// boxes, layers and trigger flags in one dense array by slot, and each collider listed in the rows
// (bands of world x) its box covers, by the two ends of its box in z. A step brings each row's
// ends back into order by insertion (nearly in order from the step before), and every two ends
// that trade places on the way tell of a pair that may begin or end to overlap in z.
//
// Invariant: every slot with a valid shape is listed once in each row slot its box's x range
// covers, or, when it covers too many rows or lies beyond them, in the wide list; its ends hold
// its box's current z, and `lowAt` and `highAt` their places when it is listed in one row; once a
// row is updated its ends are in order (low to high z; where two are equal, a high end before a low end,
// as touching boxes are apart) and it holds exactly the pairs of its members that hold now and
// whose row (the larger of their first rows) it is. Why this is exact: two boxes overlap in z
// exactly when each one's low end comes before the other's high end in that order, so the pairs
// that overlap in z change only where a low end and a high end of two boxes trade places, and an
// insertion sort trades every two ends that are out of order, once, by the current values. A low
// end that passes a high end is a pair that overlaps in z now if the other two ends are in order:
// it is tested on every axis and rule and held if it holds. A high end that passes a low end is a
// pair that no longer overlaps. A box whose x or y range, layer, trigger flag or object changed,
// and every sphere, is tested afresh against its whole row; a box new to a row comes in at its far end,
// past every other, and meets what it overlaps on its way in. Two boxes that overlap overlap in x,
// so both cover the row of the larger of their first rows, where the pair is held. Rows wrap (row
// r lives in slot r mod Rows), which only adds candidates the exact test drops; a box covers fewer
// than Rows rows, so it is listed in a slot at most once. Nothing is judged by margins or by how
// far things moved.
class RowSweep {
public:
    // A busy step's pairs that begin and end fit from the start.
    RowSweep() {
        began.reserve(256);
        ended.reserve(256);
        rounds.reserve(16);
    }

    static constexpr float RowSize = 1.0f;       // a lane: rows are centred on whole x
    static constexpr int Rows = 256;             // a power of two
    static constexpr int MaxRowSpan = Rows - 1;  // wider boxes go to the wide list
    static constexpr int RowLimit = 1 << 30;

    // A slot for a collider, with no shape yet; slots are reused once removed. Its pairs end
    // silently when it is removed.
    std::uint32_t Add(Collider* c);
    void Remove(std::uint32_t slot);
    // The slot's current shape (a shape that is not valid is listed nowhere), layer, trigger flag
    // and object.
    void Set(std::uint32_t slot, const ColliderShape& s, int layer, bool trigger, const void* object);
    // A move of the slot's box along z alone: the caller knows that its x and y range, layer, trigger
    // flag and kind are those of the last Set. Taken in place when the box is listed in one row (its
    // ends take the new z); false otherwise, and Set is to take the move.
    bool SetZ(std::uint32_t s, float minZ, float maxZ) {
        Item& it = items[s];
        if ((it.flags & (Listed | Wide | OneRow)) != (Listed | OneRow)) return false;
        it.minZ = minZ;
        it.maxZ = maxZ;
        MoveEnds(it.row0, s, minZ, maxZ);
        return true;
    }

    // Which layers meet (bit b of entry a), for the pairs tested from now on.
    void Rules(const std::array<std::uint32_t, 32>& meets);
    // Pairs are found by list: one for each row slot, and the wide list's.
    static constexpr std::size_t Lists = Rows + 1;
    // Brings a row's pairs up to date: those that began and ended since are added to Began() and
    // Ended(). A pair may begin and end more than once between two steps (a box that changed
    // rows, or was tested afresh): the counts then differ by at most one, as they should.
    void Update(std::size_t row);
    const std::vector<std::uint64_t>& Began() const { return began; }
    const std::vector<std::uint64_t>& Ended() const { return ended; }
    void ClearEvents() {
        began.clear();
        ended.clear();
    }
    // Every pair of the wide list whose shapes overlap, with a trigger on one side, two objects
    // and layers that meet, found afresh; in the order it meets them. The view holds until the
    // next call.
    std::span<const std::uint64_t> PairsOf(std::size_t list);
    // Whether a list may have other pairs than when Settled() was last called: a box, layer,
    // trigger flag or object of one of its members changed, or who its members are (for the wide
    // list: anything at all).
    bool Dirty(std::size_t list) const { return dirty[list] || (list == Rows && anyChange && !wide.empty()); }
    void Settled();
    // Every list is to be found afresh (the layer matrix changed).
    void MarkAll();

    Collider* ColliderAt(std::uint32_t slot) const { return collider[slot]; }
    std::size_t Slots() const { return collider.size(); }
    // Slots in use and pairs held.
    std::size_t Used() const;
    std::size_t HeapBytes() const;

    // The row of a world x, clamped to +-RowLimit.
    static int RowOf(float x);
    static std::size_t RowSlot(int row) { return static_cast<unsigned>(row) & (Rows - 1); }
    // A pair's key: the low slot in the high 32 bits.
    static std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
        return a < b ? (static_cast<std::uint64_t>(a) << 32 | b) : (static_cast<std::uint64_t>(b) << 32 | a);
    }

private:
    static constexpr std::uint32_t None = ~0u;
    // OneRow: listed in a single row (row0 is its last row too), so its ends' places are kept.
    enum : std::uint8_t { Trigger = 1, Sphere = 2, Listed = 4, Wide = 8, OneRow = 16 };

    struct Item {
        float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
        std::uint8_t layer = 0, flags = 0;
        int row0 = 0;  // the first row it is listed in, when listed and not wide
    };
    // One end of a box in z, as one number in the row's order: its z (kept in order as an
    // unsigned number), then whether it is a low end (at equal z, high ends come first: touching
    // boxes are apart), then its slot. Slots stay below 2^31.
    using End = std::uint64_t;
    static constexpr std::uint64_t HighTie = 0, LowTie = std::uint64_t{1} << 31;
    static std::uint64_t Ordered(float z) {
        const float f = z + 0.0f;  // -0 is +0
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        // Negative: all bits flipped; else the sign bit set. Without a branch, as z falls either side of 0.
        const std::uint32_t flip = (0u - (bits >> 31)) | 0x80000000u;
        return bits ^ flip;
    }
    static End LowEnd(float z, std::uint32_t s) { return Ordered(z) << 32 | LowTie | s; }
    static End HighEnd(float z, std::uint32_t s) { return Ordered(z) << 32 | HighTie | s; }
    static std::uint32_t SlotOf(End e) { return static_cast<std::uint32_t>(e) & 0x7FFFFFFFu; }
    static bool IsLow(End e) { return (e & LowTie) != 0; }
    struct Row {
        std::vector<End> ends;
        std::vector<std::uint64_t> held;
        std::vector<std::uint32_t> afresh;  // members to be tested afresh against the row
        bool rebuild = false;               // every pair to be found afresh
        bool rounded = false;               // it may hold a sphere
    };

    void Unlist(std::uint32_t slot, bool tell);
    // A box listed in one row took a new z: its ends take it in place, and the row is to be updated.
    void MoveEnds(int row, std::uint32_t s, float minZ, float maxZ) {
        const std::size_t r = RowSlot(row);
        anyChange = true;
        dirty[r] = 1;
        End* ends = rows[r].ends.data();
        ends[lowAt[s]] = LowEnd(minZ, s);
        ends[highAt[s]] = HighEnd(maxZ, s);
    }
    // Its ends take its box's current z.
    void Refresh(std::uint32_t slot);
    // Where an end is, for a box listed in one row.
    void Place(End e, std::size_t at) { (IsLow(e) ? lowAt : highAt)[SlotOf(e)] = static_cast<std::uint32_t>(at); }
    void List(std::uint32_t slot);
    // The slot's box or rules changed: so may the pairs of the lists it is in; `afresh`, when it
    // changed otherwise than in z.
    void MarkRows(std::uint32_t slot, bool afresh);
    // Whether a pair holds now and belongs to list `list`.
    bool Holds(std::uint32_t a, std::uint32_t b, std::size_t list) const;
    bool Meets(std::uint32_t a, std::uint32_t b) const;
    // Meets() but for the round test of a sphere.
    bool BoxesMeet(std::uint32_t a, std::uint32_t b) const;
    bool RoundOverlap(std::uint32_t a, std::uint32_t b) const;
    // Holds the pair in the row, unless it already is.
    void Hold(Row& row, std::uint32_t a, std::uint32_t b);
    // Lets the pair go, if the row held it.
    void Release(Row& row, std::uint32_t a, std::uint32_t b);
    // Lets go of every pair of the slot the row holds; they are told as ended when `tell`.
    void Forget(Row& row, std::uint32_t slot, bool tell);
    // Tests the slot against every other member of the row.
    void Afresh(Row& row, std::size_t list, std::uint32_t slot);
    // Afresh for a sphere once the row is in order: only against what overlaps it in z.
    void Retest(Row& row, std::size_t list, std::uint32_t slot);
    void Order(Row& row, std::size_t list);

    // By slot.
    std::vector<Item> items;
    std::vector<const void*> object;
    std::vector<Collider*> collider;
    std::vector<int> row1;                     // the last row it is listed in, when listed and not wide
    std::vector<std::uint32_t> wideAt;         // its place in the wide list, when wide
    std::vector<std::uint32_t> lowAt, highAt;  // its ends' places, when listed in one row
    std::vector<std::uint32_t> freeSlots;
    std::array<Row, Rows> rows;
    std::vector<std::uint32_t> wide;
    std::array<std::uint32_t, 32> meets{};
    std::vector<std::uint64_t> began, ended;
    std::vector<std::uint32_t> rounds;  // the spheres of the row being updated
    // The pairs of the wide list last found; never shrinks, so a steady step does not allocate.
    std::vector<std::uint64_t> found;
    std::array<std::uint8_t, Lists> dirty{};
    bool anyChange = false;
};

}  // namespace engine
