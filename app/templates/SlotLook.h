#pragma once
#include <vector>

#include "app/templates/PoseStamp.h"
#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Renderer;
class Transform;
}  // namespace engine
class Slot;

// A rack slot's plate: its normal colour, and the warning colour while the slot's animator holds
// "Warning" or "WarningLast" (one slot left). The slot's item floats in front of the plate; it is
// kept on the line of sight through the plate's middle, so the rack's place low in the view does
// not draw it off its plate.
class SlotLook : public engine::Component {
public:
    engine::Ref<Slot> slot;
    engine::Ref<engine::Renderer> plate;
    // Where the item stands in front of the plate (slot space): its depth, and how far below the
    // line of sight its origin sits so that its middle is on it.
    float itemDepth = 0;
    float itemDrop = 0;
    engine::Color normal{0.93f, 0.9f, 0.8f, 1};
    engine::Color warning{0.95f, 0.35f, 0.2f, 1};

    bool Warning() const;

    // The item is put on the line of sight again only when what that line depends on changed: the
    // eye, the slot's pose, the plate's middle or the item's place (moved by anything else). Off,
    // it is put there every frame: the reference the shortcut is held against.
    static inline bool placeOnlyOnChange = true;
    // Placements, counted for the tests of the shortcut.
    static inline unsigned long long placements = 0;

protected:
    void LateUpdate() override;

private:
    void KeepItemOnPlate(const engine::Renderer* r);

    int shown = -1;  // the look last written: 0 normal, 1 warning
    // What the item was last put on the line of sight for.
    bool placed = false;
    engine::Ref<engine::Camera> viewer;
    const engine::Camera* placedFor = nullptr;
    engine::Vector3 eyeAt, middleAt;
    float depthFor = 0, dropFor = 0;
    const engine::Transform* itemParentFor = nullptr;
    unsigned itemParentVersion = 0;
    PoseStamp slotPose;
};

// The rack's frame (its back plate and the warning frames around it): wide enough for the slots
// that are open, seven at first and eight once the extra slot shows, and centred on them.
class RackFrame : public engine::Component {
public:
    struct Plate {
        engine::Ref<engine::Transform> transform;
        float margin = 0;     // what the plate reaches past the outer slots' centres, both sides together
        float baseWidth = 0;  // its width as made
    };
    engine::Ref<engine::Transform> slots;
    std::vector<Plate> plates;

    // The open slots the frame holds now.
    int held() const { return shown; }

protected:
    void LateUpdate() override;

private:
    int shown = -1;
};
