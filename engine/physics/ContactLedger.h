#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/RowSweep.h"

namespace engine {

class Collider;
class Component;

// Who touches whom, and the enter and exit events of each step.
//
// Invariant: after Pair, the rows (RowSweep) hold exactly the pairs that hold from the current
// boxes, and `wideTouching` the pairs of the wide list. Why its events are right: every pair is in
// one list; a row tells each pair it takes up as begun and each it lets go as ended, so what it
// told since the last step, less what it told both ways as often, is what changed; the wide list
// is found afresh when anything changed and held against its old self. What one list lost and
// another gained (a pair that changed rows) cancels out too, so only true changes are events. A
// slot dropped since the step before (its collider switched off or destroyed, the slot maybe
// reused) had its pairs end silently: the rows let them go untold, and they are taken out of the
// wide list's before it is compared, so the slot's new pairs are enters and none of its old ones
// an exit. Events are delivered only once the lists are settled.
class ContactLedger {
public:
    explicit ContactLedger(const std::array<std::uint32_t, 32>& layerMatrix) : meets(&layerMatrix) {
        // A busy step's events and pairs fit from the start: the lists swap and keep their storage.
        events.reserve(128);
        delivering.reserve(128);
        wideTouching.reserve(64);
        for (auto* v : {&added, &removed}) v->reserve(64);
    }

    void Pair(RowSweep& sweep);
    // The events of the last Pair: exits, then enters, each in the order the colliders were made.
    void Deliver();
    // Ends a slot's pairs silently (before the slot is removed).
    void Drop(std::uint32_t slot);
    std::size_t Records() const;
    std::size_t HeapBytes() const;

private:
    struct Contact {
        bool enter;
        Ref<Collider> a, b;
        unsigned genA, genB;
        unsigned long long seqA, seqB;
    };
    // What `now` holds and `before` does not into `added`, and the other way into `removed`. Each
    // holds a pair at most once.
    void Compare(std::span<const std::uint64_t> now, std::span<const std::uint64_t> before);
    void Record(bool enter, Collider* x, Collider* y);
    static void Tell(Collider& self, Collider& other, bool enter, std::vector<Component*>& targets);

    const std::array<std::uint32_t, 32>* meets;
    std::vector<std::uint64_t> wideTouching;
    std::vector<std::uint64_t> added, removed;
    std::vector<std::uint64_t> table;   // empty but while Compare runs
    std::vector<std::uint8_t> dropped;  // by slot
    std::vector<std::uint32_t> droppedList;
    std::vector<Contact> events;
    std::vector<Contact> delivering;
    std::vector<Component*> targets;
};

}  // namespace engine
