#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "src/tween/Easing.h"
#include "src/tween/Task.h"

// One sprite-colour tween of a TweenAnimator, set in the editor.
struct SpriteAnimation {
    engine::Ref<engine::SpriteRenderer> element;
    float duration = 1;
    engine::Color from = engine::Color::White();
    engine::Color to = engine::Color::White();
    Brio::Tween::Easing::Type easing = Brio::Tween::Easing::Type::Linear;
    float delay = 0;

    // As TransformAnimation::Play: the task ends when the tween starts.
    Brio::Tween::Task Play() const;

private:
    engine::Routine PlayWithDelay(float wait) const;
};
