#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Async.h"
#include "engine/tweening/Ease.h"

namespace engine {

class GameObject;

// One running platform tween: timing, ease, callbacks and the liveness of what it touches.
// Each kind (move, rotate, jump, ...) derives from it and says how to read its start and write a
// value. Owned by the TweenService while it runs and by the handles that refer to it.
class TweenCore {
public:
    TweenCore();
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings, read when the tween starts (after its delay).
    float duration = 0;  // seconds, or units per second when speedBased
    float delay = 0;
    Ease ease = Ease::Unset;
    bool speedBased = false;
    bool unscaled = false;
    // Shared so a callback that replaces itself through the handle keeps running safely.
    std::shared_ptr<const std::function<void()>> onUpdate;
    std::function<void()> onComplete;

    // The object the tween is about (Tweens::Kill finds it by this) and the objects whose death
    // ends it silently.
    void SetTarget(const Object* target, const GameObject* owner);
    void AddLink(const Object& linked, const GameObject* owner);
    bool IsAbout(const Object* o) const;
    bool TargetsAlive() const;

    bool paused = false;
    // Running: not completed, killed or ended by a dead target. False inside OnComplete.
    bool IsActive() const { return active; }
    // Over for good; the service drops it at its next step.
    bool IsEnded() const { return ended; }

    // One step at the frame's tween point.
    void Advance(double scaledNow, double unscaledNow);
    // Ends now; with complete the end value is written and the callbacks run.
    void Kill(bool complete);
    // Ends without callbacks because a target died. Awaiters are not resumed: the code after
    // the await would run on objects that are gone; their frames are freed with the runtime.
    void EndSilently();
    // Drops the callbacks (they may hold handles to this tween).
    void ReleaseCallbacks();

    Async<void> AsAsync();

protected:
    // Reads the start value (called once, when the delay is over).
    virtual void Startup() = 0;
    // The distance covered, for speed-based durations.
    virtual float Distance() const { return 0; }
    // Writes the value for the eased progress e (may leave [0, 1] for overshooting eases).
    virtual void Apply(float e) = 0;

private:
    enum class KillRequest { None, Plain, Complete };
    template <class Fn>
    bool Guarded(const char* what, Fn&& fn);
    void Start();
    void RunStep(double t, bool done);
    void Finish(bool resumeAwaiters);
    std::string Who() const;

    bool active = true;
    bool ended = false;
    bool diedSilently = false;
    bool busy = false;  // inside this tween's own callbacks
    KillRequest killRequest = KillRequest::None;

    const Object* target = nullptr;
    const GameObject* owner = nullptr;  // for log lines; read only while ownerLife says alive
    std::shared_ptr<LifeToken> ownerLife;
    std::vector<const Object*> links;
    std::vector<std::shared_ptr<LifeToken>> lives;
    double elapsed = 0;  // since creation, paused time excluded
    double lastScaled = 0;
    double lastUnscaled = 0;
    bool started = false;
    bool appliedOnce = false;
    float runDuration = 0;  // seconds, after the speed-based conversion
    std::unique_ptr<Completion<void>> completion;
};

}  // namespace engine
