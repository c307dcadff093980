#include "src/tween/TransformAnimation.h"

#include "src/foundation/TimeManager.h"
#include "src/tween/Animate.h"

namespace {
// Runs on a copy: the play outlives the animator that holds the entry.
engine::Routine PlayCopy(TransformAnimation entry, float wait) {
    co_yield TimeManager::Wait(wait);
    Brio::Tween::Animate::Transform(*entry.element, entry.animationType, entry.from, entry.to, entry.duration,
                                    entry.easing);
}
}  // namespace

Brio::Tween::Task TransformAnimation::Play() const { return Brio::Tween::Task(PlayWithDelay(delay), true, 0); }

engine::Routine TransformAnimation::PlayWithDelay(float wait) const { return PlayCopy(*this, wait); }
