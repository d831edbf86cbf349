#include "engine/render/Collider2D.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

bool Collider2D::InsideLocal(float x, float y) const {
    return std::fabs(x - offsetX) <= std::fabs(width) * 0.5f &&
           std::fabs(y - offsetY) <= std::fabs(height) * 0.5f;
}

std::optional<float> Collider2D::Raycast(const Ray& ray, float maxDistance) const {
    const Transform& t = transform();
    Vec3 o = t.InverseTransformPoint(ray.origin);
    Vec3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
    float dist;
    if (d.z == 0.0f) {
        // Moving within the plane: it hits only if it starts on the rectangle.
        if (o.z != 0.0f) return std::nullopt;
        dist = 0.0f;
    } else {
        dist = -o.z / d.z;
        if (dist < 0.0f) return std::nullopt;
    }
    if (dist > maxDistance) return std::nullopt;
    Vec3 p = o + d * dist;
    if (!InsideLocal(p.x, p.y)) return std::nullopt;
    return dist;
}

bool Collider2D::OverlapPoint(Vec3 world) const {
    // Compare in the plane: drop the point onto the collider's depth first.
    Vec3 onPlane{world.x, world.y, transform().position().z};
    Vec3 p = transform().InverseTransformPoint(onPlane);
    return InsideLocal(p.x, p.y);
}

}  // namespace engine
