#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/tweening/Tween.h"

namespace Brio::Haptics {
struct HapticsSettings;
}
class GapCollider;
class PlatformTile;
class RiverLaneManager;

// Something the frog stands on in a water lane: a drifting log, a stone, or a turtle that sinks
// under the frog and rises again.
class RiverPlatform : public engine::Component {
public:
    // Stored in templates; the objectives manager keys its spawn odds by it.
    enum class PlatformType : int { Static = 0, Sinking = 1, Moving = 2 };

    float platformSpeed = 0;  // units per second along the platform's own +z (logs)

private:
    // The scale of the parent's space (0: some ancestor scales unevenly), kept with the world axes
    // counter it was measured at; beside the speed, as a drift reads them together.
    unsigned scaleVersion = 0;
    float parentScale = 1;
    engine::Transform* own = nullptr;  // its transform, kept where the drift reads the rest

public:
    engine::Ref<GapCollider> gapColliderFront;
    engine::Ref<engine::Transform> gapColliderBackTrans;
    engine::Ref<engine::Transform> particlesParent;  // child 0 light lane, child 1 dark lane
    engine::Ref<PlatformTile> turtlePlatform;        // the turtle's own tile, refilled when it rises
    engine::Ref<RiverLaneManager> riverLaneManager;
    engine::Ref<engine::Animator> animator;
    const Brio::Haptics::HapticsSettings* hapticsSettings = nullptr;
    bool isSinking = false;
    PlatformType platformTypeOption = PlatformType::Static;

    void Start() override;
    // Starts the sink cycle unless one is running.
    void SinkPlatform();
    void SetSpeed(float newSpeed) { platformSpeed = newSpeed; }

    // One frame of drift: `distance` along the platform's own +z.
    void Drift(float distance);

private:
    engine::Routine IE_Moving();
    engine::Routine IE_Sinking();
    void Risen(engine::Ref<engine::Collider> collider);

    engine::Tween moveTween;
};
