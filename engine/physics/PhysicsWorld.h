#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/ContactLedger.h"
#include "engine/physics/RowSweep.h"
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
// - Every physics step that follows a change (a shape, layer or trigger flag, a collider on or off,
//   the layer matrix) has every pair as the current shapes have it: a pair whose shapes overlap
//   (open boxes and spheres: touching is apart), with a trigger on one side, two different objects
//   and layers that meet, gets its enter on the step it begins, and its exit on the step it ends.
//   Nothing is judged by margins or by how far things may have moved.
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
    // The grid of queries, brought up to date with every move.
    const BroadPhase& Grid();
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

    static void TransformChanged(Transform& t);
    static void TransformGone(Transform& t);
    void RefreshSubtree(Transform& root);
    // Queues the children of `t` (of world pose `world`, cached axes `serial`) that hold colliders.
    void Descend(const Transform& t, const WorldMatrix& world, unsigned serial);
    // The world pose of `t` under its parent's (`parent`, or none at the root), from its cache
    // where the parent's came from the cache of serial `parentSerial` (0: it did not).
    static void Measure(Transform& t, const WorldMatrix* parent, unsigned parentSerial, WorldMatrix& out);
    // Measures the parent of moved transforms into `cachedParentWorld` and its own cache.
    void MeasureParent(Transform& parent);
    // The collider's shape under its transform's world pose (of cached axes `serial`).
    void Place(Collider& c, const WorldMatrix& world, unsigned serial);
    // Takes the collider's new world shape; marks it for the step and the grid when it changed anything.
    void Reshape(Collider& c, const ColliderShape& shape);
    // Takes it off the list of colliders the grid has yet to follow.
    void Fresh(Collider& c);
    static void CountCollider(Collider& c, int delta);

    std::array<std::uint32_t, 32> meets;
    BroadPhase grid;
    RowSweep sweep;
    ContactLedger ledger;
    std::vector<Collider*> all;
    // Something the pairs depend on changed since the last step.
    bool changed = false;
    // Transforms whose change is queued (emptied where one goes, see Transform's forget sink).
    std::vector<Transform*> moved;
    // Colliders whose shape, layer or trigger flag the grid has yet to follow: queries bring it up
    // to date, the step needs none of it.
    std::vector<Collider*> gridStale;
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
