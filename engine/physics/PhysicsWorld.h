#pragma once
#include <array>
#include <cstdint>
#include <utility>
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

    // The world shape of a registered collider's slot.
    const ColliderShape& ShapeOf(std::uint32_t slot) const { return slots[slot].shape; }
    // Moved subtrees that carry their colliders' layout as a group (see RefreshSubtree).
    std::size_t GroupCount() const { return groups.size() - freeGroups.size() - 1; }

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
    // The world pose of a moved transform's parent, measured into its own cache.
    WorldMatrix MeasureParent(Transform& parent);
    // The collider's shape under its transform's world pose (of cached axes `serial`).
    void Place(Collider& c, const WorldMatrix& world, unsigned serial);
    // Takes the collider's new world shape, reading its layer and trigger flag.
    void Reshape(Collider& c, const ColliderShape& shape);
    // Takes a slot's new world shape, layer and trigger flag; marks it for the step and the grid when
    // it changed anything.
    // Inline in the move's loops: the shape stays in registers.
    inline void ReshapeSlot(std::uint32_t slot, const ColliderShape& shape, int layer, bool trigger,
                            const void* object);
    // ReshapeSlot of a box that keeps its layer, trigger flag and x and y range: false, having done
    // nothing, when it is not one.
    inline bool SlideBox(std::uint32_t slot, Vector3 min, Vector3 max, int layer, bool trigger, const void* object);
    // ReshapeSlot of any other shape.
    void ReshapeAcross(std::uint32_t slot, const ColliderShape& shape, int layer, bool trigger, const void* object);
    void ReportBadShape(std::uint32_t slot);
    struct SlotState;
    // Lists the slot as one the grid has yet to follow.
    inline void MarkGridStale(SlotState& s, std::uint32_t slot);
    // Takes the slot off the list the grid has yet to follow.
    void Fresh(std::uint32_t slot);
    static void CountCollider(Collider& c, int delta);
    // A moved transform's group, when it holds for the layout and axes it has now: every collider
    // below placed from the group's offsets alone. False when there is none that holds.
    bool PlaceGroup(Transform& root, Vector3 origin, unsigned serial);
    // PlaceGroup of a moved root without a parent, of cached axes, whose colliders all sit on it;
    // false when it is not one.
    inline bool SlideRoot(Transform& root);
    struct Group;
    // The group recorded for `root`, while it holds for the layout below it and the axes of
    // `serial`; none otherwise.
    inline const Group* HeldGroup(const Transform& root, unsigned serial) const;
    // Places the group's members from their nodes' world origins: `at`, or `origin` for all of them
    // when there is none.
    inline void PlaceMembers(const Group& g, const Vector3* at, Vector3 origin);
    // Records the layout under `root` (all of it measured in this flush) as its group.
    void BuildGroup(Transform& root, unsigned serial);
    void DropGroup(Transform& t);

    std::array<std::uint32_t, 32> meets;
    BroadPhase grid;
    RowSweep sweep;
    ContactLedger ledger;
    std::vector<Collider*> all;
    // What a move reads and writes of a collider, by its slot in the sweep, so moving one never
    // reads the collider itself.
    struct SlotState {
        ColliderShape shape;  // its world shape as of the last refresh
        Vector3 lastMove;     // how far the shape last moved as a whole
        unsigned flushStamp = 0;
        int layer = 0;
        bool trigger = false;
        bool measured = false;
        bool gridStale = false;  // its shape, layer or trigger flag is newer than its grid entries
        std::uint32_t staleIndex = 0;
    };
    std::vector<SlotState> slots;
    // Something the pairs depend on changed since the last step.
    bool changed = false;
    // Transforms whose change is queued (emptied where one goes, see Transform's forget sink).
    std::vector<Transform*> moved;
    // Slots whose shape, layer or trigger flag the grid has yet to follow: queries bring it up to
    // date, the step needs none of it.
    std::vector<std::uint32_t> gridStale;
    unsigned flushStamp = 0;
    struct Pending {
        Transform* transform;
        WorldMatrix world;
    };
    std::vector<Pending> walk;
    // A moved subtree's colliders as laid out under its root: each transform below that holds
    // colliders as its offset from its parent's origin in world axes (node 0 is the root), each
    // collider as its node, shape parts and rules. It holds while the root's collider layout
    // counter and cached axes are as they were when it was recorded: every change below that could
    // alter those numbers (a local move, turn or scale, a layer, a collider added, removed, resized
    // or reparented) bumps the counter, and the root's world axes are its serial. Placing from it
    // adds the same offsets in the same order as the walk's Measure and Place, so the shapes are
    // the very numbers the walk gives.
    struct GroupNode {
        Vector3 offset;
        std::uint32_t parent;
    };
    struct GroupMember {
        ShapeParts parts;
        const void* object;
        std::uint32_t slot, node;
        std::uint8_t layer;
        bool trigger;
    };
    // Where a group's nodes and members lie in the pools, and the room each range has there.
    struct Range {
        std::uint32_t at = 0, count = 0, room = 0;
    };
    struct Group {
        Transform* owner = nullptr;
        unsigned layout = 0, serial = 0;
        Range nodes, members;
    };
    // Every group's nodes and members in two pools, in the order they were recorded (which is
    // about the order things move in), so a flush reads them front to back. A range that outgrows
    // its room moves to the end; the pools are packed again when half of them is left behind.
    template <class T>
    struct Pool {
        std::vector<T> items;
        std::size_t unused = 0;
    };
    template <class T>
    void Store(Pool<T>& pool, Range Group::*range, Group& g, const std::vector<T>& from);
    template <class T>
    void Pack(Pool<T>& pool, Range Group::*range);
    std::vector<Group> groups;  // [0] is never used
    std::vector<std::uint32_t> freeGroups;
    Pool<GroupNode> nodePool;
    Pool<GroupMember> memberPool;
    std::vector<GroupNode> newNodes;
    std::vector<GroupMember> newMembers;
    std::vector<std::uint32_t> packOrder;
    std::vector<Vector3> origins;
    std::vector<std::pair<Transform*, std::uint32_t>> groupWalk;
};

}  // namespace engine
