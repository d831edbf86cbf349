/*
 * Moves the main camera to the newest floor or back to MinX with a tween, where the base class
 * jumps at once. ShowFloor and ShowDown stop the glide, pick a target x and hand it to MoveTo,
 * which starts the animation; without a main camera nothing moves.
 */
#include "game/ui/DragableCamera3d.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TweenPosition.h"
#include "game/city/CityController.h"

namespace game {

DragableCamera3d::~DragableCamera3d() {
    if (instance == this) instance = nullptr;
}

void DragableCamera3d::Awake() {
    instance = this;
    BaseDragableCamera::Awake();
}

void DragableCamera3d::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void DragableCamera3d::MoveTo(engine::Vec3 target) {
    engine::Camera* main = engine::Camera::FindMain(scene());
    if (!main) return;
    engine::GameObject& obj = main->gameObject();
    auto* tween = obj.GetComponent<engine::TweenPosition>();
    // The tween is added once and reused; it is disabled first so that it cannot run before its
    // fields are set.
    if (!tween) {
        tween = obj.AddComponent<engine::TweenPosition>();
        tween->SetEnabled(false);
    }
    tween->worldSpace = true;
    tween->duration = kShowDuration;
    // Read anew on each call, so a move begun during another starts from where the camera is.
    tween->from = obj.transform().position();
    tween->to = target;
    tween->ResetToBeginning();
    tween->PlayForward();
}

void DragableCamera3d::ShowFloor() {
    speed = 0.0f;
    CityController* city = CityController::instance;
    engine::GameObject* top = city ? city->GetMaxFloor() : nullptr;
    if (!top) return;
    const engine::Vec3 here = transform().position();
    MoveTo({top->transform().position().x + kScrollROffset, here.y, here.z});
}

void DragableCamera3d::ShowDown() {
    speed = 0.0f;
    engine::Camera* main = engine::Camera::FindMain(scene());
    if (!main) return;
    const engine::Vec3 p = main->transform().position();
    MoveTo({MinX, p.y, p.z});
}

}  // namespace game
