#include "engine/render/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"

namespace engine {

std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    // In local space the box is axis-aligned. The map is affine, so the ray parameter is the same
    // on both sides: with a unit world direction it is the world distance.
    const Transform& t = transform();
    Vec3 o = t.InverseTransformPoint(ray.origin);
    Vec3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
    Vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tMin = 0.0f, tMax = std::numeric_limits<float>::infinity();
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        if (ds[i] == 0.0f) {
            if (os[i] < los[i] || os[i] > his[i]) return std::nullopt;
            continue;
        }
        float a = (los[i] - os[i]) / ds[i], b = (his[i] - os[i]) / ds[i];
        if (a > b) std::swap(a, b);
        tMin = std::max(tMin, a);
        tMax = std::min(tMax, b);
        if (tMin > tMax) return std::nullopt;
    }
    if (tMin > maxDistance) return std::nullopt;
    return tMin;
}

bool BoxCollider::OverlapPoint(Vec3 world) const {
    Vec3 p = transform().InverseTransformPoint(world) - center;
    Vec3 h = size * 0.5f;
    return std::fabs(p.x) <= std::fabs(h.x) && std::fabs(p.y) <= std::fabs(h.y) &&
           std::fabs(p.z) <= std::fabs(h.z);
}

}  // namespace engine
