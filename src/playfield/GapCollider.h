#pragma once
#include "engine/core/Component.h"

class RiverPlatform;

// A log's front trigger: when it meets the log ahead, the log takes the lane speed and snaps to
// the lane's gap, once.
class GapCollider : public engine::Component {
public:
    engine::Ref<RiverPlatform> riverPlatform;
    engine::Ref<engine::Collider> collider;

    void OnTriggerEnter(engine::Collider& other) override;
};
