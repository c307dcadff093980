#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Time.h"
#include "src/tween/Easing.h"
#include "src/tween/Task.h"

namespace Brio::Tween {

// The value routine of the tween operations as a plain object the task host steps: eased values
// while below `duration`, then exactly `to` and the callback. `set` is called in place, never copied.
template <class V, class Set>
class ValueTween {
public:
    ValueTween(V from, V to, float duration, Easing::Type easingType, Set set, std::function<void()> callback)
        : from(from),
          to(to),
          duration(duration),
          easingType(easingType),
          set(std::move(set)),
          callback(callback ? std::make_unique<std::function<void()>>(std::move(callback)) : nullptr) {}

    // The first call applies the start value; each later one goes one fixed step (of
    // `fixedDelta` seconds, the engine's fixed step length) on.
    bool Step(float fixedDelta) {
        if (begun) {
            t += fixedDelta;
        } else {
            // Looked up at the first step, so a bad curve fails there, as a task's error.
            curve = Easing::GetEasing(easingType);
            begun = true;
        }
        if (t < duration) {
            set(from + (to - from) * curve(t / duration));
            return true;
        }
        set(to);
        if (callback) (*callback)();
        return false;
    }

private:
    V from, to;
    float duration;
    float t = 0;
    bool begun = false;
    Easing::Type easingType;
    Easing::EasingMethod curve = nullptr;
    Set set;
    std::unique_ptr<std::function<void()>> callback;  // most tweens have none
};

// The task of a tween operation: a value tween from `from` to `to`, started as every tween task starts.
template <class V, class Set>
Task StartValueTween(V from, V to, float duration, Easing::Type easingType, Set set, std::function<void()> callback) {
    return Task::StartTween(ValueTween<V, Set>(from, to, duration, easingType, std::move(set), std::move(callback)));
}

}  // namespace Brio::Tween
