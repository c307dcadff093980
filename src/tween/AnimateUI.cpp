/*
 * Turns requests to fade, recolour, fill or count on a UI element into value tweens. Each of them
 * ends in StartValueTween, which receives the two end values and a small setter lambda that writes
 * a value to the element. Forms without a start value read it from the element at the moment of
 * the call and forward to the from-to form. Image and text opacity pass through the colour tweens
 * and so write whole colours, while a canvas group has an alpha of its own.
 */
#include "src/tween/AnimateUI.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Object.h"

namespace Brio::Tween::UI {
namespace {
engine::Color WithAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }
}  // namespace

Task AnimateUI::ImageColor(engine::Image& image, engine::Color from, engine::Color to, float duration,
                           Easing::Type easingType, Callback callback) {
    // The setter is moved into the tween, so it carries an engine::Ref of its own instead of
    // capturing the parameter by reference.
    auto result = [target = engine::Ref<engine::Image>(image)](engine::Color c) { target->color = c; };
    return StartValueTween<engine::Color>(from, to, duration, easingType, std::move(result), std::move(callback));
}

Task AnimateUI::TextColor(engine::Text& text, engine::Color from, engine::Color to, float duration,
                          Easing::Type easingType, Callback callback) {
    auto result = [target = engine::Ref<engine::Text>(text)](engine::Color c) { target->color = c; };
    return StartValueTween<engine::Color>(from, to, duration, easingType, std::move(result), std::move(callback));
}

Task AnimateUI::Opacity(engine::Image& image, float from, float to, float duration, Easing::Type easingType,
                        Callback callback) {
    // Red, green and blue are read once, here, and both ends share them, so a colour change made
    // elsewhere during the fade is overwritten by the next step. An image at (1, 0.5, 0, 0.3)
    // faded from 0 to 1 runs from (1, 0.5, 0, 0) to (1, 0.5, 0, 1); its current alpha of 0.3 plays
    // no part.
    return ImageColor(image, WithAlpha(image.color, from), WithAlpha(image.color, to), duration, easingType,
                      std::move(callback));
}
Task AnimateUI::Opacity(engine::Image& image, float to, float duration, Easing::Type easingType, Mode mode,
                        Callback callback) {
    const float from = image.color.a;
    // With Mode::Speed the duration argument is a rate, so DurationFor also needs the distance to
    // cover. It must be positive when fading out too: from 1 to 0.25 it is 0.75.
    return Opacity(image, from, to, Animate::DurationFor(mode, duration, std::fabs(from - to)), easingType,
                   std::move(callback));
}

Task AnimateUI::Opacity(engine::Text& text, float from, float to, float duration, Easing::Type easingType,
                        Callback callback) {
    return TextColor(text, WithAlpha(text.color, from), WithAlpha(text.color, to), duration, easingType,
                     std::move(callback));
}
Task AnimateUI::Opacity(engine::Text& text, float to, float duration, Easing::Type easingType, Mode mode,
                        Callback callback) {
    const float from = text.color.a;
    return Opacity(text, from, to, Animate::DurationFor(mode, duration, std::fabs(from - to)), easingType,
                   std::move(callback));
}

Task AnimateUI::Opacity(engine::CanvasGroup& canvasGroup, float from, float to, float duration,
                        Easing::Type easingType, Callback callback) {
    // Writes alpha alone, so unlike the image and text fades it leaves every other property of the
    // element as it is.
    auto result = [target = engine::Ref<engine::CanvasGroup>(canvasGroup)](float a) { target->alpha = a; };
    return StartValueTween<float>(from, to, duration, easingType, std::move(result), std::move(callback));
}
Task AnimateUI::Opacity(engine::CanvasGroup& canvasGroup, float to, float duration, Easing::Type easingType,
                        Mode mode, Callback callback) {
    const float from = canvasGroup.alpha;
    return Opacity(canvasGroup, from, to, Animate::DurationFor(mode, duration, std::fabs(from - to)), easingType,
                   std::move(callback));
}

Task AnimateUI::Fill(engine::Image& image, float from, float to, float duration, Easing::Type easingType,
                     Callback callback) {
    auto result = [target = engine::Ref<engine::Image>(image)](float f) { target->SetFillAmount(f); };
    return StartValueTween<float>(from, to, duration, easingType, std::move(result), std::move(callback));
}
Task AnimateUI::Fill(engine::Image& image, float to, float duration, Easing::Type easingType, Callback callback) {
    // There is no Mode here: the duration goes through unchanged, however far the fill has to
    // move.
    return Fill(image, image.fillAmount(), to, duration, easingType, std::move(callback));
}

Task AnimateUI::FillPercentage(engine::Text& text, float from, float to, float duration, Easing::Type easingType,
                               Callback callback) {
    // The whole string is replaced, so a label or unit around the number does not survive the
    // first step.
    auto result = [target = engine::Ref<engine::Text>(text)](float v) { target->text = NumberText(v); };
    return StartValueTween<float>(from, to, duration, easingType, std::move(result), std::move(callback));
}
Task AnimateUI::FillPercentage(engine::Text& text, float to, float duration, Easing::Type easingType,
                               Callback callback) {
    // The text is parsed before the tween is created, so a failed parse leaves the text untouched
    // and starts nothing.
    return FillPercentage(text, ParseNumber(text.text), to, duration, easingType, std::move(callback));
}

std::string AnimateUI::NumberText(float value) { return engine::ToText(value); }

// Trims spaces and tabs, drops one leading plus and requires the rest to be a number to its last
// character. " +12.5 " gives 12.5, while "12%" throws because parsing stops at the percent sign.
// std::from_chars ignores the locale, so the decimal separator is a point and "1,5" throws as
// well.
float AnimateUI::ParseNumber(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    // An empty or all-blank text has no first character to find and falls through to the throw.
    if (begin != std::string::npos) {
        // std::from_chars does not accept a leading plus, so it is skipped by hand.
        if (text[begin] == '+') ++begin;
        float value = 0;
        const char* first = text.data() + begin;
        // `end` is the index of the last non-blank character; the range needs the position after
        // it.
        const char* last = text.data() + end + 1;
        auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec == std::errc() && ptr == last && first != last) return value;
    }
    throw std::invalid_argument("\"" + text + "\" is not a number");
}

}  // namespace Brio::Tween::UI
