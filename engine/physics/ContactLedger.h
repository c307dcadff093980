#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/BroadPhase.h"

namespace engine {

class Collider;

// Pairs colliders with those near them and keeps who touches whom, as enter and exit events.
//
// Invariant: after Pair(work), every collider's contact list holds exactly the colliders whose
// current shapes overlap its own and that it may meet, provided `work` holds every collider whose
// shape, layer or trigger flag changed since the last Pair (or all of them when the layer matrix
// changed). Why that is enough: a pair of colliders neither of which changed has the same overlap
// as before, so its entry is still right; every other pair has at least one side in `work`, and
// that side is paired afresh against every collider near it, which is every collider it may
// overlap (NearPairs). Each change to a list is one event, and events are delivered only once every
// list is settled. A pair whose both sides are in `work` is judged once, by the side paired first:
// that side's pass settles its entry with every collider it is near or touches, and near lists
// and contact lists are symmetric, so the later side has nothing left to judge with it.
class ContactLedger {
public:
    explicit ContactLedger(const std::array<std::uint32_t, 32>& layerMatrix) : meets(&layerMatrix) {
        // A busy step's events fit from the start: the two lists swap and keep their storage.
        events.reserve(128);
        delivering.reserve(128);
    }

    void Pair(const std::vector<Collider*>& work);
    // The events of the last Pair: exits, then enters, each in the order the colliders were made.
    void Deliver();
    // Ends a collider's pairs silently.
    void Drop(Collider& c);
    std::size_t Records() const { return events.size(); }
    std::size_t HeapBytes() const {
        return want.capacity() * sizeof(Collider*) + (events.capacity() + delivering.capacity()) * sizeof(Contact) +
               targets.capacity() * sizeof(Component*);
    }

private:
    struct Contact {
        bool enter;
        Ref<Collider> a, b;
        unsigned genA, genB;
        unsigned long long seqA, seqB;
    };
    bool MayMeet(const GridEntry& a, const GridEntry& b) const;
    void Record(bool enter, Collider* x, Collider* y);
    static void Tell(Collider& self, Collider& other, bool enter, std::vector<class Component*>& targets);

    const std::array<std::uint32_t, 32>* meets;
    std::vector<Collider*> want;
    unsigned long long pairStamp = 0;
    unsigned long long pairPass = 0;  // one per Pair call
    std::vector<Contact> events;
    std::vector<Contact> delivering;
    std::vector<Component*> targets;
};

}  // namespace engine
