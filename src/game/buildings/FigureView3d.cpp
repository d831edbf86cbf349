#include "game/buildings/FigureView3d.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/buildings/UnitController.h"

namespace game {
namespace {
constexpr float kRadToDeg = 57.2957795f;
}

void FigureView3d::Update() {
    if (!unit || !figure) return;
    const engine::Time* time = scene().time();
    const float dt = time ? time->deltaTime() : 0.0f;
    const engine::Vec3 p = transform().position();
    const engine::Vec3 d = hasLast_ ? p - last_ : engine::Vec3{};
    last_ = p;
    hasLast_ = true;
    if (dt <= 0.0f) return;  // paused: the clips hold too
    const float speed = std::sqrt(d.x * d.x + d.z * d.z) / dt;
    auto* anim = figure->GetComponent<engine::Animation>();
    const bool moving = speed > 0.05f;
    const bool carrying = unit->isWorker && unit->coin && unit->coin->gameObject().activeSelf();
    const char* clip = !moving ? "idle" : carrying ? "carry" : "walk";
    if (anim) {
        if (anim->current() != clip) anim->CrossFade(clip, 0.2f);
        anim->speed = moving ? std::clamp(speed / kClipPace, 0.6f, 3.0f) : 1.0f;
    }
    if (moving) {
        // Face the way it goes, through the walker's own mirroring (its x scale's sign).
        const float sx = transform().lossyScale().x < 0.0f ? -1.0f : 1.0f;
        const float yaw = std::atan2(d.x * sx, d.z) * kRadToDeg;
        figure->transform().localRotation = engine::Quat::AngleAxis(yaw, {0, 1, 0});
    }
}

void VehicleView3d::Update() {
    if (!body) return;
    const engine::Vec3 p = transform().position();
    const engine::Vec3 d = hasLast_ ? p - last_ : engine::Vec3{};
    last_ = p;
    hasLast_ = true;
    if (std::fabs(d.x) < 1e-5f) return;
    engine::Transform* node = body->transform().parent();
    if (std::fabs(d.z) > 1e-5f || !node) {
        body->transform().localRotation = engine::Quat{};  // the body node's diagonal
        return;
    }
    // Along x only: the model faces -x in its own frame; turn it to the world direction
    // against the body node's turn.
    const float worldYaw = d.x > 0.0f ? 180.0f : 0.0f;  // -x turned to +x, or kept
    const engine::Quat nodeTurn = node->rotation();
    body->transform().localRotation =
        nodeTurn.Inverse() * engine::Quat::AngleAxis(worldYaw, {0, 1, 0});
}

}  // namespace game
