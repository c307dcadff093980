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
// again from the current poses, or placed from its group, which gives the same numbers while the
// group holds), a size, centre or trigger change through Refresh, and a collider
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
    // The flags last and apart: side by side they are read as one word, which waits for the two
    // bytes of a shape just built to land.
    return a.min == b.min && a.max == b.max && a.center == b.center && a.radius == b.radius && a.sphere == b.sphere &&
           a.valid == b.valid;
}
}  // namespace

PhysicsWorld::PhysicsWorld() : meets{}, ledger(meets) {
    meets.fill(0xFFFFFFFFu);
    groups.emplace_back();  // group 0 stands for none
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
    for (Group& g : groups)
        if (g.owner) {
            g.owner->physics().group = 0;
            g.owner->physics().groupOwner = nullptr;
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
    // It moves against whatever holds it: the groups above no longer hold, even for a refresh of
    // this very flush that reaches them before this transform.
    if (Transform* p = t.parent()) p->ColliderLayoutChanged();
}

void PhysicsWorld::TransformGone(Transform& t) {
    auto& link = t.physics();
    auto* w = static_cast<PhysicsWorld*>(link.queueOwner);
    if (w && link.queueIndex < w->moved.size() && w->moved[link.queueIndex] == &t) w->moved[link.queueIndex] = nullptr;
    link.changeQueued = false;
    link.queueOwner = nullptr;
    if (auto* owner = static_cast<PhysicsWorld*>(link.groupOwner)) owner->DropGroup(t);
}

void PhysicsWorld::DropGroup(Transform& t) {
    auto& link = t.physics();
    if (link.group == 0 || link.groupOwner != this) return;
    Group& g = groups[link.group];
    g.owner = nullptr;
    nodePool.unused += g.nodes.room;
    memberPool.unused += g.members.room;
    g.nodes = g.members = Range{};
    freeGroups.push_back(link.group);
    link.group = 0;
    link.groupOwner = nullptr;
}

std::size_t PhysicsWorld::RecordCount() const {
    return all.size() + sweep.Used() + moved.size() + ledger.Records() + GroupCount();
}

std::size_t PhysicsWorld::HeapBytes() const {
    std::size_t n = all.capacity() * sizeof(Collider*) + gridStale.capacity() * sizeof(std::uint32_t) +
                    moved.capacity() * sizeof(Transform*) + walk.capacity() * sizeof(Pending) +
                    slots.capacity() * sizeof(SlotState) + groups.capacity() * sizeof(Group) +
                    (freeGroups.capacity() + packOrder.capacity()) * sizeof(std::uint32_t) +
                    origins.capacity() * sizeof(Vector3) + groupWalk.capacity() * sizeof(groupWalk[0]) +
                    (nodePool.items.capacity() + newNodes.capacity()) * sizeof(GroupNode) +
                    (memberPool.items.capacity() + newMembers.capacity()) * sizeof(GroupMember) + grid.HeapBytes() +
                    sweep.HeapBytes() + ledger.HeapBytes();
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
    p.slot = sweep.Add(&c);
    if (slots.size() <= p.slot) slots.resize(sweep.Slots());
    grid.Reserve(slots.size());
    slots[p.slot] = SlotState{};
    CountCollider(c, 1);
    Reshape(c, c.ComputeShape());
    changed = true;
}

void PhysicsWorld::Unregister(Collider& c) {
    auto& p = c.proxy;
    if (!p.registered) return;
    grid.Remove(p.slot);
    Fresh(p.slot);
    // What worldShape() reads while it is off.
    p.shape = slots[p.slot].shape;
    // Pairs end silently: no exit for a collider switched off or destroyed.
    ledger.Drop(p.slot);
    sweep.Remove(p.slot);
    changed = true;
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
    const SlotState& s = slots[p.slot];
    // The object's layer is read only when it may have changed: moves do not touch the object.
    const unsigned layerVersion = c.transform().layerVersion;
    const int layer = s.measured && p.layerVersion == layerVersion ? s.layer : c.gameObject().layer();
    p.layerVersion = layerVersion;
    ReshapeSlot(p.slot, shape, layer, c.isTrigger(), &c.gameObject());
}

inline void PhysicsWorld::ReshapeSlot(std::uint32_t slot, const ColliderShape& shape, int layer, bool trigger,
                                      const void* object) {
    if (!shape.sphere && SlideBox(slot, shape.min, shape.max, layer, trigger, object)) return;
    ReshapeAcross(slot, shape, layer, trigger, object);
}

inline bool PhysicsWorld::SlideBox(std::uint32_t slot, Vector3 min, Vector3 max, int layer, bool trigger,
                                   const void* object) {
    // The common move, along z (a slide down a lane): the sweep is told only the new z, since it
    // holds the rest as this slot does. The new box stays in registers: read back from the slot
    // after its fields were stored one by one, it would wait for those stores.
    SlotState& s = slots[slot];
    if (!(s.measured && s.layer == layer && s.trigger == trigger && s.shape.valid && !s.shape.sphere)) return false;
    if (!(s.shape.min.x == min.x && s.shape.max.x == max.x && s.shape.min.y == min.y && s.shape.max.y == max.y))
        return false;
    // Equal to the finite numbers of a valid shape, its x and y are finite: only its z is left.
    if (!(std::isfinite(min.z) && std::isfinite(max.z))) return false;
    const Vector3 center = ColliderShape::Center(min, max);
    if (s.shape.min.z == min.z && s.shape.max.z == max.z && s.shape.center == center) return true;
    s.lastMove = center - s.shape.center;
    s.shape.min = min;
    s.shape.max = max;
    s.shape.center = center;
    MarkGridStale(s, slot);
    if (!sweep.SetZ(slot, min.z, max.z)) sweep.Set(slot, s.shape, layer, trigger, object);
    changed = true;
    return true;
}

void PhysicsWorld::ReshapeAcross(std::uint32_t slot, const ColliderShape& shape, int layer, bool trigger,
                                 const void* object) {
    SlotState& s = slots[slot];
    if (SameShape(s.shape, shape) && s.measured && s.layer == layer && s.trigger == trigger) return;
    s.lastMove = s.measured && s.shape.valid && shape.valid ? shape.center - s.shape.center : Vector3::Zero();
    s.measured = true;
    // Field by field, and the step is given the stored copy: the new shape was just built a byte
    // and a float at a time, and a copy of it whole would wait for those stores to land.
    s.shape.valid = shape.valid;
    s.shape.sphere = shape.sphere;
    s.shape.min = shape.min;
    s.shape.max = shape.max;
    s.shape.center = shape.center;
    s.shape.radius = shape.radius;
    s.layer = layer;
    s.trigger = trigger;
    if (!shape.valid) ReportBadShape(slot);
    MarkGridStale(s, slot);
    sweep.Set(slot, s.shape, layer, trigger, object);
    changed = true;
}

inline void PhysicsWorld::MarkGridStale(SlotState& s, std::uint32_t slot) {
    if (s.gridStale) return;
    s.gridStale = true;
    s.staleIndex = static_cast<std::uint32_t>(gridStale.size());
    gridStale.push_back(slot);
}

void PhysicsWorld::ReportBadShape(std::uint32_t slot) {
    Collider& c = *sweep.ColliderAt(slot);
    if (c.proxy.reportedBadShape) return;
    c.proxy.reportedBadShape = true;
    Log::Warning("The collider on '" + c.gameObject().name() +
                 "' has a position, rotation, scale or size that is not a finite number: it meets nothing "
                 "until it has one");
}

void PhysicsWorld::Fresh(std::uint32_t slot) {
    SlotState& s = slots[slot];
    if (!s.gridStale) return;
    s.gridStale = false;
    const std::uint32_t last = gridStale.back();
    gridStale[s.staleIndex] = last;
    slots[last].staleIndex = s.staleIndex;
    gridStale.pop_back();
}

const BroadPhase& PhysicsWorld::Grid() {
    Flush();
    for (std::uint32_t slot : gridStale) {
        SlotState& s = slots[slot];
        s.gridStale = false;
        // The collider itself is not read: its pointer only goes into the grid's entries.
        grid.Follow(slot, sweep.ColliderAt(slot), s.shape, s.layer, s.trigger, s.lastMove);
    }
    gridStale.clear();
    return grid;
}

void PhysicsWorld::Flush() {
    if (moved.empty()) return;
    // Counted over every world, so a stamp left on a transform by another world never matches.
    static unsigned flushes = 0;
    flushStamp = ++flushes;
    // By index: nothing here queues a move, and a slot is emptied where a transform went.
    for (std::size_t i = 0; i < moved.size(); ++i) {
        Transform* t = moved[i];
        if (!t) continue;
        t->physics().changeQueued = false;
        t->physics().queueOwner = nullptr;
        if (!SlideRoot(*t)) RefreshSubtree(*t);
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

WorldMatrix PhysicsWorld::MeasureParent(Transform& parent) {
    // What was measured of it stands while nothing on its way to the root changed: measured again
    // it would be the very same numbers.
    auto& pose = parent.physics().pose;
    const unsigned version = parent.WorldPoseVersion();
    if (pose.worldVersion == version) return {pose.axisX, pose.axisY, pose.axisZ, pose.origin};
    // Afresh from the root, into its own cache, so its serial names the axes it has now.
    WorldMatrix world;
    if (Transform* above = parent.parent()) {
        const WorldMatrix aboveWorld = WorldMatrix::Of(*above);
        Measure(parent, &aboveWorld, 0, world);
    } else {
        Measure(parent, nullptr, 0, world);
    }
    pose.worldVersion = version;
    pose.origin = world.origin;
    return world;
}

void PhysicsWorld::Place(Collider& c, const WorldMatrix& world, unsigned serial) {
    // Measured already in this flush, under another moved transform: poses do not change during
    // a flush, so that shape is current.
    auto& p = c.proxy;
    unsigned& stamp = slots[p.slot].flushStamp;
    if (stamp == flushStamp) return;
    stamp = flushStamp;
    if (p.partsSerial != serial) {
        p.parts = c.PartsIn(world);
        p.partsSerial = serial;
    }
    Reshape(c, ColliderShape::At(p.parts, world.origin));
}

void PhysicsWorld::RefreshSubtree(Transform& root) {
    // The world pose goes down the walk with it, parent times local, as WorldMatrix::Of builds it;
    // branches without colliders are left out.
    auto& link = root.physics();
    if (link.subtreeColliders == 0) return;
    WorldMatrix rootWorld;
    Transform* parent = root.parent();
    if (!parent) {
        Measure(root, nullptr, 0, rootWorld);
    } else {
        const WorldMatrix parentWorld = MeasureParent(*parent);
        Measure(root, &parentWorld, parent->physics().pose.serial, rootWorld);
    }
    const unsigned rootSerial = link.pose.serial;
    if (PlaceGroup(root, rootWorld.origin, rootSerial)) return;
    for (Collider* c = link.firstCollider; c; c = c->proxy.nextOnObject) Place(*c, rootWorld, rootSerial);
    if (link.subtreeColliders != link.ownColliders) {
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
    // What moves again in the same layout and axes gets a group; what moved once may never move
    // again, and what turns every time would never use one.
    if (link.layoutAtLastMove == link.colliderLayout && link.serialAtLastMove == rootSerial) {
        BuildGroup(root, rootSerial);
    } else {
        link.layoutAtLastMove = link.colliderLayout;
        link.serialAtLastMove = rootSerial;
    }
}

[[gnu::always_inline]] inline void PhysicsWorld::PlaceMembers(const Group& g, const Vector3* at, Vector3 origin) {
    const GroupMember* m = memberPool.items.data() + g.members.at;
    for (const GroupMember* end = m + g.members.count; m != end; ++m) {
        unsigned& stamp = slots[m->slot].flushStamp;
        if (stamp == flushStamp) continue;
        stamp = flushStamp;
        const Vector3 node = at ? at[m->node] : origin;
        if (!m->parts.sphere) {
            // A box by its corners alone, as ColliderShape::At builds it.
            const Vector3 c = m->parts.offset + node;
            if (SlideBox(m->slot, c - m->parts.extent, c + m->parts.extent, m->layer, m->trigger, m->object)) continue;
        }
        ReshapeAcross(m->slot, ColliderShape::At(m->parts, node), m->layer, m->trigger, m->object);
    }
}

inline const PhysicsWorld::Group* PhysicsWorld::HeldGroup(const Transform& root, unsigned serial) const {
    const auto& link = root.physics();
    if (link.group == 0 || link.groupOwner != this) return nullptr;
    const Group& g = groups[link.group];
    if (g.layout != link.colliderLayout || g.serial != serial) return nullptr;
    return &g;
}

inline bool PhysicsWorld::SlideRoot(Transform& root) {
    // What Measure and PlaceGroup do for a root whose axes are cached and whose colliders all sit on
    // it, without the walk's matrices: its origin is its local position. Its axes were built as a
    // root's, with no new parent since (a new parent bumps the axes version).
    auto& cache = root.physics().pose;
    if (cache.axesVersion != root.axesVersion || cache.parentSerial != Pose::RootBuilt) return false;
    const Group* g = HeldGroup(root, cache.serial);
    if (!g || g->nodes.count != 1) return false;
    const Vector3 origin = cache.offset = root.localPosition();
    cache.positionVersion = root.positionVersion;
    // By value: read back through memory just after its parts were stored, it would wait for them.
    PlaceMembers(*g, nullptr, origin);
    return true;
}

bool PhysicsWorld::PlaceGroup(Transform& root, Vector3 origin, unsigned serial) {
    const Group* held = HeldGroup(root, serial);
    if (!held) return false;
    const Group& g = *held;
    // Each node's origin is its offset plus its parent's, as Measure adds them.
    const GroupNode* nodes = nodePool.items.data() + g.nodes.at;
    origins[0] = origin;
    for (std::uint32_t i = 1; i < g.nodes.count; ++i) origins[i] = nodes[i].offset + origins[nodes[i].parent];
    PlaceMembers(g, origins.data(), origin);
    return true;
}

template <class T>
void PhysicsWorld::Store(Pool<T>& pool, Range Group::*range, Group& g, const std::vector<T>& from) {
    Range& r = g.*range;
    const auto n = static_cast<std::uint32_t>(from.size());
    if (n > r.room) {
        // The old range is left behind; the pool is packed before it would grow, or once half of it
        // is left behind, so it holds no more than the live groups need.
        pool.unused += r.room;
        r.room = 0;
        if (pool.unused > 0 && (pool.items.size() + n > pool.items.capacity() || pool.unused > pool.items.size() / 2))
            Pack(pool, range);
        r.at = static_cast<std::uint32_t>(pool.items.size());
        r.room = n;
        pool.items.resize(pool.items.size() + n);
    }
    r.count = n;
    std::copy(from.begin(), from.end(), pool.items.begin() + r.at);
}

template <class T>
void PhysicsWorld::Pack(Pool<T>& pool, Range Group::*range) {
    packOrder.clear();
    for (std::uint32_t i = 1; i < groups.size(); ++i)
        if ((groups[i].*range).room > 0) packOrder.push_back(i);
    std::sort(packOrder.begin(), packOrder.end(),
              [&](std::uint32_t a, std::uint32_t b) { return (groups[a].*range).at < (groups[b].*range).at; });
    std::uint32_t to = 0;
    for (std::uint32_t i : packOrder) {
        Range& r = groups[i].*range;
        // Ranges only move down, in order, so none overwrites one not yet moved.
        std::copy(pool.items.begin() + r.at, pool.items.begin() + r.at + r.count, pool.items.begin() + to);
        r.at = to;
        r.room = r.count;
        to += r.count;
    }
    pool.items.resize(to);
    pool.unused = 0;
}

void PhysicsWorld::BuildGroup(Transform& root, unsigned serial) {
    auto& link = root.physics();
    if (link.group == 0 || link.groupOwner != this) {
        if (freeGroups.empty()) {
            freeGroups.push_back(static_cast<std::uint32_t>(groups.size()));
            groups.emplace_back();
        }
        link.group = freeGroups.back();
        freeGroups.pop_back();
        link.groupOwner = this;
        groups[link.group].owner = &root;
    }
    newNodes.clear();
    newMembers.clear();
    // Every transform below that holds colliders was measured in this flush, so its cached offset
    // and axes are current; so are the parts of its colliders where their serial says so.
    groupWalk.clear();
    groupWalk.emplace_back(&root, 0);
    newNodes.push_back({Vector3::Zero(), 0});
    while (!groupWalk.empty()) {
        const auto [t, node] = groupWalk.back();
        groupWalk.pop_back();
        const auto& pose = t->physics().pose;
        for (Collider* c = t->physics().firstCollider; c; c = c->proxy.nextOnObject) {
            auto& p = c->proxy;
            if (p.partsSerial != pose.serial) {
                p.parts = c->PartsIn(WorldMatrix{pose.axisX, pose.axisY, pose.axisZ, Vector3::Zero()});
                p.partsSerial = pose.serial;
            }
            const SlotState& s = slots[p.slot];
            newMembers.push_back(
                {p.parts, &c->gameObject(), p.slot, node, static_cast<std::uint8_t>(s.layer), s.trigger});
        }
        for (Transform* child : t->Children())
            if (child->physics().subtreeColliders > 0) {
                groupWalk.emplace_back(child, static_cast<std::uint32_t>(newNodes.size()));
                newNodes.push_back({child->physics().pose.offset, node});
            }
    }
    Group& g = groups[link.group];
    g.layout = link.colliderLayout;
    g.serial = serial;
    Store(nodePool, &Group::nodes, g, newNodes);
    Store(memberPool, &Group::members, g, newMembers);
    if (origins.size() < newNodes.size()) origins.resize(newNodes.size());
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
