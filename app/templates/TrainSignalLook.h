#pragma once
#include "app/templates/PoseStamp.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
}  // namespace engine

// A train lane's warning light: a lamp beside the rails at its end of the lane, blinking while its
// signal's "Train" bool is on. It stands just beyond the playable cells, or, when the view does not
// reach that far, just inside the edge of the view, so the warning is always seen with its lane.
// Lanes that carry no train hide it.
class TrainSignalLook : public engine::Component {
public:
    // Placed after the camera has followed the frog for the frame.
    static constexpr int ExecutionOrder = 1;
    static constexpr float BlinkPeriod = 0.4f;  // seconds: lit for the first half of each
    static constexpr int OffSlot = 1, LitSlot = 2;

    engine::Ref<engine::Animator> signal;    // the state machine the lane sets "Train" on
    engine::Ref<engine::GameObject> lamp;    // the post and its light
    engine::Ref<engine::MeshRenderer> bulb;  // its shapes in slot OffSlot take LitSlot when lit
    engine::Ref<engine::GameObject> glow;    // a halo around the lit bulb
    float side = 1;                          // +1: the lamp stands at the lane's +z end

    bool lit() const { return isLit; }

    // The lamp is placed again only when what its place depends on changed: the camera and its
    // pose and lens, the screen's size, the lane's pose, or the lamp moved by anything else. Off,
    // it is placed every frame: the reference the shortcut is held against.
    static inline bool placeOnlyOnChange = true;
    // Placements, counted for the tests of the shortcut.
    static inline unsigned long long placements = 0;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SetLit(bool on);
    bool ViewUnchanged(engine::Camera& camera, const engine::Camera::Basis& view, const engine::Transform& lampPose);
    // The lane in world space: its origin, the world point under the lamp's row, and the
    // world-to-local map's row that gives a world point's local z.
    struct LaneFrame {
        engine::Vector3 origin, base, toLocalZ;
    };
    const LaneFrame& Lane();

    float edgeZ = 0;  // the lamp's place beyond the playable cells, lane-local
    bool isLit = false;
    bool shown = false;  // the bulb and the glow show `isLit`
    bool wasWarning = false;
    float warningTime = 0;
    // What the lamp was last placed for.
    engine::Ref<engine::Camera> placedFor;
    PoseStamp lanePose;
    LaneFrame laneKept;
    PoseStamp laneKeptAt;  // the pose it was measured at
    unsigned viewSerial = 0;
    float placedSide = 0;
    unsigned lampVersion = 0;
};
