#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/WorldMatrix.h"

namespace engine {

class Collider;
class Transform;

// A moved subtree whose colliders keep their poses to its root. While the root only slides, their
// world shapes are their offsets from its origin; and their contacts cannot change until the
// subtree has slid, along some axis one way, as far as the nearest face of what around it they may
// meet that way (`margin`, against `travel` since it was last checked; x+, x-, y+, y-, z+, z-).
struct PhysicsGroup {
    struct Member {
        Collider* collider;
        ColliderShape offset;
        int layer;
    };
    const class PhysicsWorld* owner = nullptr;
    Ref<Transform> root;
    unsigned serial = 1;
    bool built = false;
    unsigned layout = 0;
    unsigned layerEpoch = 0;
    WorldMatrix world;
    std::vector<Member> members;
    // The transforms between the root and its colliders: one of them moving breaks the group.
    std::vector<Transform*> path;
    bool budget = false;
    bool settling = false;
    std::array<float, 6> margin{}, travel{};
    Vector3 lastDelta;
    unsigned long long movedAtStep = 0;
    // Packed among neighbours closer than one step's slide, check after check, measuring ahead buys
    // nothing: until this step its colliders pair on their own, as any other mover.
    unsigned long long quietUntil = 0;
    unsigned tightChecks = 0;
    unsigned quietRuns = 0;  // one after another, each longer
};

// The colliders of one runtime: the broad phase, the layer matrix and the trigger contacts.
// Moves are picked up through the transforms' change sink and applied before every query and
// physics step, so queries see transforms as they are at the call.
class PhysicsWorld : public EngineService {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Register(Collider& c);
    void Unregister(Collider& c);
    // The collider's shape or trigger flag changed.
    void Refresh(Collider& c);

    // Brings every moved collider up to date.
    void Flush();
    const BroadPhase& Grid() const { return grid; }
    std::size_t ColliderCount() const { return all.size(); }

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool LayersMeet(int a, int b) const { return ((meets[a & 31] >> (b & 31)) & 1u) != 0; }

    // Trigger enter and exit from the current transforms.
    void OnPhysicsStep() override;
    void OnEndOfFrame() override;

private:
    struct Contact {
        bool enter;
        Ref<Collider> a, b;
        unsigned genA, genB;
        unsigned long long seqA, seqB;
    };
    static void TransformChanged(Transform& t);
    void RefreshSubtree(Transform& root);
    bool Slide(Transform& root, PhysicsGroup& g, const WorldMatrix& world);
    void Build(Transform& root, const WorldMatrix& world);
    void MarkGroup(PhysicsGroup& g);
    bool Valid(const PhysicsGroup& g) const;
    PhysicsGroup* GroupOf(const Collider& c) const;
    PhysicsGroup* Sliding(const Collider& c, const PhysicsGroup* except) const;
    bool Settle(PhysicsGroup& g);
    void CapAround(Collider& c);
    void HoldBack(PhysicsGroup& g, const ColliderShape& member, const ColliderShape& still) const;
    void Claim(Collider& c, PhysicsGroup& g);
    void Constrain(const ColliderShape& a, const ColliderShape& b, Vector3 speedA, PhysicsGroup* other,
                   std::array<float, 6>& margin) const;
    void Recycle();
    Vector3 Speed(const PhysicsGroup& g) const;
    void Update(Collider& c);
    static void CountCollider(Collider& c, int delta);
    void MarkForStep(Collider& c, const Transform* group = nullptr);
    void SkipSteadyRiders(const std::vector<Collider*>& work);
    bool RidersSteady(const std::vector<Collider*>& group);
    void UnmarkForStep(Collider& c);
    bool MayMeet(const GridEntry& a, const GridEntry& b) const;
    void Deliver(Collider& self, Collider& other, bool enter);

    BroadPhase grid;
    std::vector<Collider*> all;
    std::vector<Collider*> stepList;
    std::vector<Ref<Transform>> moved;
    std::array<std::uint32_t, 32> meets;
    unsigned flushStamp = 0;
    std::vector<Collider*> want;
    struct Pending {
        Transform* transform;
        WorldMatrix world;
    };
    std::vector<Pending> walk;
    std::vector<Collider*> walked;
    std::vector<Collider*> riders;
    std::vector<const GridEntry*> nearby;
    std::vector<std::unique_ptr<PhysicsGroup>> groups;
    std::vector<PhysicsGroup*> freeGroups;
    std::size_t liveGroupsAtSweep = 0;
    std::vector<PhysicsGroup*> settling;
    std::vector<Collider*> loose;
    std::vector<PhysicsGroup::Member> building;
    std::vector<Transform*> buildingPath;
    unsigned layerEpoch = 0;
    unsigned long long stepCount = 0;
    unsigned long long seenStamp = 0;
    // The world pose of the last moved transform's parent in this flush: moved objects of one
    // lane share it.
    const Transform* cachedParent = nullptr;
    WorldMatrix cachedParentWorld;
};

}  // namespace engine
