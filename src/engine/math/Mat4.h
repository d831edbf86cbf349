#pragma once
// A column-major float 4x4 matrix, laid out as OpenGL takes it (m[column * 4 + row]).
// View space is x right, y up, z forward (the direction the camera looks).
#include <array>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Identity() { return {}; }

    float& at(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }

    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                float s = 0.0f;
                for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, col);
                r.at(row, col) = s;
            }
        return r;
    }

    // The clip-space point (x, y, z, w) of p.
    std::array<float, 4> Apply(Vec3 p) const {
        std::array<float, 4> r{};
        for (int row = 0; row < 4; ++row)
            r[static_cast<std::size_t>(row)] =
                at(row, 0) * p.x + at(row, 1) * p.y + at(row, 2) * p.z + at(row, 3);
        return r;
    }

    // World to view for a camera at `position` turned by `rotation` (scale plays no part).
    static Mat4 WorldToView(Vec3 position, Quat rotation) {
        Quat inv = rotation.Inverse();
        Vec3 ax = inv * Vec3{1, 0, 0}, ay = inv * Vec3{0, 1, 0}, az = inv * Vec3{0, 0, 1};
        Vec3 t = inv * (-position);
        Mat4 r;
        r.m = {ax.x, ax.y, ax.z, 0, ay.x, ay.y, ay.z, 0, az.x, az.y, az.z, 0, t.x, t.y, t.z, 1};
        return r;
    }

    // View volume [-halfWidth, halfWidth] x [-halfHeight, halfHeight] x [near, far] to clip space
    // (depth -1 at near, +1 at far).
    static Mat4 Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
        Mat4 r;
        r.at(0, 0) = 1.0f / halfWidth;
        r.at(1, 1) = 1.0f / halfHeight;
        r.at(2, 2) = 2.0f / (farPlane - nearPlane);
        r.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
        return r;
    }

    // Vertical field of view in degrees; the camera looks along +z of view space.
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
        float t = std::tan(fovYDegrees * 0.5f * (3.14159265358979f / 180.0f));
        Mat4 r;
        r.m.fill(0.0f);
        r.at(0, 0) = 1.0f / (t * aspect);
        r.at(1, 1) = 1.0f / t;
        r.at(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
        r.at(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
        r.at(3, 2) = 1.0f;
        return r;
    }
};

}  // namespace engine
