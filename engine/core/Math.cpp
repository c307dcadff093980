/*
 * Holds the longer math bodies: damped motion, angles between directions, and conversions between
 * quaternions, Euler angles and direction vectors. Euler builds its result from three AngleAxis
 * turns, and EulerAngles undoes exactly that order, so the two must change together. Slerp and
 * RotateTowards only work out a fraction and leave the blending to SlerpUnclamped. Nothing is kept
 * between calls; SmoothDamp's velocity belongs to the caller.
 */
#include "engine/core/Math.h"

#include <cstdio>

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Critically damped spring (closed-form approximation of its exponential).
    smoothTime = std::max(0.0001f, smoothTime);
    // With current 0, target 10, velocity 0, smoothTime 0.5 and deltaTime 0.25, omega is 4, x is 1
    // and e about 0.368, which gives velocity 14.7 and output 2.63.
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // The goal moves to match the clamped change, so a far target pulls no harder than one
    // maxChange away; originalTarget keeps the real goal for the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // Both sides agree when the step reached or passed the real target, from below or from above;
    // the value then stops there instead of swinging back.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // The difference is zero here, so the velocity becomes 0; testing deltaTime keeps 0/0 from
        // storing NaN.
        velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

// Each axis is damped alone, so maxSpeed limits the axes separately and not the length of the
// move.
Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    Vector2 out;
    out.x = Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime);
    out.y = Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime);
    return out;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    Vector3 out;
    out.x = Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime);
    out.y = Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime);
    out.z = Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, deltaTime);
    return out;
}

float Vector3::Angle(Vector3 a, Vector3 b) {
    float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp.
    return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // No turn (the usual case up a hierarchy): the general form below gives v exactly too.
    if (x == 0 && y == 0 && z == 0) return v;
    // Needs a unit quaternion. For 90 degrees about Up and v = (0,0,1), t is (1.414,0,0) and the
    // result (1,0,0).
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    Quaternion qx = AngleAxis(xDeg, Vector3::Right());
    Quaternion qy = AngleAxis(yDeg, Vector3::Up());
    Quaternion qz = AngleAxis(zDeg, Vector3::Forward());
    return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    if (std::fabs(r) < 1e-4f) r = 0.0f;
    return r;
}
}  // namespace

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    // Inverse of Euler(): R = Ry * Rx * Rz.
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Near x = 90 or -90 the y and z turns share one axis and only their combination can be read.
    // It all goes to y: Euler(90, 30, 10) reads back as (90, 20, 0).
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::copysign(Mathf::PI / 2, sinX);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0.0f;
    } else {
        // asin only gives -90 to 90, so Euler(120, 0, 0) reads back as (60, 180, 180), the same
        // rotation.
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float half = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Normalized() const {
    const float s = x * x + y * y + z * z + w * w;
    if (s == 1.0f) return *this;  // already unit: dividing by one changes nothing
    float m = std::sqrt(s);
    if (m < 1e-12f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() < 1e-12f) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // An up parallel to forward gives no right axis, so the world's forward stands in for it, and
    // Right() if that is parallel too.
    if (r.SqrMagnitude() < 1e-12f) r = Vector3::Cross(Vector3::Forward(), f).Normalized();
    if (r.SqrMagnitude() < 1e-12f) r = Vector3::Right();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // The branches pick a component that is large, since the others are divided by four times it.
    // A half turn about Up has trace -1 and takes the m11 branch: s is 4 and y is 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    // acos is too coarse this close to 1; turns under about 0.16 degrees count as none.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping b makes the blend take the shorter way.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // sin(theta) nears zero here and would spoil the division below, so nearly equal rotations
    // blend linearly.
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDeg) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and maxDeg 30, t is 1/3; the cap at 1 prevents passing the goal.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDeg / angle));
}

std::string Color::ToHex() const {
    // Alpha is written even when it is 1: opaque red gives "#FF0000FF".
    auto byte = [](float v) { return Mathf::Clamp(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f), 0, 255); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

}  // namespace engine
