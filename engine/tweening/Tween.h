#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/routine/Async.h"
#include "engine/tweening/Ease.h"

namespace engine {

class TweenCore;

// A handle to a platform tween, made by the Tweens factory. Settings chain; the delay and the
// speed-based flag count only until the tween starts (at the frame's tween point). A handle stays
// safe to keep and to call after its tween has ended; an empty handle does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // True: the tween counts unscaled (real) time and runs at time scale 0.
    Tween& SetUpdate(bool unscaledTime);
    // The duration given to the factory is read as a speed (units, or degrees, per second).
    Tween& SetSpeedBased(bool speedBased = true);
    // Runs after every step that writes a value.
    Tween& OnUpdate(std::function<void()> callback);
    // Runs once at the natural end, or on Kill(true) / Complete().
    Tween& OnComplete(std::function<void()> callback);
    // The tween also ends silently when `owner` dies (for virtual tweens that feed a component).
    Tween& SetLink(const Object& owner);

    // Stops the tween; with complete it jumps to its end value and runs its callbacks first.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;

    // Finishes when the tween completes or is killed. When its target dies the tween ends
    // silently and the awaiter is not resumed (the code after it would touch dead objects).
    Async<void> AsAsync() const;
    auto operator co_await() const { return AsAsync().operator co_await(); }

    bool operator==(const Tween& other) const { return core == other.core; }
    explicit operator bool() const { return static_cast<bool>(core); }

private:
    std::shared_ptr<TweenCore> core;
};

}  // namespace engine
