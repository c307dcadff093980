#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "src/tween/AnimationType.h"
#include "src/tween/Easing.h"
#include "src/tween/Task.h"

// One transform tween of a TweenAnimator, set in the editor.
struct TransformAnimation {
    engine::Ref<engine::Transform> element;
    float duration = 1;
    Brio::Tween::AnimationType::Transform animationType = Brio::Tween::AnimationType::Transform::Move;
    engine::Vector3 from;
    engine::Vector3 to;
    Brio::Tween::Easing::Type easing = Brio::Tween::Easing::Type::Linear;
    float delay = 0;

    // A task that waits `delay` seconds of scaled frame time, starts the tween and ends; stopping it
    // after that leaves the tween running.
    Brio::Tween::Task Play() const;

private:
    engine::Routine PlayWithDelay(float wait) const;
};
