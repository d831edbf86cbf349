#pragma once
// Ray casts and point tests against the scene's active colliders.
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider;
class GameObject;
class Scene;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{};
    float distance = 0.0f;
    GameObject& gameObject() const;
};

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The hit nearest the ray's origin on the asked layers; ties go to the earlier created.
    static std::optional<RaycastHit> Raycast(const Scene& scene, const Ray& ray,
                                             const LayerMask& mask = LayerMask::Everything(),
                                             float maxDistance = kInfinity);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Scene& scene, const Ray& ray,
                                              const LayerMask& mask = LayerMask::Everything(),
                                              float maxDistance = kInfinity);
    // The collider containing the point (x and y only for 2D ones) that is nearest a camera
    // looking along +z, i.e. with the smallest world z; null when none.
    static Collider* OverlapPoint(const Scene& scene, Vec3 point,
                                  const LayerMask& mask = LayerMask::Everything());

  private:
    template <typename Visit>
    static void ForEachCollider(const Scene& scene, const LayerMask& mask, Visit visit);
};

}  // namespace engine
