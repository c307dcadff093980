#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
// The world the sink last found for the current runtime: every moving object asks.
const Runtime* sinkRuntime = nullptr;
PhysicsWorld* sinkWorld = nullptr;

// How far a group may slide between checks with nothing in its way: `GroupAhead` the way it is
// going along an axis, `GroupAside` any other way. Its check looks twice as far each way, so
// anything it does not see stays out of reach while both it and whatever comes towards it keep to
// their own limits.
constexpr float GroupAhead = 2.5f;
constexpr float GroupAside = 0.5f;
constexpr unsigned QuietSteps = 8;
// A face within one step's slide now and then is the way things pass; only check after check of it
// means the group is packed.
constexpr unsigned TightChecksBeforeQuiet = 4;

bool SameAxes(const WorldMatrix& a, const WorldMatrix& b) {
    return a.axisX == b.axisX && a.axisY == b.axisY && a.axisZ == b.axisZ;
}

ColliderShape Shifted(ColliderShape s, Vector3 by) {
    s.min = s.min + by;
    s.max = s.max + by;
    s.center = s.center + by;
    return s;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    meets.fill(0xFFFFFFFFu);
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
    for (Transform* a = &t; a; a = a->parent()) {
        a->subtreeColliders = static_cast<unsigned>(static_cast<int>(a->subtreeColliders) + delta);
        ++a->colliderLayout;
    }
}

void PhysicsWorld::Refresh(Collider& c) {
    if (!c.proxy.registered) return;
    c.transform().ColliderLayoutChanged();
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
    WorldMatrix rootWorld;
    Transform* parent = root.parent();
    if (!parent) {
        rootWorld = WorldMatrix::Local(root);
    } else {
        if (parent != cachedParent) {
            cachedParent = parent;
            cachedParentWorld = WorldMatrix::Of(*parent);
        }
        rootWorld = cachedParentWorld * WorldMatrix::Local(root);
        // It moved against whatever holds it.
        parent->ColliderLayoutChanged();
    }
    if (PhysicsGroup* g = root.physicsGroup; g && Slide(root, *g, rootWorld)) return;
    walk.clear();
    walked.clear();
    building.clear();
    buildingPath.clear();
    // The colliders below the root ride with it unless something under the root moved on its own.
    bool rigid = true;
    walk.push_back({&root, rootWorld});
    while (!walk.empty()) {
        const Pending at = walk.back();
        walk.pop_back();
        Transform* t = at.transform;
        if (t != &root) {
            if (t->changeQueued) rigid = false;
            buildingPath.push_back(t);
        }
        if (t->ownColliders > 0) {
            for (auto& comp : t->gameObject().Components()) {
                if (!comp->Engine().collider) continue;
                auto* c = static_cast<Collider*>(comp.get());
                if (!c->proxy.registered) continue;
                if (c->proxy.flushStamp == flushStamp) {
                    // Refreshed already in this flush, below a part of the subtree that moved on its own.
                    rigid = false;
                    continue;
                }
                c->proxy.flushStamp = flushStamp;
                c->proxy.shape = c->ShapeIn(at.world);
                grid.Update(*c);
                building.push_back({c, Shifted(c->proxy.shape, Vector3::Zero() - rootWorld.origin),
                                    c->gameObject().layer()});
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
    if (rigid) {
        Build(root, rootWorld);
    } else if (PhysicsGroup* g = root.physicsGroup; g && g->owner == this) {
        g->built = false;
        g->budget = false;
    }
}

bool PhysicsWorld::Valid(const PhysicsGroup& g) const {
    const Transform* root = g.root.Get();
    return g.owner == this && g.built && root && root->physicsGroup == &g && g.layout == root->colliderLayout &&
           g.layerEpoch == layerEpoch;
}

void PhysicsWorld::Claim(Collider& c, PhysicsGroup& g) {
    auto& p = c.proxy;
    if (p.rigid == &g && p.rigidSerial == g.serial) return;
    // Moved last by another group: that group's record of it no longer holds.
    if (PhysicsGroup* before = GroupOf(c)) before->budget = false;
    p.rigid = &g;
    p.rigidSerial = g.serial;
}

bool PhysicsWorld::Slide(Transform& root, PhysicsGroup& g, const WorldMatrix& world) {
    if (g.root.Raw() != &root || !Valid(g) || !SameAxes(world, g.world)) return false;
    for (const Transform* t : g.path)
        if (t->changeQueued) return false;
    for (const auto& m : g.members)
        if (m.collider->proxy.flushStamp == flushStamp || m.collider->gameObject().layer() != m.layer) return false;
    const Vector3 delta = world.origin - g.world.origin;
    g.world = world;
    for (const auto& m : g.members) {
        auto& p = m.collider->proxy;
        p.flushStamp = flushStamp;
        p.shape = Shifted(m.offset, world.origin);
        grid.Update(*m.collider);
        Claim(*m.collider, g);
    }
    if (delta == Vector3::Zero()) return true;
    // A group that stood still for a step was taken for still by those around it: it checks again.
    if (g.movedAtStep + 1 < stepCount) g.budget = false;
    g.movedAtStep = stepCount;
    g.lastDelta = delta;
    if (g.budget) {
        bool holds = true;
        for (int k = 0; k < 3; ++k) {
            float& t = g.travel[2 * k + (delta[k] < 0 ? 1 : 0)];
            t += std::fabs(delta[k]);
            holds = holds && g.travel[2 * k] < g.margin[2 * k] && g.travel[2 * k + 1] < g.margin[2 * k + 1];
        }
        if (holds) return true;
        g.budget = false;
    }
    MarkGroup(g);
    return true;
}

void PhysicsWorld::MarkGroup(PhysicsGroup& g) {
    const Transform* root = g.root.Get();
    for (const auto& m : g.members) MarkForStep(*m.collider, root);
    if (!g.settling && stepCount >= g.quietUntil) {
        g.settling = true;
        settling.push_back(&g);
    }
}

void PhysicsWorld::Build(Transform& root, const WorldMatrix& world) {
    for (const auto& m : building)
        if (!m.collider->proxy.shape.valid) return;
    PhysicsGroup* g = root.physicsGroup;
    Vector3 lastDelta;
    if (g && g->owner == this && g->root.Raw() == &root) {
        if (g->built) lastDelta = world.origin - g->world.origin;
    } else {
        if (freeGroups.empty()) {
            if (groups.size() >= 2 * liveGroupsAtSweep + 64) Recycle();
        }
        if (freeGroups.empty()) {
            groups.push_back(std::make_unique<PhysicsGroup>());
            g = groups.back().get();
        } else {
            g = freeGroups.back();
            freeGroups.pop_back();
        }
        g->owner = this;
        g->root = Ref<Transform>(&root);
        root.physicsGroup = g;
    }
    g->built = true;
    g->budget = false;
    g->layout = root.colliderLayout;
    g->layerEpoch = layerEpoch;
    g->world = world;
    g->lastDelta = lastDelta;
    g->members.assign(building.begin(), building.end());
    g->path.assign(buildingPath.begin(), buildingPath.end());
    for (const auto& m : g->members) Claim(*m.collider, *g);
    if (!g->settling) {
        g->settling = true;
        settling.push_back(g);
    }
}

void PhysicsWorld::Recycle() {
    // Records of roots that are gone go back to be used again; a serial tells their old members.
    if (!settling.empty()) return;
    std::size_t live = 0;
    for (auto& g : groups) {
        if (g->root.Get()) {
            ++live;
            continue;
        }
        if (g->owner == nullptr) continue;  // already free
        g->owner = nullptr;
        g->root.Reset();
        g->built = false;
        g->budget = false;
        g->members.clear();
        g->path.clear();
        ++g->serial;
        freeGroups.push_back(g.get());
    }
    liveGroupsAtSweep = live;
}

PhysicsGroup* PhysicsWorld::GroupOf(const Collider& c) const {
    PhysicsGroup* g = c.proxy.rigid;
    return g && g->serial == c.proxy.rigidSerial && g->owner == this ? g : nullptr;
}

PhysicsGroup* PhysicsWorld::Sliding(const Collider& c, const PhysicsGroup* except) const {
    PhysicsGroup* g = GroupOf(c);
    return g && g != except && (g->budget || g->settling) && g->movedAtStep + 1 >= stepCount ? g : nullptr;
}

Vector3 PhysicsWorld::Speed(const PhysicsGroup& g) const {
    return g.movedAtStep + 1 >= stepCount ? g.lastDelta : Vector3::Zero();
}

void PhysicsWorld::Constrain(const ColliderShape& a, const ColliderShape& b, Vector3 speedA, PhysicsGroup* other,
                             std::array<float, 6>& margin) const {
    // Per axis and way: how far `a` may slide against `b` before their boxes' relation on that axis
    // turns. Boxes apart on some axis stay apart while that one holds; boxes that overlap stay so
    // while every axis holds both ways. What `b` slides counts against the other way.
    float ahead[3], behind[3];  // room to slide forwards and backwards before the relation turns
    int apartWay[3];            // 0: b lies ahead, 1: b lies behind, -1: they overlap on this axis
    bool anyApart = false;
    for (int k = 0; k < 3; ++k) {
        const float lo = b.min[k] - a.max[k], hi = a.min[k] - b.max[k];
        // Shapes are recomputed from offsets each move: leave room for rounding.
        const float slack = 1e-5f * (1 + std::max(std::max(std::fabs(a.min[k]), std::fabs(a.max[k])),
                                                 std::max(std::fabs(b.min[k]), std::fabs(b.max[k]))));
        if (lo >= 0) {
            apartWay[k] = 0;
            ahead[k] = std::max(lo - slack, 0.0f);
            behind[k] = Mathf::Infinity;
        } else if (hi >= 0) {
            apartWay[k] = 1;
            ahead[k] = Mathf::Infinity;
            behind[k] = std::max(hi - slack, 0.0f);
        } else {
            apartWay[k] = -1;
            ahead[k] = std::max(-hi - slack, 0.0f);
            behind[k] = std::max(-lo - slack, 0.0f);
        }
        anyApart = anyApart || apartWay[k] >= 0;
    }
    const Vector3 speedB = other ? Speed(*other) : Vector3::Zero();
    auto cap = [&](int slot, float g) {
        if (!other) {
            margin[slot] = std::min(margin[slot], g);
            return;
        }
        // The other closes the same room sliding the opposite way. The room is shared as they
        // close it: one that slides away from the other needs little of it.
        const int k = slot / 2;
        const bool ahead = (slot & 1) == 0;
        const float closesA = std::max(ahead ? speedA[k] : -speedA[k], 0.0f);
        const float closesB = std::max(ahead ? -speedB[k] : speedB[k], 0.0f);
        const float part = std::clamp((closesA + 1e-6f) / (closesA + closesB + 2e-6f), 0.05f, 0.95f);
        margin[slot] = std::min(margin[slot], g * part);
        const int opposite = slot ^ 1;
        other->margin[opposite] = std::min(other->margin[opposite], other->travel[opposite] + g * (1 - part));
    };
    if (!anyApart) {
        if (a.sphere || b.sphere) {
            // Inside the boxes a sphere meets or parts at a distance, which no slide shorter than
            // it can close or open.
            float room;
            if (a.sphere && b.sphere) {
                room = std::fabs((a.center - b.center).Magnitude() - (a.radius + b.radius));
            } else {
                const ColliderShape& ball = a.sphere ? a : b;
                const ColliderShape& box = a.sphere ? b : a;
                const Vector3 nearest = ColliderShape::Box(box.min, box.max).ClosestPoint(ball.center);
                room = std::fabs((ball.center - nearest).Magnitude() - ball.radius);
            }
            room -= 1e-5f * (1 + std::max(a.max.Magnitude(), b.max.Magnitude()));
            if (room < 0) room = 0;
            // Most of it along the one axis they slide against each other on, if there is one
            // (0.98 and 0.1 twice make 0.99 of it at most); else a third of it every way.
            const Vector3 rel = speedA - speedB;
            int along = -1, moving = 0;
            for (int k = 0; k < 3; ++k)
                if (rel[k] != 0) {
                    along = k;
                    ++moving;
                }
            for (int slot = 0; slot < 6; ++slot)
                cap(slot, moving == 1 ? room * (slot / 2 == along ? 0.98f : 0.1f) : room * 0.577f);
            return;
        }
        for (int k = 0; k < 3; ++k) {
            cap(2 * k, ahead[k]);
            cap(2 * k + 1, behind[k]);
        }
        return;
    }
    // The axis they are apart on that their motion closes most slowly.
    int best = -1;
    float bestTime = -1, bestRoom = 0;
    for (int k = 0; k < 3; ++k) {
        if (apartWay[k] < 0) continue;
        const float room = apartWay[k] == 0 ? ahead[k] : behind[k];
        const float closing = apartWay[k] == 0 ? speedA[k] - speedB[k] : speedB[k] - speedA[k];
        const float time = closing > 0 ? room / closing : Mathf::Infinity;
        if (best < 0 || time > bestTime || (time == bestTime && room > bestRoom)) {
            best = k;
            bestTime = time;
            bestRoom = room;
        }
    }
    cap(2 * best + apartWay[best], bestRoom);
}

bool PhysicsWorld::Settle(PhysicsGroup& g) {
    g.budget = false;
    if (!Valid(g) || g.members.empty()) return false;
    Vector3 mn = g.members.front().collider->proxy.shape.min, mx = g.members.front().collider->proxy.shape.max;
    for (const auto& m : g.members) {
        const ColliderShape& s = m.collider->proxy.shape;
        if (!s.valid) return false;
        mn = Vector3{std::min(mn.x, s.min.x), std::min(mn.y, s.min.y), std::min(mn.z, s.min.z)};
        mx = Vector3{std::max(mx.x, s.max.x), std::max(mx.y, s.max.y), std::max(mx.z, s.max.z)};
    }
    const Vector3 speed = Speed(g);
    // Its limits each way on the ground, and how far it looks each way.
    std::array<float, 6> margin{GroupAside, GroupAside, Mathf::Infinity, Mathf::Infinity, GroupAside, GroupAside};
    for (int k : {0, 2}) {
        if (speed[k] > 0) margin[2 * k] = GroupAhead;
        if (speed[k] < 0) margin[2 * k + 1] = GroupAhead;
    }
    const Vector3 below{2 * margin[1], 0, 2 * margin[5]}, above{2 * margin[0], 0, 2 * margin[4]};
    // Everything within its sight, once each.
    nearby.clear();
    const unsigned long long seen = ++seenStamp;
    grid.ForEachInBox(mn - below, mx + above, [&](const GridEntry& d) {
        auto& p = d.collider->proxy;
        if (p.seenStamp == seen) return;
        p.seenStamp = seen;
        if (GroupOf(*d.collider) != &g) nearby.push_back(&d);
    });
    // Room for less than the next step is no room: the group checks again then anyway, and
    // measuring the rest of it buys nothing.
    auto tightNow = [&] {
        for (int k = 0; k < 3; ++k)
            if (speed[k] != 0 && margin[2 * k + (speed[k] < 0 ? 1 : 0)] <= std::fabs(speed[k])) return true;
        return false;
    };
    bool tight = false;
    for (const auto& m : g.members) {
        Collider* r = m.collider;
        const ColliderShape& s = r->proxy.shape;
        const GridEntry self{&s, r, &r->gameObject(), r->gameObject().layer(), r->isTrigger()};
        for (const GridEntry* d : nearby) {
            const ColliderShape& o = *d->shape;
            // Out of this collider's reach on the ground: no slide within the margins closes it.
            if (o.min.x > s.max.x + above.x || o.max.x < s.min.x - below.x || o.min.z > s.max.z + above.z ||
                o.max.z < s.min.z - below.z)
                continue;
            PhysicsGroup* other = Sliding(*d->collider, &g);
            if (tight) {
                // Only what slides near it still needs holding back: it may stop where it is now.
                if (other && MayMeet(self, *d)) HoldBack(*other, o, s);
                continue;
            }
            if (!MayMeet(self, *d)) continue;
            Constrain(s, o, speed, other, margin);
            tight = tightNow();
        }
    }
    g.margin = margin;
    g.travel.fill(0);
    g.budget = !tight;
    g.tightChecks = tight ? g.tightChecks + 1 : 0;
    if (!tight) g.quietRuns = 0;
    if (g.tightChecks >= TightChecksBeforeQuiet) {
        g.tightChecks = 0;
        g.quietUntil = stepCount + (QuietSteps << std::min(g.quietRuns, 3u));
        ++g.quietRuns;
    }
    return true;
}

void PhysicsWorld::CapAround(Collider& c) {
    // A collider that paired on its own this step may stop where it is: groups sliding near it
    // must not slide past it unchecked.
    const ColliderShape& s = c.proxy.shape;
    if (!s.valid) return;
    const GridEntry self{&s, &c, &c.gameObject(), c.gameObject().layer(), c.isTrigger()};
    const PhysicsGroup* own = GroupOf(c);
    const Vector3 reach{GroupAhead, 0, GroupAhead};
    grid.ForEachInBox(s.min - reach, s.max + reach, [&](const GridEntry& d) {
        PhysicsGroup* g = GroupOf(*d.collider);
        if (g && g != own && g->budget && MayMeet(self, d)) HoldBack(*g, *d.shape, s);
    });
}

void PhysicsWorld::HoldBack(PhysicsGroup& g, const ColliderShape& member, const ColliderShape& still) const {
    // What is left of its room must not carry its member past something standing where it is.
    std::array<float, 6> left;
    for (int slot = 0; slot < 6; ++slot) left[slot] = g.margin[slot] - g.travel[slot];
    Constrain(member, still, Speed(g), nullptr, left);
    for (int slot = 0; slot < 6; ++slot) g.margin[slot] = g.travel[slot] + left[slot];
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
        if (d.shape->max.x < mn.x || d.shape->min.x > mx.x || d.shape->max.y < mn.y || d.shape->min.y > mx.y ||
            d.shape->max.z < mn.z || d.shape->min.z > mx.z)
            return;
        if (outside(d.collider)) nearby.push_back(&d);
    });
    std::sort(nearby.begin(), nearby.end(), [](const GridEntry* x, const GridEntry* y) { return x->collider < y->collider; });
    nearby.erase(std::unique(nearby.begin(), nearby.end(),
                           [](const GridEntry* x, const GridEntry* y) { return x->collider == y->collider; }),
               nearby.end());
    std::size_t overlapping = 0;
    for (const Collider* r : group) {
        const GridEntry self{&r->proxy.shape, const_cast<Collider*>(r), &r->gameObject(), r->gameObject().layer(),
                             r->isTrigger()};
        for (const GridEntry* d : nearby) {
            const bool now = MayMeet(self, *d) && r->proxy.shape.Overlaps(*d->shape);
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
    if (before != LayersMeet(a, b)) {
        ++layerEpoch;
        for (Collider* c : all) MarkForStep(*c);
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

bool PhysicsWorld::MayMeet(const GridEntry& a, const GridEntry& b) const {
    if (a.object == b.object) return false;      // one body: its colliders never touch each other
    if (!a.trigger && !b.trigger) return false;  // no dynamics, so only triggers report
    return LayersMeet(a.layer, b.layer);
}

void PhysicsWorld::OnPhysicsStep() {
    ++stepCount;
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
        // Whatever moved without measuring its group's margins holds back the groups near it,
        // whether its pairs changed or not.
        if (PhysicsGroup* g = GroupOf(*c); !g || !g->settling || !Valid(*g)) loose.push_back(c);
        if (p.skipStep) continue;  // cleared below, once every collider has been seen
        p.stepDirty = false;
        want.clear();
        const GridEntry self{&p.shape, c, &c->gameObject(), c->gameObject().layer(), c->isTrigger()};
        grid.ForEachInBox(p.shape.min, p.shape.max, [&](const GridEntry& d) {
            if (d.collider != c && MayMeet(self, d) && p.shape.Overlaps(*d.shape)) want.push_back(d.collider);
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
    // Every pair is as it should be now: the groups checked this step measure how far they may
    // slide before they need checking again, and what paired on its own holds back those near it.
    for (PhysicsGroup* g : settling) {
        g->settling = false;
        Settle(*g);
    }
    settling.clear();
    if (!loose.empty() && std::any_of(groups.begin(), groups.end(), [](const auto& g) { return g->budget; }))
        for (Collider* c : loose)
            if (c->proxy.registered) CapAround(*c);
    loose.clear();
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
