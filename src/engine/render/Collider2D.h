#pragma once
// A flat rectangle in the object's local x-y plane (the 2D presentation's click areas). A ray
// hits it where it crosses that plane; a point test looks at x and y only.
#include "engine/render/Collider.h"

namespace engine {

class Collider2D : public Collider {
  public:
    // Centre and size of the rectangle, in local units.
    float offsetX = 0.0f, offsetY = 0.0f;
    float width = 1.0f, height = 1.0f;

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    bool OverlapPoint(Vec3 world) const override;

  private:
    bool InsideLocal(float x, float y) const;
};

}  // namespace engine
