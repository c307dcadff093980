/*
 * Declares a family of static operations that animate one property of one engine object and return
 * the running work as a Task. They mostly come in pairs: one form takes both ends, the other reads
 * the start from the object at the call. Where a Mode is accepted, the duration argument can
 * instead be a speed, which DurationFor converts using the distance between the ends. The template
 * operations are defined here because the value type chosen by the caller decides what is written,
 * and they return an empty optional where no tween fits. The private tables, setters and readers
 * serve the transform operations and have to cover the same kinds.
 */
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/routine/Routine.h"
#include "src/tween/AnimationType.h"
#include "src/tween/Easing.h"
#include "src/tween/Task.h"
#include "src/tween/TypeConversion.h"
#include "src/tween/ValueTween.h"

namespace Brio::Tween {

// The tween operations. Each builds a value routine, wraps it in an auto-started Task and returns
// it; values are applied once per fixed physics step, the last one exactly `to`.
class Animate {
public:
    using Callback = std::function<void()>;
    using Vector3 = engine::Vector3;
    // Lets the default arguments below name the easing briefly; a call that leaves the easing out
    // runs at an even rate.
    static constexpr Easing::Type Linear = Easing::Type::Linear;

    // ---- transforms ----
    static Task Transform(engine::Transform& transform, AnimationType::Transform animType, Vector3 from, Vector3 to,
                          float duration, Easing::Type easingType = Linear, Callback callback = {});
    // In Mode::Speed `duration` is read as a speed, and the time follows from how far the property
    // is from `to` at the call.
    static Task Transform(engine::Transform& transform, AnimationType::Transform animType, Vector3 to, float duration,
                          Easing::Type easingType = Linear, Mode mode = Mode::Time, Callback callback = {});
    // `to` is the target's value for `animType`, read once now.
    static Task Transform(engine::Transform& transform, AnimationType::Transform animType, engine::Transform& target,
                          float duration, Easing::Type easingType = Linear, Mode mode = Mode::Time,
                          Callback callback = {});

    // World position with both ends given. The start is applied as it stands, so the object jumps
    // there if it is elsewhere.
    static Task Move(engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                     Easing::Type easingType = Linear, Callback callback = {});
    // Starts from the current world position; passing Mode::Speed makes objects at different
    // distances travel at the same average rate.
    static Task Move(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType = Linear,
                     Mode mode = Mode::Time, Callback callback = {});
    // Positions are relative to the parent, so the object goes on following its parent while the
    // tween runs.
    static Task MoveLocal(engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                          Easing::Type easingType = Linear, Callback callback = {});
    static Task MoveLocal(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType = Linear,
                          Mode mode = Mode::Time, Callback callback = {});
    // The vectors are Euler angles in degrees in world space, blended component by component, so
    // the ends chosen also decide the direction of the turn.
    static Task Rotate(engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                       Easing::Type easingType = Linear, Callback callback = {});
    // The start is read back from the transform as Euler angles, which may be a different set of
    // numbers from those last written for the same rotation.
    static Task Rotate(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType = Linear,
                       Mode mode = Mode::Time, Callback callback = {});
    // As Rotate, but relative to the parent's rotation.
    static Task RotateLocal(engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                            Easing::Type easingType = Linear, Callback callback = {});
    static Task RotateLocal(engine::Transform& transform, Vector3 to, float duration,
                            Easing::Type easingType = Linear, Mode mode = Mode::Time, Callback callback = {});
    // Writes the local scale, so the size seen on screen also depends on the scales of the
    // parents.
    static Task Scale(engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                      Easing::Type easingType = Linear, Callback callback = {});
    static Task Scale(engine::Transform& transform, Vector3 to, float duration, Easing::Type easingType = Linear,
                      Mode mode = Mode::Time, Callback callback = {});

    // Drives a single component and leaves the other two as they are at each step, so tweens on
    // different axes can overlap.
    static Task TransformOneAxis(engine::Transform& transform, AnimationType::TransformOneAxis animType, float from,
                                 float to, float duration, Easing::Type easingType = Linear, Callback callback = {});
    // Starts from the component's current value. There is no mode, so `duration` is a time.
    static Task TransformOneAxis(engine::Transform& transform, AnimationType::TransformOneAxis animType, float to,
                                 float duration, Easing::Type easingType = Linear, Callback callback = {});
    // Shorthand for the world axes; the local axes are reached through TransformOneAxis with a
    // MoveLocal kind.
    static Task MoveX(engine::Transform& tr, float to, float duration, Easing::Type easingType = Linear,
                      Callback callback = {});
    static Task MoveY(engine::Transform& tr, float to, float duration, Easing::Type easingType = Linear,
                      Callback callback = {});
    static Task MoveZ(engine::Transform& tr, float to, float duration, Easing::Type easingType = Linear,
                      Callback callback = {});

    // Turns by `amount` degrees about the world axis `axis`; `mode` has no effect.
    static Task RotateAround(engine::Transform& transform, float amount, Vector3 axis, float duration,
                             Easing::Type easingType = Linear, Mode mode = Mode::Time, Callback callback = {});

    // ---- sprites, cameras, materials, blend shapes, audio, post-processing, world texts ----
    // The opacity tweens write the whole colour with the r, g, b read at the call.
    static Task Opacity(engine::SpriteRenderer& sprite, float from, float to, float duration,
                        Easing::Type easingType = Linear, Callback callback = {});
    // In speed mode the speed is alpha per second: from 1 to 0 at 2 takes 0.5.
    static Task Opacity(engine::SpriteRenderer& sprite, float to, float duration, Easing::Type easingType = Linear,
                        Mode mode = Mode::Time, Callback callback = {});
    // Inside this class `Color` names this operation, so the colour type has to be written
    // engine::Color.
    static Task Color(engine::SpriteRenderer& sprite, engine::Color from, engine::Color to, float duration,
                      Easing::Type easingType = Linear, Callback callback = {});
    // In speed mode the distance counts r, g and b, not alpha.
    static Task Color(engine::SpriteRenderer& sprite, engine::Color to, float duration,
                      Easing::Type easingType = Linear, Mode mode = Mode::Time, Callback callback = {});
    // Color takes colours and writes the colour; A takes floats and writes only alpha (a value of
    // the wrong type throws InvalidCastException, no task); R, G, B and others: none.
    template <class T>
    static std::optional<Task> Sprite(engine::SpriteRenderer& sprite, AnimationType::Sprite animType, T from, T to,
                                      float duration, Easing::Type easingType = Linear, Callback callback = {}) {
        // The kind is known only at run time, so both conversions are compiled for each T, and a T
        // that does not suit the kind shows up when the conversion runs.
        switch (animType) {
            case AnimationType::Sprite::Color:
                return Color(sprite, TypeConversion::Color(from), TypeConversion::Color(to), duration, easingType,
                             std::move(callback));
            case AnimationType::Sprite::A:
                // Goes to SpriteAlpha rather than Opacity, so the sprite's r, g and b can change
                // freely during the tween.
                return SpriteAlpha(sprite, TypeConversion::Float(from), TypeConversion::Float(to), duration,
                                   easingType, std::move(callback));
            default:
                // No tween starts and `callback` is dropped without being called, so a caller
                // waiting for it must test the optional first.
                return std::nullopt;
        }
    }

    // Sets the camera's orthographicSize directly; the start given is applied as it stands,
    // whatever the size is at the call.
    static Task OrtographicSize(engine::Camera& camera, float from, float to, float duration,
                                Easing::Type easingType = Linear, Callback callback = {});
    // Takes the current size as the start, and `duration` is a time.
    static Task OrtographicSize(engine::Camera& camera, float to, float duration, Easing::Type easingType = Linear,
                                Callback callback = {});

    // By the value type: a colour, float or int property (ints written truncated toward zero);
    // any other type: none. The renderer form writes the renderer's own material copy.
    template <class T>
    static std::optional<Task> Material(engine::Renderer& renderer, const std::string& property, T from, T to,
                                        float duration, Easing::Type easingType = Linear, Callback callback = {}) {
        // The renderer is held by handle because the getter below is called at each write, long
        // after this function has returned.
        engine::Ref<engine::Renderer> target(renderer);
        // The explicit reference return type matters: without it the lambda would return a
        // Material by value, and the writes would go to a temporary copy.
        return MaterialTween([target]() -> engine::Material& { return *target->material(); }, property, from, to,
                             duration, easingType, std::move(callback));
    }
    // Writes to the very material passed in, so whatever else uses that material shows the change
    // too.
    template <class T>
    static std::optional<Task> Material(engine::Material& material, const std::string& property, T from, T to,
                                        float duration, Easing::Type easingType = Linear, Callback callback = {}) {
        engine::Ref<engine::Material> target(material);
        // Gives MaterialTween the same kind of getter as the renderer form, so the choice by value
        // type is written only once.
        return MaterialTween([target]() -> engine::Material& { return *target; }, property, from, to, duration,
                             easingType, std::move(callback));
    }

    // The main colour of the renderer's own material.
    static Task Opacity(engine::Renderer& renderer, float from, float to, float duration,
                        Easing::Type easingType = Linear, Callback callback = {});
    // Starts from the alpha of the material's main colour at the call; `duration` is a time.
    static Task Opacity(engine::Renderer& renderer, float to, float duration, Easing::Type easingType = Linear,
                        Callback callback = {});

    // `blendShape` is the index of the shape on the mesh, and the weights go to the renderer
    // unscaled.
    static Task BlendShape(engine::SkinnedMeshRenderer& renderer, int blendShape, float from, float to,
                           float duration, Easing::Type easingType = Linear, Callback callback = {});
    // Reads that shape's current weight as the start, so an interrupted tween can be continued
    // without a jump.
    static Task BlendShape(engine::SkinnedMeshRenderer& renderer, int blendShape, float to, float duration,
                           Easing::Type easingType = Linear, Callback callback = {});

    static Task Volume(engine::AudioSource& audioSource, float from, float to, float duration,
                       Easing::Type easingType = Linear, Callback callback = {});
    // In speed mode the speed is volume per second: from 0.2 to 1 at 0.4 takes 2.
    static Task Volume(engine::AudioSource& audioSource, float to, float duration, Easing::Type easingType = Linear,
                       Mode mode = Mode::Time, Callback callback = {});
    // An exposed float parameter of the group's mixer; one it does not expose reads as 0.
    static Task Volume(engine::AudioMixerGroup& mixerGroup, const std::string& property, float from, float to,
                       float duration, Easing::Type easingType = Linear, Mode mode = Mode::Time,
                       Callback callback = {});
    // Reads the start from the mixer. In speed mode the distance is in the parameter's own unit,
    // so the speed must be given in that unit.
    static Task Volume(engine::AudioMixerGroup& mixerGroup, const std::string& property, float to, float duration,
                       Easing::Type easingType = Linear, Mode mode = Mode::Time, Callback callback = {});

    // Starts from the current saturation; there is no form that takes a start value.
    static Task Saturation(engine::PostProcessing& volume, float to, float duration, Easing::Type easingType = Linear,
                           Callback callback = {});

    // A world-space text.
    static Task Opacity(engine::Text& text, float from, float to, float duration, Easing::Type easingType = Linear,
                        Callback callback = {});
    // The speed, where one is given, is alpha per second, as for sprites.
    static Task Opacity(engine::Text& text, float to, float duration, Easing::Type easingType = Linear,
                        Mode mode = Mode::Time, Callback callback = {});

    // ---- the value routines, returned unstarted ----
    static engine::Routine FloatAnimationRoutine(float from, float to, float duration, Easing::Type easingType,
                                                 std::function<void(float)> result, Callback callback = {});
    // `result` receives each value and decides what to do with it, so this serves targets that
    // have no operation above. It must stay callable until the routine ends.
    static engine::Routine VectorAnimationRoutine(Vector3 from, Vector3 to, float duration, Easing::Type easingType,
                                                  std::function<void(Vector3)> result, Callback callback = {});
    static engine::Routine ColorAnimationRoutine(engine::Color from, engine::Color to, float duration,
                                                 Easing::Type easingType, std::function<void(engine::Color)> result,
                                                 Callback callback = {});
    // The end rotation is worked out when the routine takes its first step, so it is relative to
    // the rotation at that moment and not at the call.
    static engine::Routine RotateAroundRoutine(engine::Transform& tr, float amount, Vector3 axis, float duration,
                                               Easing::Type easingType = Linear, Callback callback = {});

    // distance / speed in speed mode; the argument itself in time mode.
    static float DurationFor(Mode mode, float durationOrSpeed, float distance);

private:
    // Reached through Sprite with the A kind. It tweens a bare float, where the sprite Opacity
    // tweens a whole colour.
    static Task SpriteAlpha(engine::SpriteRenderer& sprite, float from, float to, float duration,
                            Easing::Type easingType, Callback callback);
    // `get` returns the material to write to and is called anew for each value; T selects the
    // branch at compile time, so only the matching one is instantiated.
    template <class T, class Get>
    static std::optional<Task> MaterialTween(Get get, const std::string& property, T from, T to, float duration,
                                             Easing::Type easingType, Callback callback) {
        // The types must match exactly: ends written as 1.0f select the float branch, while 1.0
        // makes T a double and ends in the empty optional.
        if constexpr (std::is_same_v<T, engine::Color>) {
            // `get` and `property` are copied into the lambda, because the string passed by
            // reference may be gone before the last step.
            auto result = [get, property](engine::Color c) { get().SetColor(property, c); };
            return StartValueTween<engine::Color>(TypeConversion::Color(from), TypeConversion::Color(to), duration,
                                              easingType, std::move(result), std::move(callback));
        } else if constexpr (std::is_same_v<T, float>) {
            auto result = [get, property](float v) { get().SetFloat(property, v); };
            return StartValueTween<float>(TypeConversion::Float(from), TypeConversion::Float(to), duration,
                                              easingType, std::move(result), std::move(callback));
        } else if constexpr (std::is_same_v<T, int>) {
            // The tween itself runs on floats and is converted only when written. A linear tween
            // from 0 to 3 is at 1.5 halfway and writes 1; 3 is written once the value gets there.
            auto result = [get, property](float v) { get().SetInt(property, engine::Mathf::SaturatingInt(v)); };
            return StartValueTween<float>(static_cast<float>(TypeConversion::Int(from)),
                                              static_cast<float>(TypeConversion::Int(to)), duration, easingType,
                                              std::move(result), std::move(callback));
        } else {
            (void)get, (void)property, (void)from, (void)to, (void)duration, (void)easingType, (void)callback;
            // Nothing has been started and the callback will not run; the casts above only mark
            // the parameters as used in this branch.
            return std::nullopt;
        }
    }

    using OneAxisSetter = void (*)(engine::Transform&, float);
    using VectorSetter = void (*)(engine::Transform&, Vector3);
    // Keyed by kind, with OneAxisSetterFor as the way in. A kind added to the enum needs an entry
    // here and a case in GetTransformOneAxisInitialValue, or it is treated as MoveX.
    static const std::map<AnimationType::TransformOneAxis, OneAxisSetter> animationOneAxisActions;
    static const std::map<AnimationType::Transform, VectorSetter> animationActions;

    // Supplies the start for the forms without `from`, and the end for the form that takes a
    // target transform.
    static Vector3 GetTransformInitialValue(const engine::Transform& t, AnimationType::Transform animationType);
    static float GetTransformOneAxisInitialValue(const engine::Transform& t,
                                                 AnimationType::TransformOneAxis animationType);
    // Gives the Move setter for a kind without an entry, so the result can be called without a
    // null test.
    static VectorSetter VectorSetterFor(AnimationType::Transform animType);
    static OneAxisSetter OneAxisSetterFor(AnimationType::TransformOneAxis animType);
};

}  // namespace Brio::Tween
