/*
 * Provides scalar helpers and small value types for vectors, rotations and colours, all made of
 * plain floats. Operators return new values, while the compound assignments change their left
 * side. The plain interpolating functions limit t to 0..1; their Unclamped forms run on past the
 * ends. Public angles are in degrees, and radians appear only inside the calculations. Normalizing
 * a vector that is too short gives zero rather than failing, and LookRotation in Math.cpp tests
 * for that zero to notice unusable directions.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float, as the system's comparisons expect.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
// As SmoothDamp's maxSpeed this means no limit, since the clamp range becomes infinite.
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// NaN fails both comparisons and comes back unchanged, so a clamp does not filter it out.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero, so they give 0. The ends may run downward: InverseLerp(10, 0,
// 2.5) is -7.5 / -10 = 0.75.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// Zero counts as positive; the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Abs(float v) { return std::fabs(v); }
inline float Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor rounds down, so negative input wraps as well: Repeat(-1, 3) is -1 + 3 = 2. The clamp
    // catches rounding, after which a tiny negative t can give length itself. Expects a positive
    // length.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself makes arrival exact, so callers may compare with ==. A negative
    // maxDelta moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the values: 1000 and 1000.0005 match because it is about 0.001
    // there. Near zero it almost vanishes, so 0 and 1e-7 differ. The Epsilon term lets 0 match 0,
    // which the strict comparison would otherwise refuse.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * Epsilon);
}
// Round half to even, as the system's rounding does.
inline float Round(float v) { return std::nearbyint(v); }
inline double Round(double v) { return std::nearbyint(v); }
// Float to int that never overflows: out of range clamps, NaN reads as 0.
inline int SaturatingInt(double v) {
    // NaN must be caught first: it passes both range tests below, and converting it to int is
    // undefined.
    if (std::isnan(v)) return 0;
    // Compared as double because a float cannot hold 2147483647 and would round it up to
    // 2147483648.
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
// Ties go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
inline int RoundToInt(float v) { return SaturatingInt(std::nearbyint(static_cast<double>(v))); }
inline int FloorToInt(float v) { return SaturatingInt(std::floor(static_cast<double>(v))); }
inline int CeilToInt(float v) { return SaturatingInt(std::ceil(static_cast<double>(v))); }
// velocity is both read and written: keep one variable per damped value, start it at 0 and pass it
// back at each step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison of each component; results of different calculations seldom match, so
    // compare those by distance.
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing; the limit must then be squared too, 25 for a
    // distance of 5.
    float SqrMagnitude() const { return x * x + y * y; }
    // Lengths up to 1e-5 give the zero vector, so the result is not always of length 1.
    Vector2 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector2{}; }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately implicit, so a Vector2 fits wherever a Vector3 is expected, with z 0. The way
    // back is explicit because it drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    // Any index other than 0 and 1 means z, so callers must keep to 0..2.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector3{}; }
    explicit operator Vector2() const { return {x, y}; }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping the arguments flips the sign. Right x Up is Forward and Up x
    // Forward is Right, which LookRotation builds on.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.Magnitude();
        // The zero test matters for a negative maxDelta, where d / m would be 0/0. From the origin
        // to (3,4,0) with maxDelta 2, m is 5 and the result (1.2,1.6,0).
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static float Angle(Vector3 a, Vector3 b);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Quaternion {
    // The default is the identity, no turn, and not all zeros.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Compares components, so q and -q differ here although they turn alike; Angle treats them as
    // equal.
    constexpr bool operator==(const Quaternion&) const = default;
    // The right factor acts first: (a * b) * v equals a * (b * v) for unit quaternions.
    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    // Euler angles in degrees, applied z, then x, then y; read back in [0,360).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    Vector3 EulerAngles() const;
    static Quaternion AngleAxis(float deg, Vector3 axis);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Negating x, y and z inverts only a unit quaternion; normalize others first.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDeg);
    Quaternion Normalized() const;
    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Channels, alpha included, are not limited to 0..1 here. Lerp depends on that, as y - x may
    // be negative; ToHex clamps when it writes.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    static Color Lerp(Color x, Color y, float t) { t = Mathf::Clamp01(t); return x + (y - x) * t; }
    static Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
    // "#RRGGBB" or "#RRGGBBAA" (upper case), as rich-text colour tags use.
    std::string ToHex() const;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // In bytes this is 255, 235, 4, unlike the 255, 255, 0 that rich text uses for the name
    // yellow.
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

}  // namespace engine
