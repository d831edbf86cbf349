/*
 * Answers ray casts and point tests by walking the scene's objects and asking each eligible
 * collider for its own geometry test. The three queries share one filtered walk and differ only in
 * what their visitor keeps: the nearest hit, a sorted list of hits, or the frontmost collider.
 * Nothing is cached between calls.
 */
#include "engine/render/Physics.h"

#include <algorithm>

#include "engine/render/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

// The visitor runs inside the loop over an object's component list, so it must not add or remove
// components.
template <typename Visit>
void Physics::ForEachCollider(const Scene& scene, const LayerMask& mask, Visit visit) {
    for (const auto& obj : scene.objects()) {
        if (!obj->activeInHierarchy() || obj->IsDestroying()) continue;
        for (const auto& c : obj->components()) {
            auto* col = dynamic_cast<Collider*>(c.get());
            if (!col || !col->isActiveAndEnabled() || col->IsDestroying()) continue;
            if (!mask.Contains(col->layer)) continue;
            visit(*col);
        }
    }
}

std::optional<RaycastHit> Physics::Raycast(const Scene& scene, const Ray& ray,
                                           const LayerMask& mask, float maxDistance) {
    std::optional<RaycastHit> best;
    ForEachCollider(scene, mask, [&](Collider& col) {
        auto d = col.Raycast(ray, maxDistance);
        // Strict comparison keeps the first visited on a tie: distances 5, 3, 3 give the second
        // collider.
        if (d && (!best || *d < best->distance)) best = RaycastHit{&col, ray.GetPoint(*d), *d};
    });
    return best;
}

std::vector<RaycastHit> Physics::RaycastAll(const Scene& scene, const Ray& ray,
                                            const LayerMask& mask, float maxDistance) {
    std::vector<RaycastHit> hits;
    ForEachCollider(scene, mask, [&](Collider& col) {
        // Tests the optional, not the distance, so a hit at 0 counts.
        if (auto d = col.Raycast(ray, maxDistance))
            hits.push_back(RaycastHit{&col, ray.GetPoint(*d), *d});
    });
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

Collider* Physics::OverlapPoint(const Scene& scene, Vec3 point, const LayerMask& mask) {
    Collider* best = nullptr;
    float bestZ = 0.0f;
    ForEachCollider(scene, mask, [&](Collider& col) {
        if (!col.OverlapPoint(point)) return;
        float z = col.transform().position().z;
        // Compares the transform's depth; bestZ means nothing until best is set.
        if (!best || z < bestZ) {
            best = &col;
            bestZ = z;
        }
    });
    return best;
}

}  // namespace engine
