#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

// Change tracking: the invariant this file keeps is that, at every physics step, every collider's
// slot in the sweep holds its current world shape, layer and trigger flag, and `changed` is set
// when any of them (or the set of colliders, or the layer matrix) differs from the step before.
// Every way those can change reaches it: a pose, parent or layer change of a transform with
// colliders on or below it comes through the transforms' change sink (the whole subtree is measured
// again from the current poses), a size, centre or trigger change through Refresh, and a collider
// switched on or off through Register and Unregister. A step with nothing changed finds the very
// pairs of the step before, so it is skipped. Every collider whose shape, layer or trigger flag
// the grid has not followed yet is in `gridStale`, and Grid() follows them all before any query
// reads the grid.

namespace {
// The world the sink last found for the current runtime: every moving object asks.
const Runtime* sinkRuntime = nullptr;
PhysicsWorld* sinkWorld = nullptr;

using Pose = Transform::PhysicsLink::Pose;

bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    return a.valid == b.valid && a.sphere == b.sphere && a.min == b.min && a.max == b.max && a.center == b.center &&
           a.radius == b.radius;
}
}  // namespace

PhysicsWorld::PhysicsWorld() : meets{}, ledger(meets) {
    meets.fill(0xFFFFFFFFu);
    // Room for a busy frame's moves up front: the queues then keep their storage across steps.
    moved.reserve(InitialMoves);
    gridStale.reserve(InitialMoves);
    Transform::SetChangeSink(&PhysicsWorld::TransformChanged, &PhysicsWorld::TransformGone);
}

PhysicsWorld::~PhysicsWorld() {
    if (sinkWorld == this) {
        sinkWorld = nullptr;
        sinkRuntime = nullptr;
    }
    // What is still queued forgets this world's queue.
    for (Transform* t : moved)
        if (t) {
            t->physics().changeQueued = false;
            t->physics().queueOwner = nullptr;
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
    auto& link = t.physics();
    link.changeQueued = true;
    link.queueIndex = w->moved.size();
    link.queueOwner = w;
    w->moved.push_back(&t);
}

void PhysicsWorld::TransformGone(Transform& t) {
    auto& link = t.physics();
    auto* w = static_cast<PhysicsWorld*>(link.queueOwner);
    if (w && link.queueIndex < w->moved.size() && w->moved[link.queueIndex] == &t) w->moved[link.queueIndex] = nullptr;
    link.changeQueued = false;
    link.queueOwner = nullptr;
}

std::size_t PhysicsWorld::RecordCount() const { return all.size() + sweep.Used() + moved.size() + ledger.Records(); }

std::size_t PhysicsWorld::HeapBytes() const {
    return (all.capacity() + gridStale.capacity()) * sizeof(Collider*) + moved.capacity() * sizeof(Transform*) +
           walk.capacity() * sizeof(Pending) + grid.HeapBytes() + sweep.HeapBytes() + ledger.HeapBytes();
}

void PhysicsWorld::Register(Collider& c) {
    auto& p = c.proxy;
    if (p.registered) return;
    p.registered = true;
    p.generation += 1;
    p.partsSerial = 0;  // its size or centre may have changed while it was off
    p.allIndex = all.size();
    all.push_back(&c);
    p.slot = sweep.Add(&c);
    CountCollider(c, 1);
    Reshape(c, c.ComputeShape());
    changed = true;
}

void PhysicsWorld::Unregister(Collider& c) {
    auto& p = c.proxy;
    if (!p.registered) return;
    grid.Remove(c);
    Fresh(c);
    // Pairs end silently: no exit for a collider switched off or destroyed.
    ledger.Drop(p.slot);
    sweep.Remove(p.slot);
    changed = true;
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
}

void PhysicsWorld::Reshape(Collider& c, const ColliderShape& shape) {
    auto& p = c.proxy;
    // The object's layer is read only when it may have changed: moves do not touch the object.
    const unsigned layerVersion = c.transform().layerVersion;
    const int layer = p.measured && p.layerVersion == layerVersion ? p.layer : c.gameObject().layer();
    p.layerVersion = layerVersion;
    const bool trigger = c.isTrigger();
    if (SameShape(p.shape, shape) && p.layer == layer && p.trigger == trigger && p.measured) return;
    p.lastMove = p.measured && p.shape.valid && shape.valid ? shape.center - p.shape.center : Vector3::Zero();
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
    if (!p.gridStale) {
        p.gridStale = true;
        p.staleIndex = gridStale.size();
        gridStale.push_back(&c);
    }
    sweep.Set(p.slot, shape, layer, trigger, &c.gameObject());
    changed = true;
}

void PhysicsWorld::Fresh(Collider& c) {
    auto& p = c.proxy;
    if (!p.gridStale) return;
    p.gridStale = false;
    Collider* last = gridStale.back();
    gridStale[p.staleIndex] = last;
    last->proxy.staleIndex = p.staleIndex;
    gridStale.pop_back();
}

const BroadPhase& PhysicsWorld::Grid() {
    Flush();
    for (Collider* c : gridStale) {
        c->proxy.gridStale = false;
        grid.Follow(*c, c->proxy.lastMove);
    }
    gridStale.clear();
    return grid;
}

void PhysicsWorld::Flush() {
    if (moved.empty()) return;
    ++flushStamp;
    cachedParent = nullptr;
    // By index: nothing here queues a move, and a slot is emptied where a transform went.
    for (std::size_t i = 0; i < moved.size(); ++i) {
        Transform* t = moved[i];
        if (!t) continue;
        t->physics().changeQueued = false;
        t->physics().queueOwner = nullptr;
        RefreshSubtree(*t);
    }
    moved.clear();
}

void PhysicsWorld::Measure(Transform& t, const WorldMatrix* parent, unsigned parentSerial, WorldMatrix& out) {
    auto& cache = t.physics().pose;
    if (cache.axesVersion == t.axesVersion &&
        (parent ? parentSerial != 0 && cache.parentSerial == parentSerial : cache.parentSerial == Pose::RootBuilt)) {
        // The parent's axes (or none) and its own turn and scale are as they were: so are its axes.
        out.axisX = cache.axisX;
        out.axisY = cache.axisY;
        out.axisZ = cache.axisZ;
        if (!parent) {
            out.origin = cache.offset = t.localPosition();
            cache.positionVersion = t.positionVersion;
            return;
        }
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
        if (++cache.serial == 0 || cache.serial == Pose::RootBuilt) cache.serial = 1;
        cache.axisX = out.axisX;
        cache.axisY = out.axisY;
        cache.axisZ = out.axisZ;
    }
    cache.axesVersion = t.axesVersion;
    cache.positionVersion = t.positionVersion;
    cache.parentSerial = parent ? parentSerial : Pose::RootBuilt;
}

void PhysicsWorld::MeasureParent(Transform& parent) {
    // Afresh from the root, into its own cache, so its serial names the axes it has now.
    if (Transform* above = parent.parent()) {
        const WorldMatrix aboveWorld = WorldMatrix::Of(*above);
        Measure(parent, &aboveWorld, 0, cachedParentWorld);
    } else {
        Measure(parent, nullptr, 0, cachedParentWorld);
    }
}

void PhysicsWorld::Place(Collider& c, const WorldMatrix& world, unsigned serial) {
    // Measured already in this flush, under another moved transform: poses do not change during
    // a flush, so that shape is current.
    auto& p = c.proxy;
    if (p.flushStamp == flushStamp) return;
    p.flushStamp = flushStamp;
    if (p.partsSerial != serial) {
        p.parts = c.PartsIn(world);
        p.partsSerial = serial;
    }
    Reshape(c, ColliderShape::At(p.parts, world.origin));
}

void PhysicsWorld::RefreshSubtree(Transform& root) {
    // The world pose goes down the walk with it, parent times local, as WorldMatrix::Of builds it;
    // branches without colliders are left out.
    const auto& link = root.physics();
    if (link.subtreeColliders == 0) return;
    WorldMatrix rootWorld;
    Transform* parent = root.parent();
    if (!parent) {
        Measure(root, nullptr, 0, rootWorld);
    } else {
        if (parent != cachedParent) {
            cachedParent = parent;
            MeasureParent(*parent);
        }
        Measure(root, &cachedParentWorld, parent->physics().pose.serial, rootWorld);
        // It moved against whatever holds it.
        parent->ColliderLayoutChanged();
    }
    const unsigned rootSerial = link.pose.serial;
    for (Collider* c = link.firstCollider; c; c = c->proxy.nextOnObject) Place(*c, rootWorld, rootSerial);
    // Most moved transforms hold all their colliders themselves.
    if (link.subtreeColliders == link.ownColliders) return;
    walk.clear();
    Descend(root, rootWorld, rootSerial);
    while (!walk.empty()) {
        const Pending at = walk.back();
        walk.pop_back();
        Transform* t = at.transform;
        const unsigned serial = t->physics().pose.serial;
        for (Collider* c = t->physics().firstCollider; c; c = c->proxy.nextOnObject) Place(*c, at.world, serial);
        Descend(*t, at.world, serial);
    }
}

void PhysicsWorld::Descend(const Transform& t, const WorldMatrix& world, unsigned serial) {
    for (Transform* child : t.Children())
        if (child->physics().subtreeColliders > 0) {
            walk.push_back({child, {}});
            Measure(*child, &world, serial, walk.back().world);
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
    if (before != LayersMeet(a, b)) {
        changed = true;
        sweep.MarkAll();
    }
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
    if (!changed) return;
    // Callbacks below may change things again: that is for the next step.
    changed = false;
    ledger.Pair(sweep);
    ledger.Deliver();
}

}  // namespace engine
