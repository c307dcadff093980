#pragma once
#include <functional>
#include <map>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "src/tween/AnimationType.h"
#include "src/tween/Easing.h"
#include "src/tween/Task.h"

namespace Brio::Tween {

// The tween operations. Each builds a value routine, wraps it in an auto-started Task and returns
// it; values are applied once per fixed physics step, the last one exactly `to`.
class Animate {
public:
    using Callback = std::function<void()>;
    using Vector3 = engine::Vector3;
    using Color = engine::Color;
    static constexpr Easing::Type Linear = Easing::Type::Linear;

    // ---- transforms ----
    static Task Transform(engine::Transform& transform, AnimationType::Transform animType, Vector3 from, Vector3 to,
                          float duration, Easing::Type easingType = Linear, Callback callback = {});
    static Task Transform(engine::Transform& transform, AnimationType::Transform animType, Vector3 to, float duration,
                          Easing::Type easingType = Linear, Mode mode = Mode::Time, Callback callback = {});
    // `to` is the target's value for `animType`, read once now.
    static Task Transform(engine::Transform& transform, AnimationType::Transform animType, engine::Transform& target,
                          float duration, Easing::Type easingType = Linear, Mode mode = Mode::Time,
                          Callback callback = {});

    static Task Move(engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                     Easing::Type easingType = Linear, Callback callback = {});
    static Task Move(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType = Linear,
                     Mode mode = Mode::Time, Callback callback = {});
    static Task MoveLocal(engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                          Easing::Type easingType = Linear, Callback callback = {});
    static Task MoveLocal(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType = Linear,
                          Mode mode = Mode::Time, Callback callback = {});
    static Task Rotate(engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                       Easing::Type easingType = Linear, Callback callback = {});
    static Task Rotate(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType = Linear,
                       Mode mode = Mode::Time, Callback callback = {});
    static Task RotateLocal(engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                            Easing::Type easingType = Linear, Callback callback = {});
    static Task RotateLocal(engine::Transform& transform, Vector3 to, float duration,
                            Easing::Type easingType = Linear, Mode mode = Mode::Time, Callback callback = {});
    static Task Scale(engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                      Easing::Type easingType = Linear, Callback callback = {});
    static Task Scale(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType = Linear,
                      Mode mode = Mode::Time, Callback callback = {});

    static Task TransformOneAxis(engine::Transform& transform, AnimationType::TransformOneAxis animType, float from,
                                 float to, float duration, Easing::Type easingType = Linear, Callback callback = {});
    static Task TransformOneAxis(engine::Transform& transform, AnimationType::TransformOneAxis animType, float to,
                                 float duration, Easing::Type easingType = Linear, Callback callback = {});
    static Task MoveX(engine::Transform& tr, float to, float duration, Easing::Type easingType = Linear,
                      Callback callback = {});
    static Task MoveY(engine::Transform& tr, float to, float duration, Easing::Type easingType = Linear,
                      Callback callback = {});
    static Task MoveZ(engine::Transform& tr, float to, float duration, Easing::Type easingType = Linear,
                      Callback callback = {});

    // Turns by `amount` degrees about the world axis `axis`; `mode` has no effect.
    static Task RotateAround(engine::Transform& transform, float amount, Vector3 axis, float duration,
                             Easing::Type easingType = Linear, Mode mode = Mode::Time, Callback callback = {});

    // ---- the value routines, returned unstarted ----
    static engine::Routine FloatAnimationRoutine(float from, float to, float duration, Easing::Type easingType,
                                                 std::function<void(float)> result, Callback callback = {});
    static engine::Routine VectorAnimationRoutine(Vector3 from, Vector3 to, float duration, Easing::Type easingType,
                                                  std::function<void(Vector3)> result, Callback callback = {});
    static engine::Routine ColorAnimationRoutine(Color from, Color to, float duration, Easing::Type easingType,
                                                 std::function<void(Color)> result, Callback callback = {});
    static engine::Routine RotateAroundRoutine(engine::Transform& tr, float amount, Vector3 axis, float duration,
                                               Easing::Type easingType = Linear, Callback callback = {});

    // distance / speed in speed mode; the argument itself in time mode.
    static float DurationFor(Mode mode, float durationOrSpeed, float distance);

private:
    using OneAxisSetter = void (*)(engine::Transform&, float);
    using VectorSetter = void (*)(engine::Transform&, Vector3);
    static const std::map<AnimationType::TransformOneAxis, OneAxisSetter> animationOneAxisActions;
    static const std::map<AnimationType::Transform, VectorSetter> animationActions;

    static Vector3 GetTransformInitialValue(const engine::Transform& t, AnimationType::Transform animationType);
    static float GetTransformOneAxisInitialValue(const engine::Transform& t,
                                                 AnimationType::TransformOneAxis animationType);
    static VectorSetter VectorSetterFor(AnimationType::Transform animType);
    static OneAxisSetter OneAxisSetterFor(AnimationType::TransformOneAxis animType);
};

}  // namespace Brio::Tween
