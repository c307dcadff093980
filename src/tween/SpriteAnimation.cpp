/*
 * Starts a sprite's colour tween after a delay, using a coroutine that works on its own copy of
 * the settings.
 */
#include "src/tween/SpriteAnimation.h"

#include "src/foundation/TimeManager.h"
#include "src/tween/Animate.h"

namespace {
// `entry` is taken by value because the routine resumes after Play has returned; a reference could
// outlive its object.
engine::Routine PlayCopy(SpriteAnimation entry, float wait) {
    co_yield TimeManager::Wait(wait);
    Brio::Tween::Animate::Sprite<engine::Color>(*entry.element, Brio::Tween::AnimationType::Sprite::Color, entry.from,
                                                entry.to, entry.duration, entry.easing);
}
}  // namespace

// The task's own delay is 0 because the routine does the waiting.
Brio::Tween::Task SpriteAnimation::Play() const { return Brio::Tween::Task(PlayWithDelay(delay), true, 0); }

engine::Routine SpriteAnimation::PlayWithDelay(float wait) const { return PlayCopy(*this, wait); }
