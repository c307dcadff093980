#include "engine/physics/ContactLedger.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RowSweep.h"

namespace engine {

namespace {
std::uint32_t Low(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
std::uint32_t High(std::uint64_t key) { return static_cast<std::uint32_t>(key); }
}  // namespace

void ContactLedger::Record(bool enter, Collider* x, Collider* y) {
    if (y->Engine().seq < x->Engine().seq) std::swap(x, y);
    events.push_back({enter, Ref<Collider>(x), Ref<Collider>(y), x->proxy.generation, y->proxy.generation,
                      x->Engine().seq, y->Engine().seq});
}

void ContactLedger::Drop(std::uint32_t slot) {
    if (dropped.size() <= slot) dropped.resize(slot + 1, 0);
    if (dropped[slot]) return;
    dropped[slot] = 1;
    droppedList.push_back(slot);
}

void ContactLedger::SortPairs(std::vector<std::uint64_t>& keys, std::size_t slots) {
    // By radix, least significant digit first: the high slot's bits, then the low slot's, only as
    // many as slot numbers use. A key's halves are below `slots`, so the other bits are all zero.
    unsigned bits = 0;
    while (bits < 32 && (std::uint64_t{1} << bits) < slots) ++bits;
    scratch.resize(keys.size());
    std::array<std::uint32_t, 1u << DigitBits> count;
    for (const unsigned half : {0u, 32u})
        for (unsigned done = 0; done < bits; done += DigitBits) {
            const unsigned shift = half + done, width = std::min(DigitBits, bits - done);
            const std::uint64_t mask = (std::uint64_t{1} << width) - 1;
            std::fill(count.begin(), count.begin() + (std::size_t{1} << width), 0u);
            for (std::uint64_t k : keys) ++count[(k >> shift) & mask];
            std::uint32_t at = 0;
            for (std::size_t d = 0; d < (std::size_t{1} << width); ++d) {
                const std::uint32_t n = count[d];
                count[d] = at;
                at += n;
            }
            for (std::uint64_t k : keys) scratch[count[(k >> shift) & mask]++] = k;
            keys.swap(scratch);
        }
}

void ContactLedger::Pair(RowSweep& sweep) {
    found.clear();
    sweep.Pairs(*meets, found);
    SortPairs(found, sweep.Slots());
    if (!droppedList.empty()) {
        // Their pairs ended silently when they went.
        std::erase_if(touching, [&](std::uint64_t k) {
            return (Low(k) < dropped.size() && dropped[Low(k)]) || (High(k) < dropped.size() && dropped[High(k)]);
        });
        for (std::uint32_t s : droppedList) dropped[s] = 0;
        droppedList.clear();
    }
    std::size_t i = 0, j = 0;
    while (i < found.size() || j < touching.size()) {
        if (j == touching.size() || (i < found.size() && found[i] < touching[j])) {
            Record(true, sweep.ColliderAt(Low(found[i])), sweep.ColliderAt(High(found[i])));
            ++i;
        } else if (i == found.size() || touching[j] < found[i]) {
            Record(false, sweep.ColliderAt(Low(touching[j])), sweep.ColliderAt(High(touching[j])));
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    touching.swap(found);
}

void ContactLedger::Deliver() {
    if (events.empty()) return;
    delivering.swap(events);
    events.clear();
    std::sort(delivering.begin(), delivering.end(), [](const Contact& x, const Contact& y) {
        if (x.enter != y.enter) return !x.enter;
        if (x.seqA != y.seqA) return x.seqA < y.seqA;
        return x.seqB < y.seqB;
    });
    for (auto& e : delivering) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        // A collider switched off (or off and on again) by an earlier callback drops its pairs silently.
        if (!a->proxy.registered || !b->proxy.registered || a->proxy.generation != e.genA ||
            b->proxy.generation != e.genB)
            continue;
        // What is being destroyed at the end of this frame takes part silently, like what is already gone.
        if (a->Engine().pendingDestroy || b->Engine().pendingDestroy) continue;
        Tell(*a, *b, e.enter, targets);
        // The first side's callbacks may have taken the second away (deactivated it, switched its
        // collider off): it hears nothing then. The first side switching itself off still leaves
        // the second to hear it, as a pickup that hides itself on touch expects.
        b = e.b.Get();
        if (!b || !b->proxy.registered || b->proxy.generation != e.genB) continue;
        Tell(*b, *a, e.enter, targets);
    }
    delivering.clear();
}

void ContactLedger::Tell(Collider& self, Collider& other, bool enter, std::vector<Component*>& targets) {
    // Memory lives until the end of the frame, so a snapshot of raw pointers is safe here.
    targets.clear();
    for (auto& comp : self.gameObject().Components()) targets.push_back(comp.get());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Component* t = targets[i];
        if (t->Engine().destroyed || t->Engine().pendingDestroy) continue;
        if (enter)
            Runtime::Guard(t, "OnTriggerEnter", [t, &other] { t->OnTriggerEnter(other); });
        else
            Runtime::Guard(t, "OnTriggerExit", [t, &other] { t->OnTriggerExit(other); });
    }
}

}  // namespace engine
