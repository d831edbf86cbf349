#include "game/ui/BaseDragableCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/WidgetRaycaster.h"
#include "game/city/CityController.h"
#include "game/ui/PlayerSettings.h"

namespace game {

void BaseDragableCamera::Inject(engine::Container& container) {
    container.Fill(input);
    container.Fill(time);
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
}

void BaseDragableCamera::Awake() {
    RequestInjection();
    CalculateMinXMaxX();
}

engine::Camera* BaseDragableCamera::OwnCamera() const {
    return gameObject().GetComponent<engine::Camera>();
}

float BaseDragableCamera::CameraX() const { return transform().position().x; }

void BaseDragableCamera::SetCameraX(float x) {
    engine::Vec3 p = transform().position();
    p.x = x;
    transform().SetPosition(p);
}

float BaseDragableCamera::HalfView() const {
    const engine::Camera* cam = OwnCamera();
    if (!cam) return 0.0f;
    return cam->ViewportToWorldPoint({0.5f, 0.5f, 0.0f}).x -
           cam->ViewportToWorldPoint({0.0f, 0.0f, 0.0f}).x;
}

// Starts again from the Max marker, so a growing city can raise MaxX as well as lower it. With the
// marker at 5000, a half view of 640 and a right arrow target of 2500, MaxX becomes min(4360,
// 2500) = 2500.
void BaseDragableCamera::ComputeBounds() {
    const float half = HalfView();
    if (Min) MinX = Min->transform().position().x + half;
    if (Max) MaxX = Max->transform().position().x - half;
    if (cityEnd_) MaxX = std::min(MaxX, ScrollRTarget(*cityEnd_));
    if (const engine::Camera* cam = OwnCamera()) boundsScreen_ = cam->screen();
}

void BaseDragableCamera::CalculateMinXMaxX() {
    ComputeBounds();
    SetCameraX(MinX);
}

void BaseDragableCamera::SetCityEnd(float plotX) {
    cityEnd_ = plotX;
    ComputeBounds();
}

bool BaseDragableCamera::IsValidTouchLayer(engine::Vec3 position) const {
    const engine::Camera* cam = OwnCamera();
    const engine::ScreenInfo screen = cam ? cam->screen() : engine::ScreenInfo{};
    if (engine::WidgetRaycaster::Raycast(scene(), position, screen)) return false;
    static const engine::LayerMask ui = engine::LayerMask::GetMask({"UI"});
    if (cam && engine::Physics::Raycast(scene(), cam->ScreenPointToRay(position), ui)) return false;
    return true;
}

bool BaseDragableCamera::IsHideScrollL() const {
    return DeltaMin && CameraX() < DeltaMin->transform().position().x;
}

void BaseDragableCamera::ScrollL() {
    speed = 0.0f;
    SetCameraX(MinX);
}

void BaseDragableCamera::ScrollR() {
    speed = 0.0f;
    CityController* city = CityController::instance;
    engine::GameObject* top = city ? city->GetMaxFloor() : nullptr;
    if (top) SetCameraX(ScrollRTarget(top->transform().position().x));
}

bool BaseDragableCamera::ReadTouch() {
    touchInput_ = true;
    if (input->touchCount() != 1) {
        // Two fingers never pan; the glide goes on. The finger left afterwards starts afresh
        // rather than jumping from where it was when the second came down.
        touchBegan.reset();
        return true;
    }
    const engine::Touch t = input->GetTouch(0);
    const bool onUi = !IsValidTouchLayer(t.position);
    using Phase = engine::TouchPhase;
    if (t.phase == Phase::Began) dragFromUi_ = onUi;
    // Runs before the interface check below, so a finger lifted over a window still ends its drag.
    if (t.phase == Phase::Ended || t.phase == Phase::Canceled) {
        touchBegan.reset();
        dragFromUi_ = false;
    }
    if (onUi) return false;
    if (t.phase == Phase::Began) {
        touchBegan = t;
    } else if (t.phase == Phase::Moved) {
        // A drag that began on a window does not pan, nor does a move with no sample before it.
        if (touchBegan && touchBegan->fingerId == t.fingerId && !dragFromUi_)
            speed = FingerMovement(*touchBegan, t);
        touchBegan = t;
    }
    return true;
}

bool BaseDragableCamera::ReadMouse() {
    if (input->GetMouseButtonDown(0)) {
        touchInput_ = false;
        dragFromUi_ = !IsValidTouchLayer(input->mousePosition());
    }
    if (!input->GetMouseButton(0)) return true;
    if (!IsValidTouchLayer(input->mousePosition())) return false;
    if (!dragFromUi_)
        speed = time->deltaTime() *
                (input->GetAxis(MouseAxis()) * static_cast<float>(cameraDragSpeed) * MouseScale());
    return true;
}

void BaseDragableCamera::Update() {
    if (!input || !time) return;
    // A resized window changes the view's width, so the bounds follow it.
    if (const engine::Camera* cam = OwnCamera(); cam && !(cam->screen() == boundsScreen_))
        ComputeBounds();

    const bool go = input->touchCount() > 0 ? ReadTouch() : ReadMouse();
    if (!go) return;
    const float strength = touchInput_ ? kTouchStrength : kMouseStrength;

    // About 0.3 % (finger) or 0.5 % (mouse) of the speed is lost per millisecond.
    const float dt = std::min(time->unscaledDeltaTime(), kMaxGlideFrame);
    const long steps = std::lround(dt * 1000.0f);
    const float keep = 1.0f - 0.001f * strength;
    // A resting camera (speed exactly zero, which the factor keeps zero) skips the loop.
    if (speed != 0.0f)
        for (long i = 0; i < steps; ++i) speed *= keep;

    float x = CameraX() - speed;
    if (x > MaxX) x = MaxX;
    if (x < MinX) x = MinX;
    SetCameraX(x);
    // Under reduced motion the camera moves with the finger only and never glides on.
    if (PlayerSettings::ReducedMotion(settings_.get())) speed = 0.0f;
}

}  // namespace game
