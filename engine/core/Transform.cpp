/*
 * Maintains the transform hierarchy and converts between local and world space. Local values are
 * the source, and world values are cached with the version counter they were computed at. A change
 * marks and bumps everything below it, and a read clears marks up towards the root. Reparenting
 * also keeps the collider counts of both ancestor chains in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Transform::Transform(GameObject& o) : owner(&o) { life = o.LifeHandle(); }

void Transform::TouchBelow(unsigned char kinds) {
    // Only unmarked kinds go further. With unread 1 and kinds 7, fresh is 6: counters 1 and 2 are
    // bumped and the children receive 6.
    const unsigned char fresh = kinds & ~unread;
    if (!fresh) return;
    unread |= fresh;
    for (int k = 0; k < 3; ++k)
        if (fresh & (1u << k) && ++worldVersions[k] == 0) worldVersions[k] = 1;  // 0: never computed
    for (Transform* c : children) c->TouchBelow(fresh);
}

void Transform::Settle(unsigned char kind) const {
    // Stops at the first ancestor with a clear mark, since everything above it is clear as well. A
    // mark left on an ancestor would stop its next change from reaching this transform.
    for (const Transform* a = this; a && (a->unread & kind); a = a->parentPtr) a->unread &= ~kind;
}

// Needs a parent; position() handles roots before calling.
Vector3 Transform::MeasurePosition() const {
    const unsigned v = WorldPoseVersion();
    if (positionAt != v) {
        worldPosition = parentPtr->TransformPoint(localPos);
        positionAt = v;
    }
    return worldPosition;
}

void Transform::SetPosition(Vector3 p) {
    const Vector3 local = parentPtr ? parentPtr->InverseTransformPoint(p) : p;
    // Compares old and new values, so it must come before the assignment.
    Touch(Moved(localPos, local));
    localPos = local;
    ++positionVersion;
    Changed();
}

Quaternion Transform::MeasureRotation() const {
    const unsigned v = WorldAxesVersion();
    if (rotationAt != v) {
        worldRotation = (parentPtr->rotation() * localRot).Normalized();
        rotationAt = v;
    }
    return worldRotation;
}

void Transform::SetRotation(Quaternion q) {
    SetAxes(localRot, parentPtr ? (Quaternion::Inverse(parentPtr->rotation()) * q).Normalized() : q.Normalized());
    ++axesVersion;
    Changed();
}

Vector3 Transform::lossyScale() const {
    if (!parentPtr) return localScl;
    const unsigned v = WorldAxesVersion();
    if (scaleAt != v) {
        // Scales multiply per axis, 2 over 3 giving 6, without regard to rotation between the
        // links.
        worldScale = Vector3::Scale(parentPtr->lossyScale(), localScl);
        scaleAt = v;
    }
    return worldScale;
}

// Scales, rotates, then moves, and passes the result up the chain. Unrotated, with scale 2 and
// position x 5, local x 1 becomes 7 in the parent's space.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localRot * Vector3::Scale(localScl, local) + localPos;
    return parentPtr ? parentPtr->TransformPoint(p) : p;
}

// Undoes the ancestors first, then this link in reverse order: (7 - 5) / 2 gives 1 again. An axis
// of zero scale can't be inverted and yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parentPtr ? parentPtr->InverseTransformPoint(world) : world;
    Vector3 d = Quaternion::Inverse(localRot) * (p - localPos);
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(d.x, localScl.x), safeDiv(d.y, localScl.y), safeDiv(d.z, localScl.z)};
}

void Transform::LookAt(Vector3 worldPoint) {
    Vector3 dir = worldPoint - position();
    // Within about 1e-6 units there is no usable direction, so the rotation is kept.
    if (dir.SqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(dir));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentPtr) t = t->parentPtr;
    return t;
}

void Transform::RemoveChild(Transform* child) { std::erase(children, child); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentPtr) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("Cannot make '" + owner->name() + "' a child of itself or of its own descendant");
        return;
    }
    if (newParent && !newParent->IsAlive()) {
        // Its memory goes at the end of the frame, which would leave this child a dangling parent.
        Log::Error("Cannot make '" + owner->name() + "' a child of the destroyed object '" + newParent->owner->name() +
                   "'");
        return;
    }
    bool wasActive = owner->activeInHierarchy();
    // The world pose must be read while the old parent is still linked.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (parentPtr) parentPtr->RemoveChild(this);
    if (physicsLink.subtreeColliders && parentPtr) parentPtr->ColliderLayoutChanged();
    // The old ancestors lose this subtree's colliders before parentPtr changes; the loop further
    // down adds them to the new ones.
    for (Transform* a = parentPtr; a && physicsLink.subtreeColliders; a = a->parentPtr)
        a->physicsLink.subtreeColliders -= physicsLink.subtreeColliders;
    parentPtr = newParent;
    // Needed even if the local pose stays equal: a new parent that is already marked would
    // otherwise stop later changes before they reach this unmarked child.
    Touch(AllKinds);
    if (newParent) {
        newParent->children.push_back(this);
        owner->sceneData = newParent->owner->sceneData;
    }
    for (Transform* a = parentPtr; a && physicsLink.subtreeColliders; a = a->parentPtr)
        a->physicsLink.subtreeColliders += physicsLink.subtreeColliders;
    if (physicsLink.subtreeColliders && parentPtr) parentPtr->ColliderLayoutChanged();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        if (parentPtr) {
            Vector3 ps = parentPtr->lossyScale();
            auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
            // Divides out the new parent's scale: world 6 under a parent of 2 gives local 3.
            localScl = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
        } else {
            localScl = ws;
        }
    }
    ++axesVersion;
    ++positionVersion;
    Changed();
    // Passes the active state from before the move, which can't be read any more once the parent
    // has changed.
    owner->ParentChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds: index " + std::to_string(index) + " of '" + owner->name() +
                   "' with " + std::to_string(childCount()) + " children");
        return nullptr;
    }
    return children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parentPtr) return 0;
    auto& sib = parentPtr->children;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentPtr) return;
    auto& sib = parentPtr->children;
    std::erase(sib, this);
    // The index applies to the list without this transform: moving A to 1 in A, B, C gives B, A,
    // C.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parentPtr)
        if (t == other) return true;
    return false;
}

// Looks at direct children only and returns the first match in sibling order.
Transform* Transform::Find(const std::string& childName) const {
    for (Transform* c : children)
        if (c->owner->name() == childName) return c;
    return nullptr;
}

void Transform::DetachChildren() {
    // SetParent removes each child from children, so the loop needs a copy.
    auto copy = children;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace engine
