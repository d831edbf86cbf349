#pragma once
// A half line: origin and a unit direction.
#include "engine/math/Vec3.h"

namespace engine {

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};

    Ray() = default;
    // The direction is normalised here so that distances along the ray are world units.
    Ray(Vec3 o, Vec3 d) : origin(o), direction(d.Normalized()) {}

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
