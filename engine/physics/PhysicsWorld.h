#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/ContactLedger.h"
#include "engine/physics/NearPairs.h"
#include "engine/physics/WorldMatrix.h"

namespace engine {

class Collider;
class Transform;

// The colliders of one runtime: the broad phase, the layer matrix and the trigger contacts.
//
// What a caller may rely on:
// - A collider's world shape is its box or sphere under its transform's world pose, that pose
//   being the parent's world pose times the local one, from the root down. A shape with a value
//   that is not a finite number meets nothing (reported once per collider).
// - Every physics step pairs afresh each collider whose world shape, layer or trigger flag changed
//   since the step before (and every collider when the layer matrix changed): a pair whose shapes
//   overlap (open boxes and spheres: touching is apart), with a trigger on one side, two different
//   objects and layers that meet, gets its enter on the step it begins, and its exit on the step it
//   ends. Nothing is judged by margins or by how far things may have moved.
// - Switching a collider off or destroying it ends its pairs silently; switching it on inside
//   another is an enter on the next step.
// - On one step, exits come before enters, each in the order the colliders were made; the first
//   side hears the contact first.
// - Queries and steps see the transforms as they are at the call: moves are picked up through
//   the transforms' change sink.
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
    // What the world keeps: one record per registered collider, contact side, queued move and
    // collider waiting for the step. Steady while a scene comes and goes.
    std::size_t RecordCount() const;
    // The heap the world and its colliders' records hold, by the capacity of their buffers.
    std::size_t HeapBytes() const;

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool LayersMeet(int a, int b) const { return ((meets[a & 31] >> (b & 31)) & 1u) != 0; }

    // Trigger enter and exit from the current transforms.
    void OnPhysicsStep() override;
    void OnEndOfFrame() override;

private:
    // First room of the move queues and of each collider's lists: sizes a busy level reaches.
    static constexpr std::size_t InitialMoves = 512;
    static constexpr std::size_t InitialNear = 48;
    static constexpr std::size_t InitialContacts = 4;

    static void TransformChanged(Transform& t);
    void RefreshSubtree(Transform& root);
    // The world pose of `t` under its parent's (`parent`, or none at the root), from its cache
    // where the parent's came from the cache of serial `parentSerial` (0: it did not).
    static void Measure(Transform& t, const WorldMatrix* parent, unsigned parentSerial, WorldMatrix& out);
    // Takes the collider's new world shape; marks it for the step when it changed anything.
    void Reshape(Collider& c, const ColliderShape& shape);
    static void CountCollider(Collider& c, int delta);
    void MarkForStep(Collider& c);
    void UnmarkForStep(Collider& c);

    std::array<std::uint32_t, 32> meets;
    BroadPhase grid;
    NearPairs near;
    ContactLedger ledger;
    std::vector<Collider*> all;
    std::vector<Collider*> stepList;
    std::vector<Collider*> working;
    std::vector<Ref<Transform>> moved;
    std::vector<Ref<Transform>> flushing;
    unsigned flushStamp = 0;
    struct Pending {
        Transform* transform;
        WorldMatrix world;
    };
    std::vector<Pending> walk;
    // The world pose of the last moved transform's parent in this flush: moved objects of one
    // lane share it.
    const Transform* cachedParent = nullptr;
    WorldMatrix cachedParentWorld;
};

}  // namespace engine
