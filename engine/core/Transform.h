#pragma once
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
    // A change still queued with the sink is taken back, so no queue outlives what it points at.
    ~Transform() override {
        if (physicsLink.changeQueued && forgetSink) forgetSink(*this);
    }

    GameObject& gameObject() const { return *owner; }

    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 p) {
        localPos = p;
        ++positionVersion;
        Changed();
    }
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion q) {
        localRot = q.Normalized();
        ++axesVersion;
        Changed();
    }
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 s) {
        localScl = s;
        ++axesVersion;
        Changed();
    }
    Vector3 localEulerAngles() const { return localRot.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        localRot = Quaternion::Euler(e);
        ++axesVersion;
        Changed();
    }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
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
        localRot = (localRot * Quaternion::Euler(eulerDeg)).Normalized();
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
    // (added, removed, reparented, reshaped, or moved relative to this transform); and the world pose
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
        struct Pose {
            Vector3 axisX, axisY, axisZ, offset;
            unsigned axesVersion = ~0u, positionVersion = ~0u;
            unsigned serial = 0;  // changes whenever the cached axes do; never 0 once measured
            // The parent's serial it was built from; 0: not from the parent's cache; RootBuilt: as a root.
            unsigned parentSerial = 0;
            static constexpr unsigned RootBuilt = ~0u;
        } pose;
    };
    PhysicsLink& physics() { return physicsLink; }
    const PhysicsLink& physics() const { return physicsLink; }
    // Bumped by every change of the local rotation or scale, and of the local position (both by a
    // new parent): the world poses cached below hold while these stay as they were. The object's
    // layer has its own, so a cache of it holds while that does.
    unsigned axesVersion = 0, positionVersion = 0, layerVersion = 0;
    // The object's layer changed (its only writer calls this).
    void LayerChanged() {
        ++layerVersion;
        Changed();
    }
    void ColliderLayoutChanged() {
        for (Transform* a = this; a; a = a->parentPtr) ++a->physicsLink.colliderLayout;
    }
    void Changed() {
        if (!physicsLink.changeQueued && physicsLink.subtreeColliders && changeSink) changeSink(*this);
    }

private:
    static inline ChangeSink changeSink = nullptr;
    static inline ChangeSink forgetSink = nullptr;
    PhysicsLink physicsLink;
    friend class GameObject;
    friend class Runtime;
    void RemoveChild(Transform* child);

    GameObject* owner;
    Transform* parentPtr = nullptr;
    std::vector<Transform*> children;
    Vector3 localPos;
    Quaternion localRot;
    Vector3 localScl = Vector3::One();
};

}  // namespace engine
