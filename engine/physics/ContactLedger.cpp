#include "engine/physics/ContactLedger.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"

namespace engine {

bool ContactLedger::MayMeet(const GridEntry& a, const GridEntry& b) const {
    if (a.object == b.object) return false;      // one body: its colliders never touch each other
    if (!a.trigger && !b.trigger) return false;  // no dynamics, so only triggers report
    return (((*meets)[a.layer & 31] >> (b.layer & 31)) & 1u) != 0;
}

void ContactLedger::Record(bool enter, Collider* x, Collider* y) {
    if (y->Engine().seq < x->Engine().seq) std::swap(x, y);
    events.push_back({enter, Ref<Collider>(x), Ref<Collider>(y), x->proxy.generation, y->proxy.generation,
                      x->Engine().seq, y->Engine().seq});
}

void ContactLedger::Pair(const std::vector<Collider*>& work) {
    const unsigned long long pass = ++pairPass;
    for (Collider* c : work) {
        auto& p = c->proxy;
        if (!p.registered) continue;
        p.pairPass = pass;
        // What it overlaps now, once each: a stamp marks what was found.
        const unsigned long long stamp = ++pairStamp;
        want.clear();
        if (p.shape.valid) {
            // Only a near collider may overlap it.
            const GridEntry self{p.shape.min, p.shape.max, &p.shape, c, &c->gameObject(), p.layer, p.trigger};
            for (Collider* d : p.near) {
                const auto& q = d->proxy;
                // Paired earlier in this pass: it judged this pair then, from the same shapes.
                if (q.pairPass == pass) continue;
                // The shapes first: most near pairs end there, before the other's object is read.
                if (!p.shape.Overlaps(q.shape)) continue;
                const GridEntry other{q.shape.min, q.shape.max, &q.shape, d, &d->gameObject(), q.layer, q.trigger};
                if (!MayMeet(self, other)) continue;
                d->proxy.pairStamp = stamp;
                want.push_back(d);
            }
        }
        for (std::size_t i = 0; i < p.contacts.size();) {
            Collider* e = p.contacts[i];
            if (e->proxy.pairStamp == stamp || e->proxy.pairPass == pass) {
                ++i;
                continue;
            }
            std::erase(e->proxy.contacts, c);
            p.contacts[i] = p.contacts.back();
            p.contacts.pop_back();
            Record(false, c, e);
        }
        for (Collider* d : want) {
            if (std::find(p.contacts.begin(), p.contacts.end(), d) != p.contacts.end()) continue;
            p.contacts.push_back(d);
            d->proxy.contacts.push_back(c);
            Record(true, c, d);
        }
    }
}

void ContactLedger::Drop(Collider& c) {
    for (Collider* o : c.proxy.contacts) std::erase(o->proxy.contacts, &c);
    c.proxy.contacts.clear();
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
