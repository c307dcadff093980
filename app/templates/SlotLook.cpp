/*
 * Two late-frame passes over the rack. One puts a slot's item on the camera's line of sight and
 * tints the slot's plate; the other stretches the frame over the open slots. Each remembers what
 * it last wrote and skips the work while its inputs stay the same.
 */
#include "app/templates/SlotLook.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "src/rack/Slot.h"

void SlotLook::KeepItemOnPlate(const engine::Renderer* r) {
    const Slot* s = slot.Get();
    engine::Transform* itemParent = s ? s->itemParent.Get() : nullptr;
    // The view it was placed for stays its view while that camera is on, as for the items.
    const engine::Camera* camera = viewer.Get();
    // Only a lost or switched-off viewer is replaced, so a change of main camera alone does not
    // shift the item.
    if (!camera || !camera->isActiveAndEnabled()) {
        viewer = engine::Camera::main();
        camera = viewer.Get();
    }
    if (!r || !r->enabled() || !itemParent || !camera) return;
    const engine::Vector3 middle = r->transform().localPosition();
    const engine::Vector3 eyeInWorld = camera->transform().position();
    // Asked on its own line so that the short-circuiting test below cannot skip it.
    const bool slotMoved = slotPose.Changed(&transform());
    if (placed && placeOnlyOnChange && !slotMoved && camera == placedFor && eyeInWorld == eyeAt && middle == middleAt &&
        itemDepth == depthFor && itemDrop == dropFor && itemParent == itemParentFor &&
        itemParent->positionVersion == itemParentVersion)
        return;
    ++placements;
    placed = true;
    placedFor = camera;
    eyeAt = eyeInWorld;
    middleAt = middle;
    depthFor = itemDepth;
    dropFor = itemDrop;
    itemParentFor = itemParent;
    // The eye is brought into this object's space because the plate's and the item's local
    // positions are combined with it; both must therefore be measured in that space.
    const engine::Vector3 eye = transform().InverseTransformPoint(eyeInWorld);
    const float span = middle.z - eye.z;
    // With the eye in the plate's own plane the division below has no usable result, so the item
    // stays where it is. The negated test also catches NaN.
    if (!(std::fabs(span) > 1e-4f)) return;
    // The share of the way from plate to eye at which the sight line reaches the item's depth.
    // With the plate at z 0, the eye at z -10 and y 5, and a depth of -1, t is 0.1 and the item
    // goes to y 0.5, less its drop.
    const float t = (middle.z - itemDepth) / span;
    const engine::Vector3 onSight = middle + (eye - middle) * t;
    itemParent->SetLocalPosition({onSight.x, onSight.y - itemDrop, itemDepth});
    // Read after the move, so this placement is not taken for someone else's on the next pass.
    itemParentVersion = itemParent->positionVersion;
}

bool SlotLook::Warning() const {
    const Slot* s = slot.Get();
    const engine::Animator* animator = s ? s->slotAnimator.Get() : nullptr;
    static const int WarningBool = engine::Animator::StringToHash("Warning");
    static const int WarningLastBool = engine::Animator::StringToHash("WarningLast");
    return animator && (animator->GetBool(WarningBool) || animator->GetBool(WarningLastBool));
}

void SlotLook::LateUpdate() {
    engine::Renderer* r = plate.Get();
    // Runs before the early return below, since the item may need moving while the colour stays
    // the same.
    KeepItemOnPlate(r);
    const int look = Warning() ? 1 : 0;
    // The initial -1 matches neither look, so the first pass with a plate gets through.
    if (!r || look == shown) return;
    shown = look;
    if (engine::Material* m = r->material()) m->SetColor(look ? warning : normal);
}

void RackFrame::LateUpdate() {
    engine::Transform* parent = slots.Get();
    if (!parent) return;
    int open = 0;
    float left = 0, right = 0;
    for (engine::Transform* slot : parent->Children()) {
        if (!slot->gameObject().activeSelf()) continue;
        const float x = slot->localPosition().x;
        // The first open slot sets both ends; starting from 0 would stretch the frame to the
        // origin when all slots lie to one side.
        left = open == 0 ? x : std::min(left, x);
        right = open == 0 ? x : std::max(right, x);
        ++open;
    }
    // With no slot open there are no ends to measure, so the frame keeps its last width.
    if (open == shown || open == 0) return;
    shown = open;
    // Each plate was made for the slots open at the start; it stretches from its own width.
    for (Plate& plate : plates) {
        engine::Transform* t = plate.transform.Get();
        if (!t || plate.baseWidth <= 0) continue;
        // For centres from -3 to 3, a margin of 1 and a base width of 7, the scale is 1. A further
        // slot at 4 gives a width of 8, a scale of about 1.14 and a middle of 0.5.
        const float width = (right - left) + plate.margin;
        engine::Vector3 at = t->localPosition();
        at.x = (left + right) / 2;
        t->SetLocalPosition(at);
        engine::Vector3 scale = t->localScale();
        scale.x = width / plate.baseWidth;
        t->SetLocalScale(scale);
    }
}
