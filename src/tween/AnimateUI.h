/*
 * Gives callers a set of static calls that start a tween on a UI element and return its Task; the
 * class keeps no state between them. Most actions come in two forms: one takes both ends, the
 * other only the target and starts from what the element holds now. The Image templates pick the
 * property at run time, pass their ends through TypeConversion and finish in the private colour
 * tween.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/tween/Animate.h"
#include "src/tween/AnimationUIType.h"
#include "src/tween/Easing.h"
#include "src/tween/Task.h"
#include "src/tween/TypeConversion.h"

namespace Brio::Tween::UI {

// Tweens of UI elements: opacity of images, texts and canvas groups, image fill, a number counted
// in a text, and an image's colour or opacity by kind.
class AnimateUI {
public:
    using Callback = std::function<void()>;
    // This is the enum value, not the curve function Easing::Linear; it keeps the default
    // arguments below short.
    static constexpr Easing::Type Linear = Easing::Type::Linear;

    static Task Opacity(engine::Image& image, float from, float to, float duration, Easing::Type easingType = Linear,
                        Callback callback = {});
    // The number of floats selects the overload: two mean target and duration, three mean start,
    // target and duration. Opacity(image, 0, 2) fades to 0 in two seconds, and Opacity(image, 0,
    // 1, 2) fades from 0 to 1 in two seconds. Easing::Type is a scoped enum and cannot be mistaken
    // for a third float.
    static Task Opacity(engine::Image& image, float to, float duration, Easing::Type easingType = Linear,
                        Mode mode = Mode::Time, Callback callback = {});
    static Task Opacity(engine::Text& text, float from, float to, float duration, Easing::Type easingType = Linear,
                        Callback callback = {});
    static Task Opacity(engine::Text& text, float to, float duration, Easing::Type easingType = Linear,
                        Mode mode = Mode::Time, Callback callback = {});
    static Task Opacity(engine::CanvasGroup& canvasGroup, float from, float to, float duration,
                        Easing::Type easingType = Linear, Callback callback = {});
    // The starting alpha is taken when this is called, not when the tween takes its first step.
    static Task Opacity(engine::CanvasGroup& canvasGroup, float to, float duration, Easing::Type easingType = Linear,
                        Mode mode = Mode::Time, Callback callback = {});

    static Task Fill(engine::Image& image, float from, float to, float duration, Easing::Type easingType = Linear,
                     Callback callback = {});
    static Task Fill(engine::Image& image, float to, float duration, Easing::Type easingType = Linear,
                     Callback callback = {});

    // Writes the value as decimal text at every step. The to-only form reads the text as a number
    // and throws std::invalid_argument when it is not one.
    static Task FillPercentage(engine::Text& text, float from, float to, float duration,
                               Easing::Type easingType = Linear, Callback callback = {});
    // With the text "40" and a target of 100 the count runs from 40 to 100.
    static Task FillPercentage(engine::Text& text, float to, float duration, Easing::Type easingType = Linear,
                               Callback callback = {});

    // Colour takes colours, Opacity floats (else InvalidCastException, no task); another kind: none.
    template <class T>
    static std::optional<Task> Image(engine::Image& image, AnimationUIType::Image animType, T from, T to,
                                     float duration, Easing::Type easingType = Linear, Callback callback = {}) {
        // The enum may hold a number that names neither kind, for instance 2 cast from stored
        // data. Such a value matches no case and reaches the nullopt below, so callers have to
        // test the result before using the task.
        switch (animType) {
            case AnimationUIType::Image::Color:
                return ImageColor(image, TypeConversion::Color(from), TypeConversion::Color(to), duration, easingType,
                                  std::move(callback));
            case AnimationUIType::Image::Opacity: {
                // Both alphas are converted before anything is started. With 0 and 0.5 on an image
                // coloured (0.2, 0.4, 0.6, 1), the tween runs from (0.2, 0.4, 0.6, 0) to (0.2,
                // 0.4, 0.6, 0.5).
                const float a = TypeConversion::Float(from), b = TypeConversion::Float(to);
                const engine::Color c = image.color;
                return ImageColor(image, {c.r, c.g, c.b, a}, {c.r, c.g, c.b, b}, duration, easingType,
                                  std::move(callback));
            }
        }
        return std::nullopt;
    }
    // Both ends of the longer form share one T, while this one deduces T from the target alone,
    // since the start is the image's own colour.
    template <class T>
    static std::optional<Task> Image(engine::Image& image, AnimationUIType::Image animType, T to, float duration,
                                     Easing::Type easingType = Linear, Callback callback = {}) {
        // Serves as the start in both cases; for Opacity it also supplies the red, green and blue
        // of the target, so only alpha moves.
        const engine::Color c = image.color;
        switch (animType) {
            case AnimationUIType::Image::Color:
                return ImageColor(image, c, TypeConversion::Color(to), duration, easingType, std::move(callback));
            case AnimationUIType::Image::Opacity:
                return ImageColor(image, c, {c.r, c.g, c.b, TypeConversion::Float(to)}, duration, easingType,
                                  std::move(callback));
        }
        return std::nullopt;
    }

    // The text FillPercentage writes, and reads back.
    static std::string NumberText(float value);
    // A number beyond the range of float, such as "1e99", is rejected like any other unreadable
    // text.
    static float ParseNumber(const std::string& text);

private:
    // Common end of the image fades and the Image templates. Outside callers reach a plain colour
    // tween through Image with the Color kind.
    static Task ImageColor(engine::Image& image, engine::Color from, engine::Color to, float duration,
                           Easing::Type easingType, Callback callback);
    // Serves the text fades only; there is no public call for changing a text's colour.
    static Task TextColor(engine::Text& text, engine::Color from, engine::Color to, float duration,
                          Easing::Type easingType, Callback callback);
};

}  // namespace Brio::Tween::UI
