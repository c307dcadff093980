/*
 * Small stateless float helpers for rescaling, squares and tolerant comparison.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

class MathExtensions {
public:
    /* Does not clamp, and from1 must differ from to1: Remap(15, 0, 10, 100, 200) gives 250. */
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
    static float Sqr(float f) { return f * f; }
    static float SqrRt(float f) { return std::sqrt(f); }
    static bool ApproxZero(float f) {
        return std::fabs(f) < std::max(0.000001f * std::fabs(f), 8 * engine::Mathf::Epsilon);
    }
    /* The tolerance grows with the larger operand: around 1000 it is about 0.001. */
    static bool Approx(float f, float f2) {
        return std::fabs(f2 - f) < std::max(0.000001f * std::max(std::fabs(f), std::fabs(f2)), 8 * engine::Mathf::Epsilon);
    }
};
