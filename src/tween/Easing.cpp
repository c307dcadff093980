/*
 * Maps progress x, running from 0 to 1, onto an eased fraction through a table of plain functions.
 * GetEasing checks the curve number and returns the pointer at that index, so a caller can look a
 * curve up once and then call it directly. The curves lead from 0 to 1, up to float rounding, and
 * do not clamp x themselves.
 */
#include "src/tween/Easing.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Brio::Tween {
namespace {
constexpr float Pi = 3.1415927f;
}  // namespace

// Entry i must be the curve whose Type has the number i: QuaternaryIn is 7 and sits at index 7.
// Swapping two entries still compiles but gives stored animations a different curve.
const std::array<Easing::EasingMethod, 20> Easing::methods = {
    &Easing::Linear,          &Easing::QuadraticIn,  &Easing::QuadraticOut, &Easing::QuadraticInOut,
    &Easing::CubicIn,         &Easing::CubicOut,     &Easing::CubicInOut,   &Easing::QuaternaryIn,
    &Easing::QuaternaryOut,   &Easing::QuaternaryInOut, &Easing::ExpoIn,    &Easing::ExpoOut,
    &Easing::ExpoInOut,       &Easing::SineIn,       &Easing::SineOut,      &Easing::SineInOut,
    &Easing::ElasticOut,      &Easing::BounceIn,     &Easing::BounceOut,    &Easing::BounceInOut,
};

Easing::EasingMethod Easing::GetEasing(Type type) {
    const auto index = static_cast<std::int32_t>(type);
    // A Type cast from stored data can hold any 32-bit number. The negative test has to come
    // before the cast to std::size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<std::int32_t>(methods.size()))
        throw std::out_of_range("Easing type " + std::to_string(index) + " is outside the 20 easing curves");
    return methods[static_cast<std::size_t>(index)];
}

float Easing::Linear(float x) { return x; }

float Easing::QuadraticIn(float x) { return x * x; }
float Easing::QuadraticOut(float x) { return 1.0f - (1.0f - x) * (1.0f - x); }
// Two parabolas that meet at x = 0.5 with the value 0.5. For x = 0.75, u is 0.5 and the result is
// 1 - 0.125 = 0.875.
float Easing::QuadraticInOut(float x) {
    if (x < 0.5f) return 2.0f * x * x;
    const float u = 2.0f - 2.0f * x;
    return 1.0f - u * u / 2.0f;
}

float Easing::CubicIn(float x) { return x * x * x; }
float Easing::CubicOut(float x) {
    const float u = 1.0f - x;
    return 1.0f - u * u * u;
}
float Easing::CubicInOut(float x) {
    if (x < 0.5f) return 4.0f * x * x * x;
    const float u = 2.0f - 2.0f * x;
    return 1.0f - u * u * u / 2.0f;
}

float Easing::QuaternaryIn(float x) { return x * x * x * x; }
float Easing::QuaternaryOut(float x) {
    const float u = 1.0f - x;
    return 1.0f - u * u * u * u;
}
float Easing::QuaternaryInOut(float x) {
    if (x < 0.5f) return 8.0f * x * x * x * x;
    const float u = 2.0f - 2.0f * x;
    return 1.0f - u * u * u * u / 2.0f;
}

// The power never reaches zero: at x = 0 it would give 2^-10, about 0.001, so the start is
// returned exactly. ExpoOut does the same for its end.
float Easing::ExpoIn(float x) { return x == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * x - 10.0f); }
float Easing::ExpoOut(float x) { return x == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * x); }
float Easing::ExpoInOut(float x) {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    // At x = 0.5 the exponents of both halves are 0, so each gives 0.5 and the curve has no jump.
    if (x < 0.5f) return std::pow(2.0f, 20.0f * x - 10.0f) / 2.0f;
    return (2.0f - std::pow(2.0f, 10.0f - 20.0f * x)) / 2.0f;
}

float Easing::SineIn(float x) { return 1.0f - std::cos(x * Pi / 2.0f); }
float Easing::SineOut(float x) { return std::sin(x * Pi / 2.0f); }
float Easing::SineInOut(float x) { return -(std::cos(Pi * x) - 1.0f) / 2.0f; }

// Swings around 1 while the power damps it, so results exceed 1 on the way: x = 0.15 gives about
// 1.35. At x = 1 the formula alone would leave about 1.0005, hence the exact return.
float Easing::ElasticOut(float x) {
    constexpr float c4 = 2.0f * Pi / 3.0f;
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    return std::pow(2.0f, -10.0f * x) * std::sin((10.0f * x - 0.75f) * c4) + 1.0f;
}

// Four arcs of the same parabola, each shifted so that it meets its neighbour at 1. The dips
// between the hits get shallower: 0.75, 0.9375 and 0.984375.
float Easing::BounceOut(float x) {
    constexpr float s = 7.5625f;
    constexpr float d = 2.75f;
    if (x < 1.0f / d) return s * x * x;
    if (x < 2.0f / d) {
        const float u = x - 1.5f / d;
        return s * u * u + 0.75f;
    }
    if (x < 2.5f / d) {
        const float u = x - 2.25f / d;
        return s * u * u + 0.9375f;
    }
    const float u = x - 2.625f / d;
    return s * u * u + 0.984375f;
}
// BounceOut run backwards and upside down, so the small bounces come first.
float Easing::BounceIn(float x) { return 1.0f - BounceOut(1.0f - x); }
float Easing::BounceInOut(float x) {
    if (x < 0.5f) return (1.0f - BounceOut(1.0f - 2.0f * x)) / 2.0f;
    return (1.0f + BounceOut(2.0f * x - 1.0f)) / 2.0f;
}

}  // namespace Brio::Tween
