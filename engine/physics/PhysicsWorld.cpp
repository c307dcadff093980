#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

PhysicsWorld::PhysicsWorld() {
    meets.fill(0xFFFFFFFFu);
    Transform::SetChangeSink(&PhysicsWorld::TransformChanged);
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders die before services; any left over only need to forget this world.
    for (Collider* c : all) {
        c->proxy = Collider::Proxy{};
        c->world = nullptr;
    }
}

void PhysicsWorld::TransformChanged(Transform& t) {
    if (!Runtime::Exists()) return;
    PhysicsWorld* w = Runtime::Current().FindService<PhysicsWorld>();
    if (!w || w->all.empty()) return;
    t.changeQueued = true;
    w->moved.emplace_back(&t);
}

void PhysicsWorld::Register(Collider& c) {
    auto& p = c.proxy;
    if (p.registered) return;
    p.registered = true;
    p.generation += 1;
    p.allIndex = all.size();
    all.push_back(&c);
    CountCollider(c, 1);
    Update(c);
    MarkForStep(c);
}

void PhysicsWorld::Unregister(Collider& c) {
    auto& p = c.proxy;
    if (!p.registered) return;
    grid.Remove(c);
    // Pairs end silently: no exit for a collider switched off or destroyed.
    for (Collider* o : p.contacts) std::erase(o->proxy.contacts, &c);
    p.contacts.clear();
    UnmarkForStep(c);
    Collider* last = all.back();
    all[p.allIndex] = last;
    last->proxy.allIndex = p.allIndex;
    all.pop_back();
    p.registered = false;
    // At the runtime's teardown objects go in any order, so parents may be gone already.
    if (!c.Engine().destroyed) CountCollider(c, -1);
}

void PhysicsWorld::CountCollider(Collider& c, int delta) {
    Transform& t = c.transform();
    t.ownColliders = static_cast<unsigned>(static_cast<int>(t.ownColliders) + delta);
    for (Transform* a = &t; a; a = a->parent())
        a->subtreeColliders = static_cast<unsigned>(static_cast<int>(a->subtreeColliders) + delta);
}

void PhysicsWorld::Refresh(Collider& c) {
    if (!c.proxy.registered) return;
    Update(c);
    MarkForStep(c);
}

void PhysicsWorld::Update(Collider& c) {
    c.proxy.shape = c.ComputeShape();
    grid.Update(c);
}

void PhysicsWorld::MarkForStep(Collider& c, const Transform* group) {
    if (c.proxy.stepDirty) {
        if (c.proxy.group != group) c.proxy.solo = true;
        return;
    }
    c.proxy.stepDirty = true;
    c.proxy.group = group;
    c.proxy.solo = group == nullptr;
    c.proxy.stepIndex = stepList.size();
    stepList.push_back(&c);
}

void PhysicsWorld::UnmarkForStep(Collider& c) {
    if (!c.proxy.stepDirty) return;
    c.proxy.stepDirty = false;
    Collider* last = stepList.back();
    stepList[c.proxy.stepIndex] = last;
    last->proxy.stepIndex = c.proxy.stepIndex;
    stepList.pop_back();
}

void PhysicsWorld::Flush() {
    if (moved.empty()) return;
    ++flushStamp;
    cachedParent = nullptr;
    auto list = std::move(moved);
    moved.clear();
    for (auto& r : list) {
        Transform* t = r.Get();
        if (!t) continue;
        t->changeQueued = false;
        RefreshSubtree(*t);
    }
}

void PhysicsWorld::RefreshSubtree(Transform& root) {
    // The world pose goes down the walk with it; branches without colliders are left out.
    if (root.subtreeColliders == 0) return;
    walk.clear();
    walked.clear();
    // The colliders below the root ride with it unless something under the root moved on its own.
    bool rigid = true;
    const Transform* parent = root.parent();
    if (!parent) {
        walk.push_back({&root, WorldMatrix::Local(root)});
    } else {
        if (parent != cachedParent) {
            cachedParent = parent;
            cachedParentWorld = WorldMatrix::Of(*parent);
        }
        walk.push_back({&root, cachedParentWorld * WorldMatrix::Local(root)});
    }
    while (!walk.empty()) {
        const Pending at = walk.back();
        walk.pop_back();
        Transform* t = at.transform;
        if (t != &root && t->changeQueued) rigid = false;
        if (t->ownColliders > 0) {
            for (auto& comp : t->gameObject().Components()) {
                if (!comp->Engine().collider) continue;
                auto* c = static_cast<Collider*>(comp.get());
                if (!c->proxy.registered || c->proxy.flushStamp == flushStamp) continue;
                c->proxy.flushStamp = flushStamp;
                c->proxy.shape = c->ShapeIn(at.world);
                grid.Update(*c);
                // The root's own colliders may have changed layer with it: they pair afresh.
                if (t == &root)
                    MarkForStep(*c);
                else
                    walked.push_back(c);
            }
        }
        for (Transform* child : t->Children())
            if (child->subtreeColliders > 0) walk.push_back({child, at.world * WorldMatrix::Local(*child)});
    }
    for (Collider* c : walked) MarkForStep(*c, rigid ? &root : nullptr);
}

bool PhysicsWorld::RidersSteady(const std::vector<Collider*>& group) {
    // Riders of one group keep their poses to each other, so their pairs among themselves hold.
    // Colliders pairing afresh this step settle their pairs with the riders themselves. Against
    // everything else the riders' pairs hold when what overlaps them now is what they touched.
    const Transform* g = group.front()->proxy.group;
    auto outside = [g](const Collider* o) { return !o->proxy.stepDirty || (!o->proxy.solo && o->proxy.group != g); };
    Vector3 mn = group.front()->proxy.shape.min, mx = group.front()->proxy.shape.max;
    std::size_t touching = 0;
    for (const Collider* r : group) {
        const ColliderShape& s = r->proxy.shape;
        if (!s.valid) return false;
        mn = Vector3{std::min(mn.x, s.min.x), std::min(mn.y, s.min.y), std::min(mn.z, s.min.z)};
        mx = Vector3{std::max(mx.x, s.max.x), std::max(mx.y, s.max.y), std::max(mx.z, s.max.z)};
        for (const Collider* e : r->proxy.contacts)
            if (outside(e)) ++touching;
    }
    nearby.clear();
    grid.ForEachInBox(mn, mx, [&](const GridEntry& d) {
        // What misses the riders' common box overlaps none of them.
        if (d.shape.max.x < mn.x || d.shape.min.x > mx.x || d.shape.max.y < mn.y || d.shape.min.y > mx.y ||
            d.shape.max.z < mn.z || d.shape.min.z > mx.z)
            return;
        if (outside(d.collider)) nearby.push_back(&d);
    });
    std::sort(nearby.begin(), nearby.end(), [](const GridEntry* x, const GridEntry* y) { return x->collider < y->collider; });
    nearby.erase(std::unique(nearby.begin(), nearby.end(),
                           [](const GridEntry* x, const GridEntry* y) { return x->collider == y->collider; }),
               nearby.end());
    std::size_t overlapping = 0;
    for (const Collider* r : group) {
        const GridEntry self{r->proxy.shape, const_cast<Collider*>(r), &r->gameObject(), r->gameObject().layer(),
                             r->isTrigger()};
        for (const GridEntry* d : nearby) {
            const bool now = MayMeet(self, *d) && r->proxy.shape.Overlaps(d->shape);
            const auto& was = r->proxy.contacts;
            if (now != (std::find(was.begin(), was.end(), d->collider) != was.end())) return false;
            if (now) ++overlapping;
        }
    }
    // A contact that no longer even shares a cell with the riders has ended.
    return overlapping == touching;
}

void PhysicsWorld::SkipSteadyRiders(const std::vector<Collider*>& work) {
    // Riders of one group are marked together, so each run of them is judged at once. A group
    // split over several runs is still judged soundly: every run checks all of its riders' pairs
    // outside the group.
    for (Collider* c : work) c->proxy.skipStep = false;
    auto rider = [](const Collider* c) { return c->proxy.stepDirty && !c->proxy.solo && c->proxy.group; };
    for (std::size_t i = 0; i < work.size();) {
        if (!rider(work[i])) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < work.size() && rider(work[j]) && work[j]->proxy.group == work[i]->proxy.group) ++j;
        riders.assign(work.begin() + static_cast<std::ptrdiff_t>(i), work.begin() + static_cast<std::ptrdiff_t>(j));
        if (RidersSteady(riders))
            for (Collider* r : riders) r->proxy.skipStep = true;
        i = j;
    }
}

void PhysicsWorld::OnEndOfFrame() { Flush(); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("IgnoreLayerCollision: layer numbers must be between 0 and 31, got " + std::to_string(a) + " and " +
                   std::to_string(b));
        return;
    }
    bool before = LayersMeet(a, b);
    if (ignore) {
        meets[a] &= ~(1u << b);
        meets[b] &= ~(1u << a);
    } else {
        meets[a] |= 1u << b;
        meets[b] |= 1u << a;
    }
    if (before != LayersMeet(a, b))
        for (Collider* c : all) MarkForStep(*c);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("GetIgnoreLayerCollision: layer numbers must be between 0 and 31, got " + std::to_string(a) +
                   " and " + std::to_string(b));
        return false;
    }
    return !LayersMeet(a, b);
}

bool PhysicsWorld::MayMeet(const GridEntry& a, const GridEntry& b) const {
    if (a.object == b.object) return false;      // one body: its colliders never touch each other
    if (!a.trigger && !b.trigger) return false;  // no dynamics, so only triggers report
    return LayersMeet(a.layer, b.layer);
}

void PhysicsWorld::OnPhysicsStep() {
    Flush();
    if (stepList.empty()) return;
    auto work = std::move(stepList);
    stepList.clear();
    SkipSteadyRiders(work);
    std::vector<Contact> events;
    auto record = [&events](bool enter, Collider* x, Collider* y) {
        if (y->Engine().seq < x->Engine().seq) std::swap(x, y);
        events.push_back({enter, Ref<Collider>(x), Ref<Collider>(y), x->proxy.generation, y->proxy.generation,
                          x->Engine().seq, y->Engine().seq});
    };
    for (Collider* c : work) {
        auto& p = c->proxy;
        if (!p.stepDirty) continue;
        if (p.skipStep) continue;  // cleared below, once every collider has been seen
        p.stepDirty = false;
        want.clear();
        const GridEntry self{p.shape, c, &c->gameObject(), c->gameObject().layer(), c->isTrigger()};
        grid.ForEachInBox(p.shape.min, p.shape.max, [&](const GridEntry& d) {
            if (d.collider != c && MayMeet(self, d) && p.shape.Overlaps(d.shape)) want.push_back(d.collider);
        });
        std::sort(want.begin(), want.end());
        want.erase(std::unique(want.begin(), want.end()), want.end());
        for (std::size_t i = 0; i < p.contacts.size();) {
            Collider* e = p.contacts[i];
            if (std::binary_search(want.begin(), want.end(), e)) {
                ++i;
                continue;
            }
            std::erase(e->proxy.contacts, c);
            p.contacts[i] = p.contacts.back();
            p.contacts.pop_back();
            record(false, c, e);
        }
        for (Collider* d : want) {
            if (std::find(p.contacts.begin(), p.contacts.end(), d) != p.contacts.end()) continue;
            p.contacts.push_back(d);
            d->proxy.contacts.push_back(c);
            record(true, c, d);
        }
    }
    for (Collider* c : work)
        if (c->proxy.skipStep) {
            c->proxy.skipStep = false;
            c->proxy.stepDirty = false;
        }
    if (events.empty()) return;
    // Exits first, then enters; each in the order the colliders were made.
    std::sort(events.begin(), events.end(), [](const Contact& x, const Contact& y) {
        if (x.enter != y.enter) return !x.enter;
        if (x.seqA != y.seqA) return x.seqA < y.seqA;
        return x.seqB < y.seqB;
    });
    for (auto& e : events) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        // A collider switched off (or off and on again) by an earlier callback drops its pairs silently.
        if (!a->proxy.registered || !b->proxy.registered || a->proxy.generation != e.genA ||
            b->proxy.generation != e.genB)
            continue;
        // What is being destroyed at the end of this frame takes part silently, like what is already gone.
        if (a->Engine().pendingDestroy || b->Engine().pendingDestroy) continue;
        Deliver(*a, *b, e.enter);
        // The first side's callbacks may have taken the second away (deactivated it, switched its
        // collider off): it hears nothing then. The first side switching itself off still leaves
        // the second to hear it, as a pickup that hides itself on touch expects.
        b = e.b.Get();
        if (!b || !b->proxy.registered || b->proxy.generation != e.genB) continue;
        Deliver(*b, *a, e.enter);
    }
}

void PhysicsWorld::Deliver(Collider& self, Collider& other, bool enter) {
    // Memory lives until the end of the frame, so a snapshot of raw pointers is safe here.
    std::vector<Component*> targets;
    for (auto& comp : self.gameObject().Components()) targets.push_back(comp.get());
    for (Component* t : targets) {
        if (t->Engine().destroyed || t->Engine().pendingDestroy) continue;
        if (enter)
            Runtime::Guard(t, "OnTriggerEnter", [t, &other] { t->OnTriggerEnter(other); });
        else
            Runtime::Guard(t, "OnTriggerExit", [t, &other] { t->OnTriggerExit(other); });
    }
}

}  // namespace engine
