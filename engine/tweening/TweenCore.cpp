/*
 * Runs one tween from its delay to its end. Advance measures the time, calls Start when the delay
 * is over, and then RunStep, which writes the eased value and ends the tween when done. Callbacks
 * run under Guarded with busy set, so a Kill from inside one only leaves a request that Start or
 * RunStep carries out afterwards. Finish resolves the completion for awaiters, while EndSilently
 * leaves it pending.
 */
#include "engine/tweening/TweenCore.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
// Matches the slack of the routine and delayed-call clocks, so a tween and a delayed call of the
// same length end in the same frame (the delayed call first, the tween at the later tween point).
constexpr double TimeSlack = 1e-9;
}  // namespace

template <class Fn>
bool TweenCore::Guarded(const char* what, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in tween ") + what + " on " + Who() + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Unknown exception in tween ") + what + " on " + Who());
    }
    return false;
}

TweenCore::TweenCore() {
    const TimeState& t = Runtime::Current().time;
    // Starting both clocks at the present makes the first Advance count only the time since
    // creation.
    lastScaled = t.time;
    lastUnscaled = t.unscaledTime;
}

TweenCore::~TweenCore() = default;

void TweenCore::SetTarget(const Object* t, const GameObject* o) {
    target = t;
    if (t) lives.push_back(t->LifeHandle());
    if (o) {
        // The owner's life stays out of lives, so TargetsAlive does not depend on it; it guards
        // the name read in Who.
        owner = o;
        ownerLife = o->LifeHandle();
    }
}

void TweenCore::AddLink(const Object& linked, const GameObject* o) {
    links.push_back(&linked);
    lives.push_back(linked.LifeHandle());
    if (!owner && o) {
        owner = o;
        ownerLife = o->LifeHandle();
    }
}

// Compares addresses only, so it touches no object that may be dead.
bool TweenCore::IsAbout(const Object* o) const {
    if (!o) return false;
    if (o == target || o == owner) return true;
    return std::find(links.begin(), links.end(), o) != links.end();
}

bool TweenCore::TargetsAlive() const {
    for (const auto& l : lives)
        if (!l->alive) return false;
    return true;
}

void TweenCore::Advance(double scaledNow, double unscaledNow) {
    if (!active) return;
    if (!TargetsAlive()) {
        EndSilently();
        return;
    }
    double dt = unscaled ? unscaledNow - lastUnscaled : scaledNow - lastScaled;
    // Both clocks move on even while paused, so Play does not make up the paused time and a change
    // of SetUpdate causes no jump.
    lastScaled = scaledNow;
    lastUnscaled = unscaledNow;
    if (paused) return;
    if (dt > 0) elapsed += dt;
    // A tween that has written nothing yet gets its first step even when no time has passed.
    const bool moved = dt > 0 || !appliedOnce;
    if (!started) {
        if (elapsed + TimeSlack < delay) return;
        Start();
        if (!active) return;
    }
    if (!moved) return;  // time stands still (time scale 0): nothing to write
    // Time beyond the delay counts: a delay of 0.5 with 0.6 elapsed starts the run at 0.1.
    const double run = elapsed - delay;
    const bool done = run + TimeSlack >= runDuration;
    // A done step passes exactly 1.0, which also avoids dividing by a zero runDuration.
    RunStep(done ? 1.0 : run / runDuration, done);
}

void TweenCore::Kill(bool complete) {
    if (!active) return;
    if (busy) {
        // Killed from its own callback: finish once the callback has returned.
        active = false;
        // The first request stands, because a second Kill returns at the active check.
        killRequest = complete ? KillRequest::Complete : KillRequest::Plain;
        return;
    }
    if (complete) {
        if (!TargetsAlive()) {
            EndSilently();
            return;
        }
        // Completing during the delay still needs the startup and run duration before the end
        // value is written.
        if (!started) Start();
        if (!active) return;
        RunStep(1.0, true);
        return;
    }
    Finish(true);
}

void TweenCore::EndSilently() {
    if (ended) return;
    active = false;
    ended = true;
    diedSilently = true;
    ReleaseCallbacks();
}

void TweenCore::ReleaseCallbacks() {
    onUpdate = nullptr;
    onComplete = nullptr;
}

void TweenCore::Start() {
    started = true;
    busy = true;
    const bool ok = Guarded("start", [this] { Startup(); });
    busy = false;
    // A failed startup or a plain kill from within it ends the tween before any value is written.
    if (!ok || killRequest == KillRequest::Plain) {
        Finish(true);
        return;
    }
    runDuration = duration;
    if (speedBased) {
        if (duration > 0) {
            // The duration is a speed here: a distance of 10 at speed 5 runs for 2 seconds.
            runDuration = Distance() / duration;
        } else {
            Log::Warning("A speed-based tween with a speed of zero or less ends at once");
            runDuration = 0;
        }
    }
    if (!(runDuration > 0)) runDuration = 0;  // negative or NaN
    if (killRequest == KillRequest::Complete) RunStep(1.0, true);  // completed from its own getter
}

void TweenCore::RunStep(double t, bool done) {
    appliedOnce = true;
    busy = true;
    const bool ok = Guarded("OnUpdate", [this, t] {
        Apply(EaseValue(ease, static_cast<float>(t)));
        if (onUpdate) {
            // The local copy keeps the callback alive while it runs, even if it sets another one.
            auto keep = onUpdate;
            (*keep)();
        }
    });
    busy = false;
    if (!ok || killRequest == KillRequest::Plain) {
        Finish(true);
        return;
    }
    // Completed from its own OnUpdate partway: the end value is written without calling onUpdate
    // again.
    if (killRequest == KillRequest::Complete && !done) {
        busy = true;
        const bool endOk = Guarded("OnUpdate", [this] { Apply(1.0f); });
        busy = false;
        if (!endOk) {
            Finish(true);
            return;
        }
        done = true;
    }
    if (!done) return;
    // The step itself may have killed a target; then OnComplete is skipped and awaiters are not
    // resumed.
    if (!TargetsAlive()) {
        EndSilently();
        return;
    }
    // Cleared before OnComplete, so a Kill from that callback does nothing.
    active = false;
    busy = true;
    if (onComplete) {
        auto cb = std::move(onComplete);
        onComplete = nullptr;
        Guarded("OnComplete", cb);
    }
    busy = false;
    Finish(true);
}

void TweenCore::Finish(bool resumeAwaiters) {
    if (ended) return;
    active = false;
    ended = true;
    ReleaseCallbacks();
    // Resolved last, when the tween already reads as ended and its callbacks are gone.
    if (resumeAwaiters && completion) completion->SetResult();
}

Async<void> TweenCore::AsAsync() {
    if (ended) {
        Completion<void> over;
        // After a silent end the completion stays unresolved, so a late awaiter waits like the
        // earlier ones.
        if (!diedSilently) over.SetResult();
        return over.Task();
    }
    if (!completion) completion = std::make_unique<Completion<void>>();
    return completion->Task();
}

std::string TweenCore::Who() const {
    if (!owner) return "a virtual tween";
    if (ownerLife && ownerLife->alive) return "'" + owner->name() + "'";
    return "a destroyed object";
}

}  // namespace engine
