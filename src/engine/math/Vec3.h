/*
 * Plain value arithmetic: the compound operators are built on the simple ones, and the
 * length-based functions rest on Dot. Normalized and MoveTowards handle zero length themselves;
 * for operator/ and Divide the caller has to supply nonzero divisors.
 */
#pragma once
// A small float 3-vector for positions, scales and directions.
#include <cmath>

namespace engine {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

    static constexpr Vec3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    // Compares the floats exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec3&) const = default;

    // Component-wise product and quotient (scales).
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 Divide(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping them gives (0, 0,
    // -1).
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // t is not clamped: 1.5 lands half the distance beyond b.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vec3 a, Vec3 b) { return (b - a).Length(); }
    // Moves from current toward target by at most maxDelta, never overshooting.
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
        Vec3 d = target - current;
        float len = d.Length();
        // From the origin toward (3, 4, 0) with maxDelta 2, the length 5 exceeds 2 and the result
        // is (1.2, 1.6, 0). The zero test counts when maxDelta is negative, where 0 / 0 would
        // follow.
        if (len <= maxDelta || len == 0.0f) return target;
        return current + d / len * maxDelta;
    }

    float Length() const { return std::sqrt(Dot(*this, *this)); }
    Vec3 Normalized() const {
        float len = Length();
        // A vector so short that its squared length underflows to 0 also gives Zero().
        return len > 0.0f ? *this / len : Zero();
    }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace engine
