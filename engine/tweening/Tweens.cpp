/*
 * Builds a tween object for each factory call, fills in its settings, and passes it to Launch,
 * which registers it with the TweenService and returns a handle. When the tween starts, Startup
 * reads the start value once; Distance then serves speed-based durations, and Apply writes the
 * value for each eased progress, which may leave 0 to 1. Transform and camera tweens hold raw
 * pointers to their object, so they rely on the target set in Launch to end them when it dies.
 * Float and Int have no target and feed only their callback.
 */
#include "engine/tweening/Tweens.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tweening/TweenService.h"

namespace engine {

namespace {

// A value read at the start and written as the interpolation between it and the end value.
template <class T>
class ValueTween final : public TweenCore {
public:
    using Lerp = T (*)(const T&, const T&, float);
    using Measure = float (*)(const T&, const T&);

    std::function<T()> get;  // empty for virtual tweens, whose start is given
    std::function<void(const T&)> set;
    T from{};
    T to{};
    // Neither this nor measure is checked before it is called, so whoever builds the tween must
    // set both before it is added to the service.
    Lerp lerp = nullptr;
    Measure measure = nullptr;

protected:
    void Startup() override {
        if (get) from = get();
    }
    // Uses the start value, so the result means something only once Startup has run.
    float Distance() const override { return measure(from, to); }
    void Apply(float e) override { set(lerp(from, to, e)); }
};

// The progress is not clamped, so an overshooting ease passes the end: 0 to 10 at e = 1.1 gives
// 11.
float LerpFloat(const float& a, const float& b, float e) { return a + (b - a) * e; }
float DistFloat(const float& a, const float& b) { return std::fabs(b - a); }
Vector3 LerpVector(const Vector3& a, const Vector3& b, float e) { return Vector3::LerpUnclamped(a, b, e); }
float DistVector(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b); }
// Slerp turns to the nearer of q and -q, so the path is the shortest one.
Quaternion LerpRotation(const Quaternion& a, const Quaternion& b, float e) { return Quaternion::SlerpUnclamped(a, b, e); }
float DistRotation(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }
// Rounds to the nearest integer, with halves going to the even one in the default rounding mode: 0
// to 5 at e = 0.5 gives 2.5 and so 2.
int LerpInt(const int& a, const int& b, float e) {
    const double v = static_cast<double>(a) + (static_cast<double>(b) - a) * e;  // no int overflow
    // An overshooting ease can carry v beyond the int range, where a plain cast would be
    // undefined.
    return Mathf::SaturatingInt(std::nearbyint(v));
}
// Subtracts in double because the gap between a large negative and a large positive int does not
// fit in an int.
float DistInt(const int& a, const int& b) { return static_cast<float>(std::fabs(static_cast<double>(b) - a)); }

// A value from a given start to an end, handed straight to the caller's function at each step
// (one call, no wrapper around it).
template <class T, T (*LerpFn)(const T&, const T&, float), float (*MeasureFn)(const T&, const T&)>
class VirtualTween final : public TweenCore {
public:
    std::function<void(T)> onValue;
    T from{};
    T to{};

protected:
    void Startup() override {}
    float Distance() const override { return MeasureFn(from, to); }
    // Without a callback the tween still runs its full time, so it can serve as a plain timer with
    // a completion.
    void Apply(float e) override {
        if (onValue) onValue(LerpFn(from, to, e));
    }
};

// Moves along the straight line from start to end and adds a vertical lift to make the hops.
class JumpTween final : public TweenCore {
public:
    std::function<Vector3()> get;
    std::function<void(const Vector3&)> set;
    Vector3 from, to;
    float power = 0;
    int jumps = 1;

protected:
    void Startup() override { from = get(); }
    // Measures the straight line only; the height of the hops does not lengthen a speed-based
    // jump.
    float Distance() const override { return Vector3::Distance(from, to); }
    void Apply(float e) override {
        // One parabola per hop over the eased progress, so the path keeps its shape whatever the ease.
        const float p = Mathf::Clamp01(e) * static_cast<float>(jumps);
        // The fraction within the current hop gives a lift of 4f(1 - f), which is 0 at both ends
        // and 1 in the middle. With 2 jumps and power 3, e = 0.25 gives p = 0.5 and the full lift
        // of 3, while e = 0.5 gives p = 1, f = 0 and a landing.
        const float f = p - std::floor(p);
        const float lift = (e >= 1.0f) ? 0.0f : power * 4.0f * f * (1.0f - f);
        // The line uses the raw e while the hops use the clamped one, so an overshooting ease
        // slides past the end at ground height instead of starting another hop.
        Vector3 v = Vector3::LerpUnclamped(from, to, e);
        v.y += lift;
        set(v);
    }
};

// Swings the scale with a sine wave whose size shrinks linearly to nothing, always measured from
// the scale read at startup.
class PunchTween final : public TweenCore {
public:
    Transform* transform = nullptr;
    Vector3 punch;
    int vibrato = 10;
    float elasticity = 1;

protected:
    void Startup() override { from = transform->localScale(); }
    void Apply(float e) override {
        const float p = Mathf::Clamp01(e);
        // Each unit of vibrato is one full wave. With vibrato 10, p = 0.025 is the first peak and
        // adds 0.975 of the punch; p = 0.075 is the first trough, which with elasticity 0.5 takes
        // away 0.4625 of it.
        float s = std::sin(p * static_cast<float>(vibrato) * 2.0f * Mathf::PI);
        if (s < 0) s *= elasticity;
        // The factor 1 - p is 0 at the end, so the scale returns to its start whatever the wave is
        // doing.
        transform->SetLocalScale(from + punch * (s * (1.0f - p)));
    }

private:
    Vector3 from;
};

// Draws its whole random path in Startup and only interpolates along it in Apply, so the number of
// frames does not change the path.
class ShakeTween final : public TweenCore {
public:
    Transform* transform = nullptr;
    Vector3 strength;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;

protected:
    void Startup() override {
        from = transform->position();
        // One offset per shake; the first and the last are the start itself.
        const int n = std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
        // Makes n moves between n + 1 points. Vibrato 10 over 0.5 seconds gives 5 moves and 6
        // points, of which the 4 inner ones are displaced. The minimum of 2 moves leaves at least
        // one inner point even for a zero duration.
        offsets.assign(n + 1, Vector3{});
        Vector3 dir = RandomDirection();
        for (int i = 1; i < n; ++i) {
            // With n = 5 the inner points fade through 0.8, 0.6, 0.4 and 0.2, leading evenly to
            // the zero offset at the end.
            const float fade = fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
            // Strength scales each axis separately, so an axis with strength 0 stays still. The
            // direction itself is kept unscaled for the next turn.
            offsets[i] = Vector3::Scale(dir, strength) * fade;
            // The next shake goes back the other way, turned by up to `randomness` degrees.
            dir = Quaternion::AngleAxis(Random::Range(-randomness, randomness), RandomDirection()) * -dir;
        }
    }
    void Apply(float e) override {
        const float p = Mathf::Clamp01(e) * static_cast<float>(offsets.size() - 1);
        // At the end p equals the number of moves, so the index is capped at the last move and f
        // becomes 1. With 6 points, p = 5 gives i = 4 and lands on offsets[5]; without the cap, i
        // + 1 would read past the vector.
        const std::size_t i = std::min(static_cast<std::size_t>(p), offsets.size() - 2);
        const float f = p - static_cast<float>(i);
        transform->SetPosition(from + Vector3::LerpUnclamped(offsets[i], offsets[i + 1], f));
    }

private:
    // Draws points in a cube and keeps those inside the unit sphere, which avoids favouring the
    // corners. Very short vectors are dropped before the division, and after 16 misses a fixed
    // direction ends the search.
    static Vector3 RandomDirection() {
        for (int tries = 0; tries < 16; ++tries) {
            Vector3 v{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
            const float m = v.Magnitude();
            if (m > 0.1f && m <= 1.0f) return v / m;
        }
        return Vector3::Up();
    }
    Vector3 from;
    std::vector<Vector3> offsets;
};

// Finds the game object behind a target for SetTarget. An object that is neither a transform, a
// component nor a game object gives null.
const GameObject* OwnerOf(const Object& o) {
    if (auto* t = dynamic_cast<const Transform*>(&o)) return &t->gameObject();
    if (auto* c = dynamic_cast<const Component*>(&o)) return &c->gameObject();
    return dynamic_cast<const GameObject*>(&o);
}

// Shared last step of the factories. A null target skips SetTarget, which is how virtual tweens
// are made.
template <class Core>
Tween Launch(std::shared_ptr<Core> core, const Object* target, float duration) {
    core->duration = duration;
    if (target) core->SetTarget(target, OwnerOf(*target));
    // Passes a copy because the service and the returned handle share ownership. Settings changed
    // through the handle still count, since they are read when the tween starts.
    TweenService::Current().Add(core);
    return Tween(std::move(core));
}

// Leaves the start value unset until Startup, so a delayed tween begins from wherever the
// transform is by then. Callers name T themselves because it cannot be deduced from a lambda.
template <class T>
Tween TransformValue(Transform& t, std::function<T()> get, std::function<void(const T&)> set, T to,
                     float duration, typename ValueTween<T>::Lerp lerp, typename ValueTween<T>::Measure measure) {
    auto core = std::make_shared<ValueTween<T>>();
    core->get = std::move(get);
    core->set = std::move(set);
    core->to = to;
    core->lerp = lerp;
    core->measure = measure;
    return Launch(std::move(core), &t, duration);
}

Tween Position(Transform& t, Vector3 to, float duration, bool local) {
    // The lambdas outlive this call, so they capture the pointer by value.
    Transform* p = &t;
    if (local)
        return TransformValue<Vector3>(
            t, [p] { return p->localPosition(); }, [p](const Vector3& v) { p->SetLocalPosition(v); }, to, duration,
            LerpVector, DistVector);
    return TransformValue<Vector3>(
        t, [p] { return p->position(); }, [p](const Vector3& v) { p->SetPosition(v); }, to, duration, LerpVector,
        DistVector);
}

Tween Axis(Transform& t, int axis, float to, float duration, bool local) {
    Transform* p = &t;
    auto get = [p, axis, local] { return (local ? p->localPosition() : p->position())[axis]; };
    auto set = [p, axis, local](const float& v) {
        // Reads the whole position again at each step and replaces one axis. Keeping a vector from
        // the start would undo what a tween on another axis has written since.
        Vector3 now = local ? p->localPosition() : p->position();
        now[axis] = v;
        local ? p->SetLocalPosition(now) : p->SetPosition(now);
    };
    return TransformValue<float>(t, get, set, to, duration, LerpFloat, DistFloat);
}

Tween Rotation(Transform& t, Quaternion to, float duration, bool local) {
    Transform* p = &t;
    // The interpolation and the angle measure expect a unit quaternion, and the caller's may have
    // another length.
    to = to.Normalized();
    if (local)
        return TransformValue<Quaternion>(
            t, [p] { return p->localRotation(); }, [p](const Quaternion& q) { p->SetLocalRotation(q); }, to,
            duration, LerpRotation, DistRotation);
    return TransformValue<Quaternion>(
        t, [p] { return p->rotation(); }, [p](const Quaternion& q) { p->SetRotation(q); }, to, duration,
        LerpRotation, DistRotation);
}

Tween JumpTo(Transform& t, Vector3 to, float power, int jumps, float duration, bool local) {
    auto core = std::make_shared<JumpTween>();
    Transform* p = &t;
    if (local) {
        core->get = [p] { return p->localPosition(); };
        core->set = [p](const Vector3& v) { p->SetLocalPosition(v); };
    } else {
        core->get = [p] { return p->position(); };
        core->set = [p](const Vector3& v) { p->SetPosition(v); };
    }
    core->to = to;
    core->power = power;
    // With zero hops the lift would stay at 0 and the jump would become a straight slide.
    core->jumps = std::max(1, jumps);
    return Launch(std::move(core), &t, duration);
}

}  // namespace

Tween Tweens::Move(Transform& t, Vector3 to, float d) { return Position(t, to, d, false); }
Tween Tweens::LocalMove(Transform& t, Vector3 to, float d) { return Position(t, to, d, true); }
// Axis takes 0, 1 or 2 for x, y or z, and its last argument chooses local over world position.
Tween Tweens::MoveX(Transform& t, float to, float d) { return Axis(t, 0, to, d, false); }
Tween Tweens::MoveY(Transform& t, float to, float d) { return Axis(t, 1, to, d, false); }
Tween Tweens::MoveZ(Transform& t, float to, float d) { return Axis(t, 2, to, d, false); }
Tween Tweens::LocalMoveX(Transform& t, float to, float d) { return Axis(t, 0, to, d, true); }
Tween Tweens::LocalMoveY(Transform& t, float to, float d) { return Axis(t, 1, to, d, true); }
Tween Tweens::LocalMoveZ(Transform& t, float to, float d) { return Axis(t, 2, to, d, true); }

Tween Tweens::Rotate(Transform& t, Quaternion to, float d) { return Rotation(t, to, d, false); }
// Whole turns are lost in the conversion to a quaternion: 370 degrees about one axis ends, and
// travels, like 10 degrees.
Tween Tweens::Rotate(Transform& t, Vector3 e, float d) { return Rotation(t, Quaternion::Euler(e), d, false); }
Tween Tweens::LocalRotate(Transform& t, Quaternion to, float d) { return Rotation(t, to, d, true); }
Tween Tweens::LocalRotate(Transform& t, Vector3 e, float d) { return Rotation(t, Quaternion::Euler(e), d, true); }

Tween Tweens::Scale(Transform& t, Vector3 to, float d) {
    Transform* p = &t;
    return TransformValue<Vector3>(
        t, [p] { return p->localScale(); }, [p](const Vector3& v) { p->SetLocalScale(v); }, to, d, LerpVector,
        DistVector);
}
Tween Tweens::Scale(Transform& t, float to, float d) { return Scale(t, Vector3{to, to, to}, d); }

Tween Tweens::PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    auto core = std::make_shared<PunchTween>();
    core->transform = &t;
    core->punch = punch;
    // Zero waves would give no movement at all.
    core->vibrato = std::max(1, vibrato);
    core->elasticity = Mathf::Clamp01(elasticity);
    return Launch(std::move(core), &t, d);
}

Tween Tweens::ShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    auto core = std::make_shared<ShakeTween>();
    core->transform = &t;
    core->strength = strength;
    core->vibrato = std::max(1, vibrato);
    // A range of 0 shakes back and forth along one line, and 180 allows a turn of any size. The
    // lower bound keeps the limits passed to Random::Range in order.
    core->randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    core->fadeOut = fadeOut;
    return Launch(std::move(core), &t, d);
}
// Uses the same strength on all three axes, so the depth shakes too.
Tween Tweens::ShakePosition(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakePosition(t, d, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween Tweens::Jump(Transform& t, Vector3 to, float power, int jumps, float d) {
    return JumpTo(t, to, power, jumps, d, false);
}
Tween Tweens::LocalJump(Transform& t, Vector3 to, float power, int jumps, float d) {
    return JumpTo(t, to, power, jumps, d, true);
}

// Names the camera as the target, so Kill on the camera finds this tween and the camera's death
// ends it.
Tween Tweens::FieldOfView(Camera& camera, float to, float d) {
    Camera* c = &camera;
    return To(camera, [c] { return c->fieldOfView; }, [c](float v) { c->fieldOfView = v; }, to, d);
}

Tween Tweens::OrthoSize(Camera& camera, float to, float d) {
    Camera* c = &camera;
    return To(camera, [c] { return c->orthographicSize; }, [c](float v) { c->orthographicSize = v; }, to, d);
}

// The setter must be callable, as it is called at each step without a check. An empty getter makes
// the value start from 0.
Tween Tweens::To(const Object& target, std::function<float()> getter, std::function<void(float)> setter, float to,
                 float d) {
    auto core = std::make_shared<ValueTween<float>>();
    core->get = std::move(getter);
    core->set = [s = std::move(setter)](const float& v) { s(v); };
    core->to = to;
    core->lerp = LerpFloat;
    core->measure = DistFloat;
    return Launch(std::move(core), &target, d);
}

// The start is given here, so nothing is read at startup and a speed-based duration uses the two
// arguments.
Tween Tweens::Float(float from, float to, float d, std::function<void(float)> onValue) {
    auto core = std::make_shared<VirtualTween<float, LerpFloat, DistFloat>>();
    core->from = from;
    core->to = to;
    core->onValue = std::move(onValue);
    return Launch(std::move(core), nullptr, d);
}

Tween Tweens::Int(int from, int to, float d, std::function<void(int)> onValue) {
    auto core = std::make_shared<VirtualTween<int, LerpInt, DistInt>>();
    core->from = from;
    core->to = to;
    core->onValue = std::move(onValue);
    return Launch(std::move(core), nullptr, d);
}

int Tweens::Kill(const Object& target, bool complete) { return TweenService::Current().Kill(&target, complete); }

}  // namespace engine
