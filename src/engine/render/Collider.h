#pragma once
// What ray casts and point tests hit. A collider sits on a named layer ("Default", "UI", ...);
// casts ask for the layers they care about. Only colliders that are active and enabled count.
#include <optional>
#include <string>

#include "engine/math/Vec3.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
  public:
    std::string layer = "Default";

    // Distance along the ray (world units) to where it enters this collider; a ray starting
    // inside hits at 0. Nothing when it misses or the hit lies beyond maxDistance.
    virtual std::optional<float> Raycast(const Ray& ray, float maxDistance) const = 0;
    // Whether the world point lies inside (2D colliders ignore the point's z).
    virtual bool OverlapPoint(Vec3 world) const = 0;
};

}  // namespace engine
