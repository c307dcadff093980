#pragma once
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Collider;

// Position, rotation and scale of an object in its parent's space. Shares its object's lifetime.
class Transform : public Object {
public:
    explicit Transform(GameObject& owner);
    // A change still queued with the sink is taken back, and what the sink's receiver keeps for it is
    // let go, so nothing outlives what it points at.
    ~Transform() override {
        if ((physicsLink.changeQueued || physicsLink.group) && forgetSink) forgetSink(*this);
    }

    GameObject& gameObject() const { return *owner; }

    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 p) {
        Touch(Moved(localPos, p));
        localPos = p;
        ++positionVersion;
        Changed();
    }
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion q) {
        SetAxes(localRot, q.Normalized());
        ++axesVersion;
        Changed();
    }
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 s) {
        SetAxes(localScl, s);
        ++axesVersion;
        Changed();
    }
    Vector3 localEulerAngles() const { return localRot.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        SetAxes(localRot, Quaternion::Euler(e));
        ++axesVersion;
        Changed();
    }

    // World poses are kept from one read to the next while nothing on the way to the root changed,
    // and each is computed as it always was, so a kept pose is the very numbers a fresh one gives.
    Vector3 position() const {
        if (!parentPtr) return localPos;
        if (unread & PoseKind || positionAt != worldVersions[0]) return MeasurePosition();
        return worldPosition;
    }
    void SetPosition(Vector3 p);
    Quaternion rotation() const {
        if (!parentPtr) return localRot;
        if (unread & AxesKind || rotationAt != worldVersions[2]) return MeasureRotation();
        return worldRotation;
    }
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDeg) {
        SetAxes(localRot, (localRot * Quaternion::Euler(eulerDeg)).Normalized());
        ++axesVersion;
        Changed();
    }
    void LookAt(Vector3 worldPoint);

    Transform* parent() const { return parentPtr; }
    Transform* root();
    // Reparents; with worldPositionStays the world pose is kept, else the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;  // nullptr and an error log when out of range
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* other) const;
    Transform* Find(const std::string& childName) const;
    const std::vector<Transform*>& Children() const { return children; }
    void DetachChildren();

    // Caches of world poses (the physics broad phase) follow moves through one sink: it is called
    // when the pose, parent or object layer of a transform with colliders on or below it changes
    // while `changeQueued` is false, and the receiver sets and later clears that flag, so a batch of
    // changes costs one call. What holds no collider moves for free. A transform that goes while
    // its change is queued calls `forget` first.
    using ChangeSink = void (*)(Transform&);
    static void SetChangeSink(ChangeSink sink, ChangeSink forget) {
        changeSink = sink;
        forgetSink = forget;
    }
    // What the physics world keeps on a transform, behind one link: whether a change is queued with
    // the sink (set and cleared by its receiver, with where and in whose queue), the colliders registered on this object (linked
    // through the physics world) and their count on it and everything below it, so a refresh of a
    // moved subtree skips what holds none; a counter bumped whenever the colliders below change
    // (added, removed, reparented, reshaped, turned to another layer, or moved relative to this
    // transform: bumped when the move is queued, before any refresh reads it); and the world pose
    // it last measured this transform with: its axes, and the parent's axes applied to the local
    // position (the world origin less the parent's), reused while the local versions and the
    // parent's cached axes (its serial) are as they were, which gives the very numbers measuring
    // afresh would.
    struct PhysicsLink {
        bool changeQueued = false;
        std::size_t queueIndex = 0;
        void* queueOwner = nullptr;
        unsigned ownColliders = 0;
        Collider* firstCollider = nullptr;
        unsigned subtreeColliders = 0;
        unsigned colliderLayout = 0;
        // The receiver's record of the colliders below as laid out under this transform (0: none),
        // whose it is, and the layout and axes seen at the last move: what moves twice in one layout
        // and axes gets one.
        std::uint32_t group = 0;
        void* groupOwner = nullptr;
        unsigned layoutAtLastMove = ~0u, serialAtLastMove = 0;
        struct Pose {
            Vector3 axisX, axisY, axisZ, offset;
            unsigned axesVersion = ~0u, positionVersion = ~0u;
            unsigned serial = 0;  // changes whenever the cached axes do; never 0 once measured
            // The parent's serial it was built from; 0: not from the parent's cache; RootBuilt: as a root.
            unsigned parentSerial = 0;
            static constexpr unsigned RootBuilt = ~0u;
            // Its world origin as measured afresh for its children, at this world pose version
            // (0: none).
            unsigned worldVersion = 0;
            Vector3 origin;
        } pose;
    };
    // Counters that tell a reader whether the world pose may have changed since it last looked,
    // without walking to the root: a change of a local pose bumps the counter of its transform and of
    // everything below it that was read since (what was not read is bumped already). Setting a local
    // pose to the very value it has (bit for bit) changes nothing. `WorldPoseVersion`: any change on
    // the way to the root; `WorldAxesVersion`: a turn, a scale or a new parent there (the world
    // rotation and scale follow these alone); `WorldCrossVersion`: any change there but a move of a
    // link along its parent's z (a platform drifting down its lane).
    unsigned WorldPoseVersion() const { return Settled(PoseKind, worldVersions[0]); }
    unsigned WorldCrossVersion() const { return Settled(CrossKind, worldVersions[1]); }
    unsigned WorldAxesVersion() const { return Settled(AxesKind, worldVersions[2]); }

    PhysicsLink& physics() { return physicsLink; }
    const PhysicsLink& physics() const { return physicsLink; }
    // Bumped by every change of the local rotation or scale, and of the local position (both by a
    // new parent): the world poses cached below hold while these stay as they were. The object's
    // layer has its own, so a cache of it holds while that does.
    unsigned axesVersion = 0, positionVersion = 0, layerVersion = 0;
    // The object's layer changed (its only writer calls this). The colliders' layout records their
    // layers, so it changed too.
    void LayerChanged() {
        ++layerVersion;
        ColliderLayoutChanged();
        Changed();
    }
    void ColliderLayoutChanged() {
        for (Transform* a = this; a; a = a->parentPtr) ++a->physicsLink.colliderLayout;
    }
    void Changed() {
        if (!physicsLink.changeQueued && physicsLink.subtreeColliders && changeSink) changeSink(*this);
    }

private:
    enum : unsigned char { PoseKind = 1, CrossKind = 2, AxesKind = 4, AllKinds = 7 };
    // The kinds a local move from `from` to `to` changes.
    static unsigned char Moved(Vector3 from, Vector3 to) {
        if (!Same(from.x, to.x) || !Same(from.y, to.y)) return AllKinds & ~AxesKind;
        return Same(from.z, to.z) ? 0 : PoseKind;
    }
    static bool Same(float a, float b) { return std::bit_cast<unsigned>(a) == std::bit_cast<unsigned>(b); }
    static bool Same(Vector3 a, Vector3 b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
    static bool Same(Quaternion a, Quaternion b) {
        return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
    }
    template <class T>
    void SetAxes(T& field, T value) {
        if (!Same(field, value)) Touch(AllKinds);
        field = value;
    }
    // Marks the kinds changed here and below; a transform already marked has everything below it
    // marked too, so the walk ends there.
    void Touch(unsigned char kinds) {
        if (kinds & ~unread) TouchBelow(kinds);
    }
    void TouchBelow(unsigned char kinds);
    // A read clears the marks of the kind on its way up, so the next change comes down to it again.
    unsigned Settled(unsigned char kind, unsigned version) const {
        if (unread & kind) Settle(kind);
        return version;
    }
    void Settle(unsigned char kind) const;
    // The kept world pose measured again after a change on the way to the root.
    Vector3 MeasurePosition() const;
    Quaternion MeasureRotation() const;

    static inline ChangeSink changeSink = nullptr;
    static inline ChangeSink forgetSink = nullptr;
    PhysicsLink physicsLink;
    friend class GameObject;
    friend class Runtime;
    void RemoveChild(Transform* child);

    GameObject* owner;
    // What the per-frame reads and moves touch stands together: the parent, the kinds changed
    // since the last read here (all, until the first), the counters of the kinds, the local pose.
    Transform* parentPtr = nullptr;
    mutable unsigned char unread = AllKinds;
    unsigned worldVersions[3] = {1, 1, 1};
    Vector3 localPos;
    Quaternion localRot;
    Vector3 localScl = Vector3::One();
    std::vector<Transform*> children;
    // The world poses kept, with the counter each was computed at.
    mutable unsigned positionAt = 0, rotationAt = 0, scaleAt = 0;
    mutable Vector3 worldPosition, worldScale;
    mutable Quaternion worldRotation;
};

}  // namespace engine
