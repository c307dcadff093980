#include "src/tween/Animate.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Brio::Tween {
namespace {

using engine::Vector3;
using TransformRef = engine::Ref<engine::Transform>;

// One routine for floats, vectors and colours: eased values below `duration`, then exactly `to`.
template <class V>
engine::Routine ValueRoutine(V from, V to, float duration, Easing::Type easingType, std::function<void(V)> result,
                             std::function<void()> callback) {
    const Easing::EasingMethod curve = Easing::GetEasing(easingType);
    float t = 0;
    while (t < duration) {
        result(from + (to - from) * curve(t / duration));
        co_yield engine::NextFixedStep();
        t += engine::Time::FixedDeltaTime();
    }
    result(to);
    if (callback) callback();
}

Vector3 WithAxis(Vector3 v, int axis, float value) {
    v[axis] = value;
    return v;
}

}  // namespace

const std::map<AnimationType::TransformOneAxis, Animate::OneAxisSetter> Animate::animationOneAxisActions = {
    {AnimationType::TransformOneAxis::MoveX, [](engine::Transform& t, float v) { t.SetPosition(WithAxis(t.position(), 0, v)); }},
    {AnimationType::TransformOneAxis::MoveY, [](engine::Transform& t, float v) { t.SetPosition(WithAxis(t.position(), 1, v)); }},
    {AnimationType::TransformOneAxis::MoveZ, [](engine::Transform& t, float v) { t.SetPosition(WithAxis(t.position(), 2, v)); }},
    {AnimationType::TransformOneAxis::MoveLocalX,
     [](engine::Transform& t, float v) { t.SetLocalPosition(WithAxis(t.localPosition(), 0, v)); }},
    {AnimationType::TransformOneAxis::MoveLocalY,
     [](engine::Transform& t, float v) { t.SetLocalPosition(WithAxis(t.localPosition(), 1, v)); }},
    {AnimationType::TransformOneAxis::MoveLocalZ,
     [](engine::Transform& t, float v) { t.SetLocalPosition(WithAxis(t.localPosition(), 2, v)); }},
};

const std::map<AnimationType::Transform, Animate::VectorSetter> Animate::animationActions = {
    {AnimationType::Transform::Move, [](engine::Transform& t, Vector3 v) { t.SetPosition(v); }},
    {AnimationType::Transform::MoveLocal, [](engine::Transform& t, Vector3 v) { t.SetLocalPosition(v); }},
    {AnimationType::Transform::Rotate, [](engine::Transform& t, Vector3 v) { t.SetEulerAngles(v); }},
    {AnimationType::Transform::RotateLocal, [](engine::Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); }},
    {AnimationType::Transform::Scale, [](engine::Transform& t, Vector3 v) { t.SetLocalScale(v); }},
};

// ---- value routines ----

engine::Routine Animate::FloatAnimationRoutine(float from, float to, float duration, Easing::Type easingType,
                                               std::function<void(float)> result, Callback callback) {
    return ValueRoutine<float>(from, to, duration, easingType, std::move(result), std::move(callback));
}

engine::Routine Animate::VectorAnimationRoutine(Vector3 from, Vector3 to, float duration, Easing::Type easingType,
                                                std::function<void(Vector3)> result, Callback callback) {
    return ValueRoutine<Vector3>(from, to, duration, easingType, std::move(result), std::move(callback));
}

engine::Routine Animate::ColorAnimationRoutine(Color from, Color to, float duration, Easing::Type easingType,
                                               std::function<void(Color)> result, Callback callback) {
    return ValueRoutine<Color>(from, to, duration, easingType, std::move(result), std::move(callback));
}

engine::Routine Animate::RotateAroundRoutine(engine::Transform& tr, float amount, Vector3 axis, float duration,
                                             Easing::Type easingType, Callback callback) {
    // Nothing is read before the first step, so take the handle now and the values then.
    return [](TransformRef target, float amount, Vector3 axis, float duration, Easing::Type easingType,
              Callback callback) -> engine::Routine {
        const engine::Quaternion from = target->rotation();
        const engine::Quaternion to = engine::Quaternion::AngleAxis(amount, axis) * from;
        const Easing::EasingMethod curve = Easing::GetEasing(easingType);
        float t = 0;
        while (t < duration) {
            target->SetRotation(engine::Quaternion::Slerp(from, to, curve(t / duration)));
            co_yield engine::NextFixedStep();
            t += engine::Time::FixedDeltaTime();
        }
        target->SetRotation(to);
        if (callback) callback();
    }(TransformRef(tr), amount, axis, duration, easingType, std::move(callback));
}

float Animate::DurationFor(Mode mode, float durationOrSpeed, float distance) {
    return mode == Mode::Speed ? distance / durationOrSpeed : durationOrSpeed;
}

// ---- readers and setters ----

Vector3 Animate::GetTransformInitialValue(const engine::Transform& t, AnimationType::Transform animationType) {
    switch (animationType) {
        case AnimationType::Transform::MoveLocal: return t.localPosition();
        case AnimationType::Transform::Rotate: return t.eulerAngles();
        case AnimationType::Transform::RotateLocal: return t.localEulerAngles();
        case AnimationType::Transform::Scale: return t.localScale();
        default: return t.position();
    }
}

float Animate::GetTransformOneAxisInitialValue(const engine::Transform& t,
                                               AnimationType::TransformOneAxis animationType) {
    switch (animationType) {
        case AnimationType::TransformOneAxis::MoveY: return t.position().y;
        case AnimationType::TransformOneAxis::MoveZ: return t.position().z;
        case AnimationType::TransformOneAxis::MoveLocalX: return t.localPosition().x;
        case AnimationType::TransformOneAxis::MoveLocalY: return t.localPosition().y;
        case AnimationType::TransformOneAxis::MoveLocalZ: return t.localPosition().z;
        default: return t.position().x;
    }
}

Animate::VectorSetter Animate::VectorSetterFor(AnimationType::Transform animType) {
    auto it = animationActions.find(animType);
    return it != animationActions.end() ? it->second : animationActions.at(AnimationType::Transform::Move);
}

Animate::OneAxisSetter Animate::OneAxisSetterFor(AnimationType::TransformOneAxis animType) {
    auto it = animationOneAxisActions.find(animType);
    return it != animationOneAxisActions.end() ? it->second
                                               : animationOneAxisActions.at(AnimationType::TransformOneAxis::MoveX);
}

// ---- transform operations ----

Task Animate::Transform(engine::Transform& transform, AnimationType::Transform animType, Vector3 from, Vector3 to,
                        float duration, Easing::Type easingType, Callback callback) {
    VectorSetter set = VectorSetterFor(animType);
    auto result = [target = TransformRef(transform), set](Vector3 v) { set(*target, v); };
    return Task(VectorAnimationRoutine(from, to, duration, easingType, result, std::move(callback)), true, 0);
}

Task Animate::Transform(engine::Transform& transform, AnimationType::Transform animType, Vector3 to, float duration,
                        Easing::Type easingType, Mode mode, Callback callback) {
    const Vector3 from = GetTransformInitialValue(transform, animType);
    const float d = DurationFor(mode, duration, (from - to).Magnitude());
    return Transform(transform, animType, from, to, d, easingType, std::move(callback));
}

Task Animate::Transform(engine::Transform& transform, AnimationType::Transform animType, engine::Transform& target,
                        float duration, Easing::Type easingType, Mode mode, Callback callback) {
    return Transform(transform, animType, GetTransformInitialValue(target, animType), duration, easingType, mode,
                     std::move(callback));
}

Task Animate::Move(engine::Transform& transform, Vector3 from, Vector3 to, float duration, Easing::Type easingType,
                   Callback callback) {
    return Transform(transform, AnimationType::Transform::Move, from, to, duration, easingType, std::move(callback));
}
Task Animate::Move(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType, Mode mode,
                   Callback callback) {
    return Transform(transform, AnimationType::Transform::Move, to, duration, easingType, mode, std::move(callback));
}
Task Animate::MoveLocal(engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                        Easing::Type easingType, Callback callback) {
    return Transform(transform, AnimationType::Transform::MoveLocal, from, to, duration, easingType,
                     std::move(callback));
}
Task Animate::MoveLocal(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType, Mode mode,
                        Callback callback) {
    return Transform(transform, AnimationType::Transform::MoveLocal, to, duration, easingType, mode,
                     std::move(callback));
}
Task Animate::Rotate(engine::Transform& transform, Vector3 from, Vector3 to, float duration, Easing::Type easingType,
                     Callback callback) {
    return Transform(transform, AnimationType::Transform::Rotate, from, to, duration, easingType, std::move(callback));
}
Task Animate::Rotate(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType, Mode mode,
                     Callback callback) {
    return Transform(transform, AnimationType::Transform::Rotate, to, duration, easingType, mode, std::move(callback));
}
Task Animate::RotateLocal(engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                          Easing::Type easingType, Callback callback) {
    return Transform(transform, AnimationType::Transform::RotateLocal, from, to, duration, easingType,
                     std::move(callback));
}
Task Animate::RotateLocal(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType,
                          Mode mode, Callback callback) {
    return Transform(transform, AnimationType::Transform::RotateLocal, to, duration, easingType, mode,
                     std::move(callback));
}
Task Animate::Scale(engine::Transform& transform, Vector3 from, Vector3 to, float duration, Easing::Type easingType,
                    Callback callback) {
    return Transform(transform, AnimationType::Transform::Scale, from, to, duration, easingType, std::move(callback));
}
Task Animate::Scale(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType, Mode mode,
                    Callback callback) {
    return Transform(transform, AnimationType::Transform::Scale, to, duration, easingType, mode, std::move(callback));
}

Task Animate::TransformOneAxis(engine::Transform& transform, AnimationType::TransformOneAxis animType, float from,
                               float to, float duration, Easing::Type easingType, Callback callback) {
    OneAxisSetter set = OneAxisSetterFor(animType);
    auto result = [target = TransformRef(transform), set](float v) { set(*target, v); };
    return Task(FloatAnimationRoutine(from, to, duration, easingType, result, std::move(callback)), true, 0);
}

Task Animate::TransformOneAxis(engine::Transform& transform, AnimationType::TransformOneAxis animType, float to,
                               float duration, Easing::Type easingType, Callback callback) {
    return TransformOneAxis(transform, animType, GetTransformOneAxisInitialValue(transform, animType), to, duration,
                            easingType, std::move(callback));
}

Task Animate::MoveX(engine::Transform& tr, float to, float duration, Easing::Type easingType, Callback callback) {
    return TransformOneAxis(tr, AnimationType::TransformOneAxis::MoveX, to, duration, easingType, std::move(callback));
}
Task Animate::MoveY(engine::Transform& tr, float to, float duration, Easing::Type easingType, Callback callback) {
    return TransformOneAxis(tr, AnimationType::TransformOneAxis::MoveY, to, duration, easingType, std::move(callback));
}
Task Animate::MoveZ(engine::Transform& tr, float to, float duration, Easing::Type easingType, Callback callback) {
    return TransformOneAxis(tr, AnimationType::TransformOneAxis::MoveZ, to, duration, easingType, std::move(callback));
}

Task Animate::RotateAround(engine::Transform& transform, float amount, Vector3 axis, float duration,
                           Easing::Type easingType, Mode, Callback callback) {
    return Task(RotateAroundRoutine(transform, amount, axis, duration, easingType, std::move(callback)), true, 0);
}

}  // namespace Brio::Tween
