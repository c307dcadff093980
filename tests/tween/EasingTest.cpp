/*
 * Compares the easing functions with separately written double-precision formulas, then checks
 * properties that sampling could miss: joins between pieces, exact end values, overshoot and
 * rejected enum values. AllCurves pairs each enum value with its formula, and the tests fetch the
 * function under test through Easing::GetEasing. The table must stay in enum order, because the
 * main test compares each entry's position with its numeric value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "src/tween/Easing.h"

using Brio::Tween::Easing;
using Type = Easing::Type;

namespace {

// Closed forms in double precision, written independently of the curves under test.
double Bounce(double x) {
    // Since 2.75 squared is 7.5625, each arc reaches exactly 1 at its breaks. At x = 1 / 2.75 the
    // first piece gives 1 and the second gives 0.25 + 0.75, so the pieces join without a jump.
    const double s = 7.5625, d = 2.75;
    if (x < 1 / d) return s * x * x;
    if (x < 2 / d) return s * (x - 1.5 / d) * (x - 1.5 / d) + 0.75;
    if (x < 2.5 / d) return s * (x - 2.25 / d) * (x - 2.25 / d) + 0.9375;
    return s * (x - 2.625 / d) * (x - 2.625 / d) + 0.984375;
}

struct Curve {
    Type type;
    const char* name;
    std::function<double(double)> closedForm;
};

const double Pi = 3.14159265358979;

std::vector<Curve> AllCurves() {
    // Builds the symmetric power curve for exponent p. With p = 2 the halves are 2x² and 1 - (2 -
    // 2x)² / 2, and both give 0.5 at the middle. The inner lambda copies p because it outlives
    // this call.
    auto inOut = [](double p) {
        return [p](double x) { return x < 0.5 ? std::pow(2, p - 1) * std::pow(x, p) : 1 - std::pow(2 - 2 * x, p) / 2; };
    };
    return {
        {Type::Linear, "Linear", [](double x) { return x; }},
        {Type::QuadraticIn, "QuadraticIn", [](double x) { return x * x; }},
        {Type::QuadraticOut, "QuadraticOut", [](double x) { return 1 - (1 - x) * (1 - x); }},
        {Type::QuadraticInOut, "QuadraticInOut", inOut(2)},
        {Type::CubicIn, "CubicIn", [](double x) { return std::pow(x, 3); }},
        {Type::CubicOut, "CubicOut", [](double x) { return 1 - std::pow(1 - x, 3); }},
        {Type::CubicInOut, "CubicInOut", inOut(3)},
        {Type::QuaternaryIn, "QuaternaryIn", [](double x) { return std::pow(x, 4); }},
        {Type::QuaternaryOut, "QuaternaryOut", [](double x) { return 1 - std::pow(1 - x, 4); }},
        {Type::QuaternaryInOut, "QuaternaryInOut", inOut(4)},
        {Type::ExpoIn, "ExpoIn", [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
        {Type::ExpoOut, "ExpoOut", [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
        {Type::ExpoInOut, "ExpoInOut",
         [](double x) {
             // Without this guard the ends would miss slightly: x = 0 would give 2^-10 / 2, about
             // 0.0005, instead of 0.
             if (x == 0 || x == 1) return x;
             return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, 10 - 20 * x)) / 2;
         }},
        {Type::SineIn, "SineIn", [](double x) { return 1 - std::cos(x * Pi / 2); }},
        {Type::SineOut, "SineOut", [](double x) { return std::sin(x * Pi / 2); }},
        {Type::SineInOut, "SineInOut", [](double x) { return -(std::cos(Pi * x) - 1) / 2; }},
        {Type::ElasticOut, "ElasticOut",
         [](double x) {
             // At x = 1 the unguarded formula gives 1 + 2^-10 * 0.5, about 1.0005, so the end has
             // to be fixed explicitly.
             if (x == 0 || x == 1) return x;
             return std::pow(2, -10 * x) * std::sin((10 * x - 0.75) * (2 * Pi / 3)) + 1;
         }},
        {Type::BounceIn, "BounceIn", [](double x) { return 1 - Bounce(1 - x); }},
        {Type::BounceOut, "BounceOut", [](double x) { return Bounce(x); }},
        {Type::BounceInOut, "BounceInOut",
         [](double x) { return x < 0.5 ? (1 - Bounce(1 - 2 * x)) / 2 : (1 + Bounce(2 * x - 1)) / 2; }},
    };
}

}  // namespace

TEST(Easing, TwentyCurvesMatchTheirClosedFormsAtSamplePoints) {
    // 0.36 sits just below the first bounce break at about 0.3636, and the other points spread
    // over the remaining pieces.
    const std::vector<float> points = {0.0f, 0.05f, 0.1f, 0.2f, 0.3f, 0.36f, 0.45f, 0.5f,
                                       0.55f, 0.7f, 0.8f, 0.9f, 0.95f, 0.99f, 1.0f};
    auto curves = AllCurves();
    ASSERT_EQ(curves.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        const Curve& c = curves[i];
        // Pins the numeric value of each enumerator, so inserting or reordering one fails here.
        ASSERT_EQ(static_cast<int>(c.type), i) << c.name;
        Easing::EasingMethod f = Easing::GetEasing(c.type);
        for (float x : points) EXPECT_NEAR(f(x), c.closedForm(x), 2e-6) << c.name << " at " << x;
        // Exact ends, also for the guarded exponential and elastic curves.
        EXPECT_EQ(f(0.0f), 0.0f) << c.name;
        EXPECT_NEAR(f(1.0f), 1.0f, 1e-6) << c.name;
    }
    // These curves must end on exactly 1, with no rounding tolerance.
    for (Type t : {Type::ExpoIn, Type::ExpoOut, Type::ExpoInOut, Type::ElasticOut, Type::Linear})
        EXPECT_EQ(Easing::GetEasing(t)(1.0f), 1.0f);
}

TEST(Easing, InOutCurvesMeetAtTheMiddle) {
    for (Type t : {Type::QuadraticInOut, Type::CubicInOut, Type::QuaternaryInOut, Type::ExpoInOut, Type::SineInOut,
                   Type::BounceInOut}) {
        auto f = Easing::GetEasing(t);
        EXPECT_NEAR(f(0.5f), 0.5f, 1e-6) << static_cast<int>(t);
        // The steepest of these at the middle is the exponential one, with slope about 6.9, so
        // 0.0001 of x moves it by roughly 0.0007, inside the limit.
        EXPECT_NEAR(f(0.4999f), f(0.5f), 2e-3) << static_cast<int>(t);
    }
}

TEST(Easing, BounceIsContinuousAtItsBreaksAndElasticOvershoots) {
    auto bounce = Easing::GetEasing(Type::BounceOut);
    // The steepest approach to a break has slope 5.5, which makes the expected difference about
    // 0.00055.
    for (float b : {1.0f / 2.75f, 2.0f / 2.75f, 2.5f / 2.75f})
        EXPECT_NEAR(bounce(b - 1e-4f), bounce(b), 1e-3) << b;
    EXPECT_EQ(bounce(1.0f), 1.0f);

    auto elastic = Easing::GetEasing(Type::ElasticOut);
    float peak = 0;
    // The overshoot comes early: at x = 0.15 the sine is 1 and the value is about 1.35.
    for (float x = 0; x < 0.3f; x += 0.01f) peak = std::max(peak, elastic(x));
    EXPECT_GT(peak, 1.0f);
    EXPECT_NEAR(elastic(0.99f), 1.0f, 1e-3);
}

TEST(Easing, ValuesOutsideTheTwentyCurvesAreAnError) {
    EXPECT_EQ(Easing::GetEasing(static_cast<Type>(19))(0.25f), Easing::GetEasing(Type::BounceInOut)(0.25f));
    // Comparing addresses shows that the lookup returns the function itself and not a wrapper.
    EXPECT_EQ(Easing::GetEasing(Type::Linear), &Easing::Linear);
    EXPECT_THROW(Easing::GetEasing(static_cast<Type>(20)), std::out_of_range);
    EXPECT_THROW(Easing::GetEasing(static_cast<Type>(-1)), std::out_of_range);
}
