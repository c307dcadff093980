#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Collider;
class Component;
class RowSweep;

// Who touches whom, and the enter and exit events of each step.
//
// Invariant: after Pair, `touching` holds exactly the pairs (by slot) the sweep found on that
// step, sorted. Why its events are right: a pair found now and not before is an enter, one found
// before and not now an exit, and every pair is found afresh each step from the current boxes
// (RowSweep). A slot dropped since the step before (its collider switched off or destroyed, the
// slot maybe reused) had its pairs end silently: they are taken out of the old list before it is
// compared, so the slot's new pairs are enters and none of its old ones an exit. Events are
// delivered only once the list is settled.
class ContactLedger {
public:
    explicit ContactLedger(const std::array<std::uint32_t, 32>& layerMatrix) : meets(&layerMatrix) {
        // A busy step's events and pairs fit from the start: the lists swap and keep their storage.
        events.reserve(128);
        delivering.reserve(128);
        touching.reserve(1024);
        found.reserve(1024);
        scratch.reserve(1024);
    }

    void Pair(RowSweep& sweep);
    // The events of the last Pair: exits, then enters, each in the order the colliders were made.
    void Deliver();
    // Ends a slot's pairs silently (before the slot is removed).
    void Drop(std::uint32_t slot);
    std::size_t Records() const { return events.size() + touching.size(); }
    std::size_t HeapBytes() const {
        return (touching.capacity() + found.capacity() + scratch.capacity()) * sizeof(std::uint64_t) +
               dropped.capacity() + droppedList.capacity() * sizeof(std::uint32_t) +
               (events.capacity() + delivering.capacity()) * sizeof(Contact) + targets.capacity() * sizeof(Component*);
    }

private:
    struct Contact {
        bool enter;
        Ref<Collider> a, b;
        unsigned genA, genB;
        unsigned long long seqA, seqB;
    };
    static constexpr unsigned DigitBits = 11;
    // Sorts pair keys whose slots are below `slots`.
    void SortPairs(std::vector<std::uint64_t>& keys, std::size_t slots);
    void Record(bool enter, Collider* x, Collider* y);
    static void Tell(Collider& self, Collider& other, bool enter, std::vector<Component*>& targets);

    const std::array<std::uint32_t, 32>* meets;
    std::vector<std::uint64_t> touching, found, scratch;
    std::vector<std::uint8_t> dropped;  // by slot
    std::vector<std::uint32_t> droppedList;
    std::vector<Contact> events;
    std::vector<Contact> delivering;
    std::vector<Component*> targets;
};

}  // namespace engine
