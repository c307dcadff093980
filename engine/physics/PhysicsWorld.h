#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/WorldMatrix.h"

namespace engine {

class Collider;
class Transform;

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
    // The world pose of the last moved transform's parent in this flush: moved objects of one
    // lane share it.
    const Transform* cachedParent = nullptr;
    WorldMatrix cachedParentWorld;
};

}  // namespace engine
