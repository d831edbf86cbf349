#pragma once
// A whole game (city, main camera, arrows, tap dispatcher) on a virtual clock, with helpers to
// press the mouse and touch the screen.
#include <cmath>
#include <cstddef>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRaycaster.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/city/CityController.h"
#include "game/city/QuarterInformer.h"
#include "game/scenes/GameScene.h"
#include "game/ui/DragableCamera.h"
#include "game/ui/DragableCamera3d.h"

namespace camtest {

inline constexpr double kFrame = 1.0 / 30.0;

// The glide of one frame: round(dt * 1000) times speed *= 1 - 0.001 * strength.
inline float Glide(float speed, double dt, float strength, int frames = 1) {
    const long steps = std::lround(static_cast<float>(dt) * 1000.0f);
    for (int f = 0; f < frames; ++f)
        for (long i = 0; i < steps; ++i) speed *= 1.0f - 0.001f * strength;
    return speed;
}

struct CameraWorld {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    bool is3d;

    // wholeCity: the camera may pan over every plot, built or not, as if all floors stood
    // (the panning tests); otherwise its bounds end where the city in use ends.
    explicit CameraWorld(bool threeD = false, bool wholeCity = true) : is3d(threeD) {
        game::GameSceneOptions options;
        options.is3d = is3d;
        game::BuildGameScene(engine, options);
        // A new city's guide glides the 3D camera to the first floor; these tests start still,
        // at the left bound.
        if (auto* glide = camera().gameObject().GetComponent<engine::TweenPosition>()) {
            glide->SetEnabled(false);
            SetX(controller().MinX);
        }
        if (wholeCity)
            controller().SetCityEnd(city().CenterQuarters.back()->transform().position().x);
        Frame();
    }

    game::BaseDragableCamera& controller() const {
        if (is3d) return *game::DragableCamera3d::instance;
        return *game::DragableCamera::instance;
    }
    engine::Camera& camera() { return *engine::Camera::FindMain(engine.scene()); }
    game::CityController& city() const { return *game::CityController::instance; }
    game::Floor& floor(int id) const { return *city().Floors.at(static_cast<std::size_t>(id - 1)); }
    engine::Input& in() { return engine.input(); }

    float X() { return camera().transform().position().x; }
    void SetX(float x) {
        engine::Vec3 p = camera().transform().position();
        p.x = x;
        camera().transform().SetPosition(p);
    }
    void Frame(double dt = kFrame) { engine.RunFrame(dt); }
    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    // The pointer moves to a screen point, then presses and releases there.
    void Click(engine::Vec3 p) {
        in().SetMousePosition(p);
        Frame();
        in().PressMouse(0);
        Frame();
        in().ReleaseMouse(0);
        Frame();
    }
    // Where a widget's centre is on the screen, in pixels.
    engine::Vec3 ScreenCentre(const engine::Widget& w) {
        const engine::ScreenInfo s = camera().screen();
        const engine::CanvasRect r = engine::WidgetRaycaster::RectOf(w, s);
        const float k = static_cast<float>(s.height) / engine::Canvas::kReferenceHeight;
        return {(r.x + r.width * 0.5f) * k, (r.y + r.height * 0.5f) * k, 0.0f};
    }
    // A window covering a screen rectangle (pixels; 1280 x 720 is one pixel per canvas unit).
    engine::SpriteWidget* Window(float x, float y, float w, float h) {
        auto* canvas = engine.scene().CreateGameObject("TestWindow");
        canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
        auto* o = engine.scene().CreateGameObject("Panel", canvas);
        auto* widget = o->AddComponent<engine::SpriteWidget>();
        widget->anchor = {0, 0};
        widget->pivot = {0, 0};
        widget->offset = {x, y};
        widget->size = {w, h};
        widget->raycastTarget = true;
        return widget;
    }
};

}  // namespace camtest
