#pragma once
// A box in the object's local space (moved, turned and scaled with its transform).
#include "engine/render/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vec3 center{};
    Vec3 size = Vec3::One();

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    bool OverlapPoint(Vec3 world) const override;
};

}  // namespace engine
