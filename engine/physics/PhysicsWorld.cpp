#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

// Change tracking: the invariant this file keeps is that, at every physics step, every collider
// whose world shape, layer or trigger flag differs from what it was last paired with is in the
// step list. Every way those can change reaches it: a pose, parent or layer change of a
// transform with colliders on or below it comes through the transforms' change sink (the whole
// subtree is measured again from the current poses), a size, centre or trigger change through
// Refresh, and a collider switched on through Register. A collider measured again to the very
// same shape, layer and trigger flag keeps its pairs, which are then still exact.

namespace {
// The world the sink last found for the current runtime: every moving object asks.
const Runtime* sinkRuntime = nullptr;
PhysicsWorld* sinkWorld = nullptr;

bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    return a.valid == b.valid && a.sphere == b.sphere && a.min == b.min && a.max == b.max && a.center == b.center &&
           a.radius == b.radius;
}
}  // namespace

PhysicsWorld::PhysicsWorld() : meets{}, ledger(meets) {
    meets.fill(0xFFFFFFFFu);
    // Room for a busy frame's moves up front: the queues then keep their storage across steps.
    moved.reserve(InitialMoves);
    flushing.reserve(InitialMoves);
    Transform::SetChangeSink(&PhysicsWorld::TransformChanged);
}

PhysicsWorld::~PhysicsWorld() {
    if (sinkWorld == this) {
        sinkWorld = nullptr;
        sinkRuntime = nullptr;
    }
    // Colliders die before services; any left over only need to forget this world.
    for (Collider* c : all) {
        c->proxy = Collider::Proxy{};
        c->world = nullptr;
    }
}

void PhysicsWorld::TransformChanged(Transform& t) {
    if (!Runtime::Exists()) return;
    const Runtime* rt = &Runtime::Current();
    PhysicsWorld* w = sinkWorld;
    if (rt != sinkRuntime) {
        w = Runtime::Current().FindService<PhysicsWorld>();
        if (!w) return;
        sinkRuntime = rt;
        sinkWorld = w;
    }
    if (w->all.empty()) return;
    t.physics().changeQueued = true;
    w->moved.emplace_back(&t);
}

std::size_t PhysicsWorld::RecordCount() const {
    std::size_t n = all.size() + stepList.size() + moved.size() + ledger.Records();
    for (const Collider* c : all) n += c->proxy.contacts.size();
    return n;
}

std::size_t PhysicsWorld::HeapBytes() const {
    std::size_t n = (all.capacity() + stepList.capacity() + working.capacity()) * sizeof(Collider*) +
                    (moved.capacity() + flushing.capacity()) * sizeof(Ref<Transform>) +
                    walk.capacity() * sizeof(Pending) + grid.HeapBytes() + near.HeapBytes() + ledger.HeapBytes();
    for (const Collider* c : all) n += (c->proxy.contacts.capacity() + c->proxy.near.capacity()) * sizeof(Collider*);
    return n;
}

void PhysicsWorld::Register(Collider& c) {
    auto& p = c.proxy;
    if (p.registered) return;
    p.registered = true;
    p.generation += 1;
    p.partsSerial = 0;  // its size or centre may have changed while it was off
    p.allIndex = all.size();
    all.push_back(&c);
    // Its lists get their room where it comes into play, not on the step of its first contact;
    // a collider switched off and on again keeps what it had.
    if (p.near.capacity() == 0) p.near.reserve(InitialNear);
    if (p.contacts.capacity() == 0) p.contacts.reserve(InitialContacts);
    CountCollider(c, 1);
    Reshape(c, c.ComputeShape());
    MarkForStep(c);
}

void PhysicsWorld::Unregister(Collider& c) {
    auto& p = c.proxy;
    if (!p.registered) return;
    near.Remove(c, grid);
    // Pairs end silently: no exit for a collider switched off or destroyed.
    ledger.Drop(c);
    UnmarkForStep(c);
    Collider* last = all.back();
    all[p.allIndex] = last;
    last->proxy.allIndex = p.allIndex;
    all.pop_back();
    p.registered = false;
    p.measured = false;  // out of the grid: measured afresh when it comes back
    // At the runtime's teardown objects go in any order, so parents may be gone already.
    if (!c.Engine().destroyed) CountCollider(c, -1);
}

void PhysicsWorld::CountCollider(Collider& c, int delta) {
    Transform& t = c.transform();
    t.physics().ownColliders = static_cast<unsigned>(static_cast<int>(t.physics().ownColliders) + delta);
    if (delta > 0) {
        c.proxy.nextOnObject = t.physics().firstCollider;
        t.physics().firstCollider = &c;
    } else {
        for (Collider** at = &t.physics().firstCollider; *at; at = &(*at)->proxy.nextOnObject)
            if (*at == &c) {
                *at = c.proxy.nextOnObject;
                break;
            }
        c.proxy.nextOnObject = nullptr;
    }
    for (Transform* a = &t; a; a = a->parent()) {
        a->physics().subtreeColliders = static_cast<unsigned>(static_cast<int>(a->physics().subtreeColliders) + delta);
        ++a->physics().colliderLayout;
    }
}

void PhysicsWorld::Refresh(Collider& c) {
    if (!c.proxy.registered) return;
    c.proxy.partsSerial = 0;
    c.transform().ColliderLayoutChanged();
    Reshape(c, c.ComputeShape());
    MarkForStep(c);
}

void PhysicsWorld::Reshape(Collider& c, const ColliderShape& shape) {
    auto& p = c.proxy;
    const int layer = c.gameObject().layer();
    const bool trigger = c.isTrigger();
    if (SameShape(p.shape, shape) && p.layer == layer && p.trigger == trigger && p.measured) return;
    const Vector3 moved = p.measured && p.shape.valid && shape.valid ? shape.center - p.shape.center : Vector3::Zero();
    p.measured = true;
    p.shape = shape;
    p.layer = layer;
    p.trigger = trigger;
    if (!shape.valid && !p.reportedBadShape) {
        p.reportedBadShape = true;
        Log::Warning("The collider on '" + c.gameObject().name() +
                     "' has a position, rotation, scale or size that is not a finite number: it meets nothing "
                     "until it has one");
    }
    near.Follow(c, grid, moved);
    MarkForStep(c);
}

void PhysicsWorld::MarkForStep(Collider& c) {
    if (c.proxy.stepDirty) return;
    c.proxy.stepDirty = true;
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
    flushing.swap(moved);
    for (auto& r : flushing) {
        Transform* t = r.Get();
        if (!t) continue;
        t->physics().changeQueued = false;
        RefreshSubtree(*t);
    }
    flushing.clear();
}

void PhysicsWorld::Measure(Transform& t, const WorldMatrix* parent, unsigned parentSerial, WorldMatrix& out) {
    auto& cache = t.physics().pose;
    if (parentSerial != 0 && cache.parentSerial == parentSerial && cache.axesVersion == t.axesVersion) {
        // The parent's axes and its own turn and scale are as they were: so are its axes.
        out.axisX = cache.axisX;
        out.axisY = cache.axisY;
        out.axisZ = cache.axisZ;
        if (cache.positionVersion != t.positionVersion) {
            cache.offset = parent->Direction(t.localPosition());
            cache.positionVersion = t.positionVersion;
        }
        out.origin = cache.offset + parent->origin;
        return;
    }
    const WorldMatrix local = WorldMatrix::Local(t);
    if (parent) {
        out = *parent * local;
        cache.offset = parent->Direction(local.origin);
    } else {
        out = local;
        cache.offset = local.origin;
    }
    if (cache.serial == 0 || !(out.axisX == cache.axisX && out.axisY == cache.axisY && out.axisZ == cache.axisZ)) {
        if (++cache.serial == 0) cache.serial = 1;
        cache.axisX = out.axisX;
        cache.axisY = out.axisY;
        cache.axisZ = out.axisZ;
    }
    cache.axesVersion = t.axesVersion;
    cache.positionVersion = t.positionVersion;
    cache.parentSerial = parentSerial;
}

void PhysicsWorld::RefreshSubtree(Transform& root) {
    // The world pose goes down the walk with it, parent times local, as WorldMatrix::Of builds it;
    // branches without colliders are left out.
    if (root.physics().subtreeColliders == 0) return;
    WorldMatrix rootWorld;
    Transform* parent = root.parent();
    if (!parent) {
        Measure(root, nullptr, 0, rootWorld);
    } else {
        if (parent != cachedParent) {
            cachedParent = parent;
            cachedParentWorld = WorldMatrix::Of(*parent);
        }
        // Measured afresh from the parent's pose, not from its cache.
        Measure(root, &cachedParentWorld, 0, rootWorld);
        // It moved against whatever holds it.
        parent->ColliderLayoutChanged();
    }
    walk.clear();
    walk.push_back({&root, rootWorld});
    while (!walk.empty()) {
        const Pending at = walk.back();
        walk.pop_back();
        Transform* t = at.transform;
        const unsigned serial = t->physics().pose.serial;
        for (Collider* c = t->physics().firstCollider; c; c = c->proxy.nextOnObject) {
            // Measured already in this flush, under another moved transform: poses do not change
            // during a flush, so that shape is current.
            if (c->proxy.flushStamp == flushStamp) continue;
            c->proxy.flushStamp = flushStamp;
            if (c->proxy.partsSerial != serial) {
                c->proxy.parts = c->PartsIn(at.world);
                c->proxy.partsSerial = serial;
            }
            Reshape(*c, ColliderShape::At(c->proxy.parts, at.world.origin));
        }
        for (Transform* child : t->Children())
            if (child->physics().subtreeColliders > 0) {
                walk.push_back({child, {}});
                Measure(*child, &at.world, serial, walk.back().world);
            }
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

void PhysicsWorld::OnPhysicsStep() {
    Flush();
    if (stepList.empty()) return;
    working.swap(stepList);
    for (Collider* c : working) c->proxy.stepDirty = false;
    ledger.Pair(working);
    working.clear();
    ledger.Deliver();
}

}  // namespace engine
