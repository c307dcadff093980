#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class BroadPhase;
class Collider;

// Who is near whom: each collider's reach is its world box grown by `Margin` on every side, kept
// until the box leaves it, and each collider lists the colliders whose reach overlaps its own.
//
// Invariant: every collider with a valid shape has a reach that contains its box, is listed in the
// grid under that reach, and lists exactly the colliders whose reach overlaps its own (open boxes,
// as shapes overlap). Why that is safe: two shapes that overlap lie in reaches that overlap, so
// every pair that may touch is a near pair, whatever moves and however fast; a collider whose box
// stays in its reach changes no reach and so no list, and one that leaves it is placed afresh
// against the grid, which holds every other reach.
class NearPairs {
public:
    // A reach is the box grown by `Margin`, and further the way the box last moved, by up to
    // `Lead` such moves (at most `MaxLead`), so something sliding steadily is placed afresh
    // only now and then. How far a reach reaches bears only on cost, never on what is found.
    static constexpr float Margin = 0.25f;
    static constexpr float Lead = 12;
    static constexpr float MaxLead = 3.0f;

    // After a collider's shape changed (by `moved`, where it moved as a whole): keeps its reach
    // while the shape is inside it, else places it afresh. Returns whether the grid or the lists
    // changed.
    bool Follow(Collider& c, BroadPhase& grid, Vector3 moved);
    // Its reach and its lists go (switched off, or a shape that is not a number).
    void Remove(Collider& c, BroadPhase& grid);

    std::size_t HeapBytes() const { return found.capacity() * sizeof(Collider*); }

private:
    void Place(Collider& c, BroadPhase& grid, Vector3 moved);
    static void Unlist(Collider& from, const Collider* c);

    unsigned long long stamp = 0;
    std::vector<Collider*> found;
};

}  // namespace engine
