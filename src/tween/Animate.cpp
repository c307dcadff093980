/*
 * Turns a request such as "move this transform there" into a run of eased values and a small
 * lambda that writes each one to its target. Forms without a start value read it from the target
 * at the call, then pass on to the form that has both ends. The chain ends in StartValueTween,
 * which takes the ends, the easing and the lambda and gives back the Task. Transform kinds go
 * through two setter tables that must agree with two reader functions. Turning about an axis
 * stands apart, with a routine of its own. The lambdas outlive the call, so what they need is
 * captured by handle, pointer or copy.
 */
#include "src/tween/Animate.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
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
    // The parameters are taken by value so that they are copied into the coroutine's frame and
    // stay valid across the yields; a reference could outlive the caller's variable.
    const Easing::EasingMethod curve = Easing::GetEasing(easingType);
    float t = 0;
    // The first value is written at t = 0, before any wait. With a duration of 0.05 and a fixed
    // step of 0.02 the fractions are 0, 0.4 and 0.8; t then reaches 0.06 and the loop ends. A
    // duration of zero or less skips the loop, so the first step goes straight to `to`.
    while (t < duration) {
        result(from + (to - from) * curve(t / duration));
        co_yield engine::NextFixedStep();
        // Counted after the yield, so the time added belongs to the step that has just been waited
        // for.
        t += engine::Time::FixedDeltaTime();
    }
    // Needed after the loop because the fraction stays below 1 inside it; without this write the
    // target would stop short of its end value.
    result(to);
    // Runs after the last write, so the callback finds the target at its end value.
    if (callback) callback();
}

// Used to make both ends of an opacity tween from one colour, so that r, g and b are equal at the
// two ends and only alpha changes.
engine::Color WithAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

// `v` is a copy, so the caller's vector stays as it was. Axis 0, 1 and 2 are x, y and z: (1, 2, 3)
// with axis 1 and value 9 gives (1, 9, 3).
Vector3 WithAxis(Vector3 v, int axis, float value) {
    v[axis] = value;
    return v;
}

}  // namespace

// Each setter reads the current position at every write and replaces one component, so movement of
// the other two during the tween is kept. An X and a Y tween can therefore run on one transform
// together. The lambdas capture nothing, which is what lets them convert to plain function
// pointers.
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

// Unlike the one-axis setters, these replace the whole vector, so a change made to the same
// property between two steps is overwritten by the next one. A new kind needs an entry here and a
// case in GetTransformInitialValue.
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
    // Hands the routine to the caller to run; no Task is made on this path.
    return ValueRoutine<float>(from, to, duration, easingType, std::move(result), std::move(callback));
}

engine::Routine Animate::VectorAnimationRoutine(Vector3 from, Vector3 to, float duration, Easing::Type easingType,
                                                std::function<void(Vector3)> result, Callback callback) {
    // The three components share one eased fraction, so the value travels along the straight line
    // between the two ends.
    return ValueRoutine<Vector3>(from, to, duration, easingType, std::move(result), std::move(callback));
}

engine::Routine Animate::ColorAnimationRoutine(engine::Color from, engine::Color to, float duration,
                                               Easing::Type easingType, std::function<void(engine::Color)> result,
                                               Callback callback) {
    return ValueRoutine<engine::Color>(from, to, duration, easingType, std::move(result), std::move(callback));
}

// The coroutine is a lambda without captures: the closure object is gone once this function
// returns, so everything the later steps need is passed as a parameter and kept in the coroutine's
// frame.
engine::Routine Animate::RotateAroundRoutine(engine::Transform& tr, float amount, Vector3 axis, float duration,
                                             Easing::Type easingType, Callback callback) {
    // Nothing is read before the first step, so take the handle now and the values then.
    return [](TransformRef target, float amount, Vector3 axis, float duration, Easing::Type easingType,
              Callback callback) -> engine::Routine {
        const engine::Quaternion from = target->rotation();
        // The added turn stands on the left so that it applies after `from`, about an axis fixed
        // in the world; the other order would turn about the object's own axis.
        const engine::Quaternion to = engine::Quaternion::AngleAxis(amount, axis) * from;
        const Easing::EasingMethod curve = Easing::GetEasing(easingType);
        float t = 0;
        // Steps in the same way as ValueRoutine, but blends with Slerp, because rotations are not
        // mixed by adding a scaled difference. A duration of zero or less goes straight to the end
        // rotation.
        while (t < duration) {
            target->SetRotation(engine::Quaternion::Slerp(from, to, curve(t / duration)));
            co_yield engine::NextFixedStep();
            t += engine::Time::FixedDeltaTime();
        }
        target->SetRotation(to);
        if (callback) callback();
    }(TransformRef(tr), amount, axis, duration, easingType, std::move(callback));
}

// A distance of 6 at a speed of 3 gives 2; in time mode an argument of 2 stays 2 whatever the
// distance. The speed is the divisor, so it has to be above zero, and callers pass a distance that
// is not negative.
float Animate::DurationFor(Mode mode, float durationOrSpeed, float distance) {
    return mode == Mode::Speed ? distance / durationOrSpeed : durationOrSpeed;
}

// ---- readers and setters ----

Vector3 Animate::GetTransformInitialValue(const engine::Transform& t, AnimationType::Transform animationType) {
    // Has to read the same property that animationActions writes for the kind, otherwise a tween
    // without a start value would begin with a jump.
    switch (animationType) {
        case AnimationType::Transform::MoveLocal: return t.localPosition();
        case AnimationType::Transform::Rotate: return t.eulerAngles();
        case AnimationType::Transform::RotateLocal: return t.localEulerAngles();
        case AnimationType::Transform::Scale: return t.localScale();
        // Serves Move and any kind not listed, in step with VectorSetterFor, which falls back to
        // the Move setter.
        default: return t.position();
    }
}

float Animate::GetTransformOneAxisInitialValue(const engine::Transform& t,
                                               AnimationType::TransformOneAxis animationType) {
    // The one-axis counterpart, bound to animationOneAxisActions in the same way: world kinds read
    // position, local kinds localPosition.
    switch (animationType) {
        case AnimationType::TransformOneAxis::MoveY: return t.position().y;
        case AnimationType::TransformOneAxis::MoveZ: return t.position().z;
        case AnimationType::TransformOneAxis::MoveLocalX: return t.localPosition().x;
        case AnimationType::TransformOneAxis::MoveLocalY: return t.localPosition().y;
        case AnimationType::TransformOneAxis::MoveLocalZ: return t.localPosition().z;
        // Serves MoveX and any kind not listed, the same fallback as in OneAxisSetterFor.
        default: return t.position().x;
    }
}

Animate::VectorSetter Animate::VectorSetterFor(AnimationType::Transform animType) {
    auto it = animationActions.find(animType);
    // The fallback uses at(), which throws if the table has no Move entry, so that entry must
    // stay.
    return it != animationActions.end() ? it->second : animationActions.at(AnimationType::Transform::Move);
}

Animate::OneAxisSetter Animate::OneAxisSetterFor(AnimationType::TransformOneAxis animType) {
    auto it = animationOneAxisActions.find(animType);
    // Depends on the MoveX entry in the same way.
    return it != animationOneAxisActions.end() ? it->second
                                               : animationOneAxisActions.at(AnimationType::TransformOneAxis::MoveX);
}

// ---- transform operations ----

Task Animate::Transform(engine::Transform& transform, AnimationType::Transform animType, Vector3 from, Vector3 to,
                        float duration, Easing::Type easingType, Callback callback) {
    // Looked up once per tween, so the steps call the function pointer directly without searching
    // the map.
    VectorSetter set = VectorSetterFor(animType);
    // The lambda is called after this function has returned, so it holds a handle to the transform
    // and a copy of the setter rather than references to the parameters.
    auto result = [target = TransformRef(transform), set](Vector3 v) { set(*target, v); };
    return StartValueTween<engine::Vector3>(from, to, duration, easingType, std::move(result), std::move(callback));
}

Task Animate::Transform(engine::Transform& transform, AnimationType::Transform animType, Vector3 to, float duration,
                        Easing::Type easingType, Mode mode, Callback callback) {
    // Read at the call, so the start and any duration worked out from it do not follow later
    // changes to the transform.
    const Vector3 from = GetTransformInitialValue(transform, animType);
    // The distance is in the unit of the property, be it length, degrees or scale. From (0, 0, 0)
    // to (3, 4, 0) it is 5, so a speed of 2.5 gives a duration of 2.
    const float d = DurationFor(mode, duration, (from - to).Magnitude());
    return Transform(transform, animType, from, to, d, easingType, std::move(callback));
}

Task Animate::Transform(engine::Transform& transform, AnimationType::Transform animType, engine::Transform& target,
                        float duration, Easing::Type easingType, Mode mode, Callback callback) {
    // For the local kinds the value is relative to the target's parent but is applied relative to
    // this transform's parent, so the two end at the same place only if those parents match.
    return Transform(transform, animType, GetTransformInitialValue(target, animType), duration, easingType, mode,
                     std::move(callback));
}

// This and the named operations down to Scale only fix the kind and forward to Transform;
// behaviour common to them belongs there.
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
// Angles are blended as plain numbers for each component, so going from 350 to 10 turns back
// through 180 instead of forward through 0.
Task Animate::Rotate(engine::Transform& transform, Vector3 from, Vector3 to, float duration, Easing::Type easingType,
                     Callback callback) {
    return Transform(transform, AnimationType::Transform::Rotate, from, to, duration, easingType, std::move(callback));
}
// In speed mode the distance is the length of the difference between the two angle vectors: a
// start read as 350 and an end of 10 on one axis count as 340 degrees.
Task Animate::Rotate(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType, Mode mode,
                     Callback callback) {
    return Transform(transform, AnimationType::Transform::Rotate, to, duration, easingType, mode, std::move(callback));
}
Task Animate::RotateLocal(engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                          Easing::Type easingType, Callback callback) {
    return Transform(transform, AnimationType::Transform::RotateLocal, from, to, duration, easingType,
                     std::move(callback));
}
// The start comes from localEulerAngles, so the angles given must be relative to the parent as
// well.
Task Animate::RotateLocal(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType,
                          Mode mode, Callback callback) {
    return Transform(transform, AnimationType::Transform::RotateLocal, to, duration, easingType, mode,
                     std::move(callback));
}
Task Animate::Scale(engine::Transform& transform, Vector3 from, Vector3 to, float duration, Easing::Type easingType,
                    Callback callback) {
    return Transform(transform, AnimationType::Transform::Scale, from, to, duration, easingType, std::move(callback));
}
// In speed mode the three axes count together: from (1, 1, 1) to (2, 2, 2) the distance is about
// 1.73, so a speed of 1 takes 1.73, not 1.
Task Animate::Scale(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType, Mode mode,
                    Callback callback) {
    return Transform(transform, AnimationType::Transform::Scale, to, duration, easingType, mode, std::move(callback));
}

Task Animate::TransformOneAxis(engine::Transform& transform, AnimationType::TransformOneAxis animType, float from,
                               float to, float duration, Easing::Type easingType, Callback callback) {
    OneAxisSetter set = OneAxisSetterFor(animType);
    // Only the one component passes through the tween; the setter fetches the other two afresh at
    // each write.
    auto result = [target = TransformRef(transform), set](float v) { set(*target, v); };
    return StartValueTween<float>(from, to, duration, easingType, std::move(result), std::move(callback));
}

Task Animate::TransformOneAxis(engine::Transform& transform, AnimationType::TransformOneAxis animType, float to,
                               float duration, Easing::Type easingType, Callback callback) {
    // There is no mode here, so the duration is a time however far the value has to go.
    return TransformOneAxis(transform, animType, GetTransformOneAxisInitialValue(transform, animType), to, duration,
                            easingType, std::move(callback));
}

// Starts from the world x at the call and leaves y and z to whatever else moves the transform.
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
    // The mode parameter is unnamed and unused, and the start rotation is read inside the routine
    // instead of at the call.
    return Task(RotateAroundRoutine(transform, amount, axis, duration, easingType, std::move(callback)), true, 0);
}

// ---- other targets ----

Task Animate::Opacity(engine::SpriteRenderer& sprite, float from, float to, float duration, Easing::Type easingType,
                      Callback callback) {
    // Goes through the colour tween, so a change of r, g or b made elsewhere during the fade is
    // overwritten at the next step; SpriteAlpha is the variant that keeps it.
    return Color(sprite, WithAlpha(sprite.color, from), WithAlpha(sprite.color, to), duration, easingType,
                 std::move(callback));
}
Task Animate::Opacity(engine::SpriteRenderer& sprite, float to, float duration, Easing::Type easingType, Mode mode,
                      Callback callback) {
    const float from = sprite.color.a;
    // The absolute difference keeps the duration positive when fading out: from 1 to 0.25 at a
    // speed of 0.5 gives 1.5.
    return Opacity(sprite, from, to, DurationFor(mode, duration, std::fabs(from - to)), easingType,
                   std::move(callback));
}

Task Animate::Color(engine::SpriteRenderer& sprite, engine::Color from, engine::Color to, float duration,
                    Easing::Type easingType, Callback callback) {
    auto result = [target = engine::Ref<engine::SpriteRenderer>(sprite)](engine::Color c) { target->color = c; };
    return StartValueTween<engine::Color>(from, to, duration, easingType, std::move(result), std::move(callback));
}
Task Animate::Color(engine::SpriteRenderer& sprite, engine::Color to, float duration, Easing::Type easingType,
                    Mode mode, Callback callback) {
    const engine::Color from = sprite.color;
    // Red (1, 0, 0) to black is a distance of 1. Two colours that differ only in alpha have
    // distance 0, which makes the duration 0 in speed mode.
    const float distance = Vector3{from.r - to.r, from.g - to.g, from.b - to.b}.Magnitude();
    return Color(sprite, from, to, DurationFor(mode, duration, distance), easingType, std::move(callback));
}

Task Animate::SpriteAlpha(engine::SpriteRenderer& sprite, float from, float to, float duration,
                          Easing::Type easingType, Callback callback) {
    auto result = [target = engine::Ref<engine::SpriteRenderer>(sprite)](float a) {
        // Reads the colour again at each step, so r, g and b may be changed by something else
        // while alpha is tweened.
        target->color = WithAlpha(target->color, a);
    };
    return StartValueTween<float>(from, to, duration, easingType, std::move(result), std::move(callback));
}

Task Animate::OrtographicSize(engine::Camera& camera, float from, float to, float duration, Easing::Type easingType,
                              Callback callback) {
    // The handle is what the later steps write through; the camera reference itself is not kept.
    auto result = [target = engine::Ref<engine::Camera>(camera)](float v) { target->orthographicSize = v; };
    return StartValueTween<float>(from, to, duration, easingType, std::move(result), std::move(callback));
}
Task Animate::OrtographicSize(engine::Camera& camera, float to, float duration, Easing::Type easingType,
                              Callback callback) {
    // The current size is read once, as the argument is evaluated, and serves as the fixed start.
    return OrtographicSize(camera, camera.orthographicSize, to, duration, easingType, std::move(callback));
}

Task Animate::Opacity(engine::Renderer& renderer, float from, float to, float duration, Easing::Type easingType,
                      Callback callback) {
    // Read once for r, g and b, so both ends share them; the renderer must have a material at this
    // point.
    const engine::Color c = renderer.material()->color();
    // The material is fetched from the renderer at each write, so a material replaced during the
    // fade receives the remaining values.
    auto result = [target = engine::Ref<engine::Renderer>(renderer)](engine::Color v) { target->material()->SetColor(v); };
    return StartValueTween<engine::Color>(WithAlpha(c, from), WithAlpha(c, to), duration, easingType, std::move(result),
                                      std::move(callback));
}
Task Animate::Opacity(engine::Renderer& renderer, float to, float duration, Easing::Type easingType,
                      Callback callback) {
    return Opacity(renderer, renderer.material()->color().a, to, duration, easingType, std::move(callback));
}

Task Animate::BlendShape(engine::SkinnedMeshRenderer& renderer, int blendShape, float from, float to, float duration,
                         Easing::Type easingType, Callback callback) {
    // The shape index is captured by value along with the handle, since the parameter is gone when
    // the steps run.
    auto result = [target = engine::Ref<engine::SkinnedMeshRenderer>(renderer), blendShape](float w) {
        target->SetBlendShapeWeight(blendShape, w);
    };
    return StartValueTween<float>(from, to, duration, easingType, std::move(result), std::move(callback));
}
Task Animate::BlendShape(engine::SkinnedMeshRenderer& renderer, int blendShape, float to, float duration,
                         Easing::Type easingType, Callback callback) {
    // The start is this shape's current weight, so `to` has to be on the same scale as the
    // renderer's weights.
    return BlendShape(renderer, blendShape, renderer.GetBlendShapeWeight(blendShape), to, duration, easingType,
                      std::move(callback));
}

Task Animate::Volume(engine::AudioSource& audioSource, float from, float to, float duration, Easing::Type easingType,
                     Callback callback) {
    auto result = [target = engine::Ref<engine::AudioSource>(audioSource)](float v) { target->volume = v; };
    return StartValueTween<float>(from, to, duration, easingType, std::move(result), std::move(callback));
}
Task Animate::Volume(engine::AudioSource& audioSource, float to, float duration, Easing::Type easingType, Mode mode,
                     Callback callback) {
    const float from = audioSource.volume;
    // The mode is resolved here, because the form with both ends takes a plain duration.
    return Volume(audioSource, from, to, DurationFor(mode, duration, std::fabs(from - to)), easingType,
                  std::move(callback));
}

Task Animate::Volume(engine::AudioMixerGroup& mixerGroup, const std::string& property, float from, float to,
                     float duration, Easing::Type easingType, Mode mode, Callback callback) {
    // Mixers and their groups are assets that live for the whole run.
    auto result = [group = &mixerGroup, property](float v) {
        // The mixer is asked for at each step; while the group has none the write is skipped and
        // the tween runs on. `property` is captured as a copy because the caller's string may be
        // gone by then.
        if (engine::AudioMixer* mixer = group->audioMixer()) mixer->SetFloat(property, v);
    };
    // This form resolves the mode itself: from -20 to 0 at a speed of 10 gives a duration of 2.
    return StartValueTween<float>(from, to, DurationFor(mode, duration, std::fabs(from - to)), easingType, std::move(result),
                                      std::move(callback));
}
Task Animate::Volume(engine::AudioMixerGroup& mixerGroup, const std::string& property, float to, float duration,
                     Easing::Type easingType, Mode mode, Callback callback) {
    float from = 0;
    // `from` keeps its 0 when the group has no mixer, so the tween then starts from 0.
    if (engine::AudioMixer* mixer = mixerGroup.audioMixer()) mixer->GetFloat(property, from);
    // Mode and duration are passed on untouched, because the called form converts them; converting
    // here as well would divide by the speed twice.
    return Volume(mixerGroup, property, from, to, duration, easingType, mode, std::move(callback));
}

Task Animate::Saturation(engine::PostProcessing& volume, float to, float duration, Easing::Type easingType,
                         Callback callback) {
    auto result = [target = engine::Ref<engine::PostProcessing>(volume)](float v) { target->saturation = v; };
    // The start is the saturation at the call, and the duration is a time, as there is no mode.
    return StartValueTween<float>(volume.saturation, to, duration, easingType, std::move(result), std::move(callback));
}

Task Animate::Opacity(engine::Text& text, float from, float to, float duration, Easing::Type easingType,
                      Callback callback) {
    auto result = [target = engine::Ref<engine::Text>(text)](engine::Color c) { target->color = c; };
    // Both ends take r, g and b from the text as it is now, so a recolouring during the fade lasts
    // only until the next step.
    return StartValueTween<engine::Color>(WithAlpha(text.color, from), WithAlpha(text.color, to), duration, easingType,
                                      std::move(result), std::move(callback));
}
Task Animate::Opacity(engine::Text& text, float to, float duration, Easing::Type easingType, Mode mode,
                      Callback callback) {
    const float from = text.color.a;
    // A fade from 0.2 to 1 at a speed of 0.4 has a distance of 0.8 and so a duration of 2.
    return Opacity(text, from, to, DurationFor(mode, duration, std::fabs(from - to)), easingType, std::move(callback));
}

}  // namespace Brio::Tween
