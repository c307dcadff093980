/*
 * Starts one tween per key press and reports its end by two routes, the tween's own callback and
 * the task's completion event.
 */
#include "src/tween/TweenBasic.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "src/tween/Animate.h"

using namespace Brio::Tween;

void TweenBasic::Update() {
    if (!engine::Input::GetKeyDown(keyCode)) return;
    // The tween may outlive this sample; its callback then does nothing.
    auto callback = [self = engine::Ref<TweenBasic>(this)] {
        if (self) self->AnimationCallback();
    };
    // With Mode::Speed a `duration` of 2 means two units per second, so a path of 6 units takes 3
    // seconds.
    Task task = fromCurrentTransform
                    ? Animate::Transform(*objectToAnimate, animationType, to, duration, easing, Mode::Speed, callback)
                    : Animate::Transform(*objectToAnimate, animationType, from, to, duration, easing, callback);
    // The start is deferred to a later frame, so subscribing after creation misses nothing.
    task.OnComplete().Subscribe(this, [this] { AnimationOnCompleteEvent(); });
}

void TweenBasic::AnimationCallback() { engine::Log::Info("End Callback"); }

void TweenBasic::AnimationOnCompleteEvent() { engine::Log::Info("Completed Animation Event"); }
