/*
 * Ties a stored curve number to the function that computes it. Callers hand a Type to GetEasing
 * and call the returned pointer with the progress; apart from Linear the curves are private and
 * reached through that lookup.
 */
#pragma once
#include <array>
#include <cstdint>

namespace Brio::Tween {

// The twenty easing curves of the tween engine. The numbers of `Type` are stored in scene data.
class Easing {
public:
    // A new curve takes the next free number and the same position in `methods`; the array length
    // and the count in GetEasing's error text must grow with it.
    enum class Type : std::int32_t {
        Linear = 0,
        QuadraticIn = 1,
        QuadraticOut = 2,
        QuadraticInOut = 3,
        CubicIn = 4,
        CubicOut = 5,
        CubicInOut = 6,
        QuaternaryIn = 7,
        QuaternaryOut = 8,
        QuaternaryInOut = 9,
        ExpoIn = 10,
        ExpoOut = 11,
        ExpoInOut = 12,
        SineIn = 13,
        SineOut = 14,
        SineInOut = 15,
        ElasticOut = 16,
        BounceIn = 17,
        BounceOut = 18,
        BounceInOut = 19,
    };

    using EasingMethod = float (*)(float x);

    // Throws std::out_of_range for a value outside the twenty curves.
    static EasingMethod GetEasing(Type type);
    // Public, so it can be called without a lookup.
    static float Linear(float x);

private:
    static float QuadraticIn(float x);
    static float QuadraticOut(float x);
    static float QuadraticInOut(float x);
    static float CubicIn(float x);
    static float CubicOut(float x);
    static float CubicInOut(float x);
    static float QuaternaryIn(float x);
    static float QuaternaryOut(float x);
    static float QuaternaryInOut(float x);
    static float ExpoIn(float x);
    static float ExpoOut(float x);
    static float ExpoInOut(float x);
    static float SineIn(float x);
    static float SineOut(float x);
    static float SineInOut(float x);
    static float ElasticOut(float x);
    static float BounceIn(float x);
    static float BounceOut(float x);
    static float BounceInOut(float x);

    // Indexed by the number of Type. An initializer with fewer than 20 entries would still compile
    // and leave null pointers at the end.
    static const std::array<EasingMethod, 20> methods;
};

}  // namespace Brio::Tween
