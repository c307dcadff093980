#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "src/tween/AnimationType.h"
#include "src/tween/Easing.h"

// Sample: one transform tween on a key press.
class TweenBasic : public engine::Component {
public:
    engine::Ref<engine::Transform> objectToAnimate;
    Brio::Tween::AnimationType::Transform animationType = Brio::Tween::AnimationType::Transform::Move;
    Brio::Tween::Easing::Type easing = Brio::Tween::Easing::Type::Linear;
    bool fromCurrentTransform = false;
    engine::Vector3 from;
    engine::Vector3 to;
    float duration = 1;  // a speed in units per second when starting from the current transform
    engine::KeyCode keyCode = engine::KeyCode::Space;

    void Update() override;
    void AnimationCallback();
    void AnimationOnCompleteEvent();
};
