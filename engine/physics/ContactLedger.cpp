#include "engine/physics/ContactLedger.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
std::uint32_t Low(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
std::uint32_t High(std::uint64_t key) { return static_cast<std::uint32_t>(key); }
// The sweep writes a pair either way round; compared across lists and steps, the low slot goes first.
// No pair is all ones, nor all ones but the last bit: no slot is.
constexpr std::uint64_t Empty = ~0ull, Matched = ~0ull - 1;
std::uint64_t Canonical(std::uint64_t key) { return Low(key) < High(key) ? key : (key << 32 | key >> 32); }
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

std::size_t ContactLedger::Records() const {
    std::size_t n = events.size();
    n += wideTouching.size();
    return n;
}

std::size_t ContactLedger::HeapBytes() const {
    std::size_t n = (added.capacity() + removed.capacity() + table.capacity()) * sizeof(std::uint64_t) +
                    dropped.capacity() + droppedList.capacity() * sizeof(std::uint32_t) +
                    (events.capacity() + delivering.capacity()) * sizeof(Contact) +
                    targets.capacity() * sizeof(Component*);
    n += wideTouching.capacity() * sizeof(std::uint64_t);
    return n;
}

void ContactLedger::Compare(std::span<const std::uint64_t> now, std::span<const std::uint64_t> before) {
    // A pair in the same place at either end of both is in both (the same way round): only the
    // middles are held against each other.
    std::size_t first = 0;
    while (first < now.size() && first < before.size() && now[first] == before[first]) ++first;
    std::size_t endNow = now.size(), endBefore = before.size();
    while (endNow > first && endBefore > first && now[endNow - 1] == before[endBefore - 1]) --endNow, --endBefore;
    // The old middle goes into a table (open, probed on), each of the new middle's pairs found in
    // it is marked, and what is left unmarked ended. The table is empty again after.
    std::size_t bits = 4;
    while ((std::size_t{1} << bits) < 2 * (endBefore - first)) ++bits;
    const std::size_t size = std::size_t{1} << bits, mask = size - 1;
    if (table.size() < size) table.resize(size, Empty);
    const auto home = [bits](std::uint64_t k) {
        return static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    };
    for (std::size_t i = first; i < endBefore; ++i) {
        const std::uint64_t k = Canonical(before[i]);
        std::size_t h = home(k);
        while (table[h] != Empty) h = (h + 1) & mask;
        table[h] = k;
    }
    for (std::size_t i = first; i < endNow; ++i) {
        const std::uint64_t k = Canonical(now[i]);
        std::size_t h = home(k);
        while (table[h] != Empty && table[h] != k) h = (h + 1) & mask;
        if (table[h] == k)
            table[h] = Matched;
        else
            added.push_back(k);
    }
    for (std::size_t h = 0; h < size; ++h) {
        if (table[h] != Empty && table[h] != Matched) removed.push_back(table[h]);
        table[h] = Empty;
    }
}

void ContactLedger::Pair(RowSweep& sweep) {
    if (!droppedList.empty()) {
        // Their pairs ended silently when they went.
        std::erase_if(wideTouching, [&](std::uint64_t k) {
            return (Low(k) < dropped.size() && dropped[Low(k)]) || (High(k) < dropped.size() && dropped[High(k)]);
        });
        for (std::uint32_t s : droppedList) dropped[s] = 0;
        droppedList.clear();
    }
    added.clear();
    removed.clear();
    sweep.Rules(*meets);
    // A list that is not dirty keeps its pairs.
    for (std::size_t l = 0; l < RowSweep::Rows; ++l)
        if (sweep.Dirty(l)) sweep.Update(l);
    if (sweep.Dirty(RowSweep::Rows)) {
        const std::span<const std::uint64_t> now = sweep.PairsOf(RowSweep::Rows);
        if (!std::equal(now.begin(), now.end(), wideTouching.begin(), wideTouching.end())) {
            Compare(now, wideTouching);
            wideTouching.assign(now.begin(), now.end());
        }
    }
    added.insert(added.end(), sweep.Began().begin(), sweep.Began().end());
    removed.insert(removed.end(), sweep.Ended().begin(), sweep.Ended().end());
    sweep.ClearEvents();
    sweep.Settled();
    std::sort(added.begin(), added.end());
    std::sort(removed.begin(), removed.end());
    // A pair in both, as often, only changed lists or was tested afresh.
    std::size_t i = 0, j = 0;
    while (i < added.size() || j < removed.size()) {
        if (j == removed.size() || (i < added.size() && added[i] < removed[j])) {
            Record(true, sweep.ColliderAt(Low(added[i])), sweep.ColliderAt(High(added[i])));
            ++i;
        } else if (i == added.size() || removed[j] < added[i]) {
            Record(false, sweep.ColliderAt(Low(removed[j])), sweep.ColliderAt(High(removed[j])));
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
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
