// Framing of both presentations, derived from the city grid (CityLayout.h).
//
// 2D, world units are pixels. The camera looks along +z from z = -100 at the city's row. Its
// view is 950 px tall (orthographicSize 475) around y = 165, from y -310 to 640: the bank's
// steps (row 1, below the road, 304 under the road) up to the warehouse's level label (row 2,
// above it, 520 over the road, its text reaching some 15 higher), with the road and the floors
// between, and above that a band of 90 px (75 canvas units at 720 rows) for the head-up
// display, so that no world label sits under its counters; the width follows the screen's
// aspect, and is never less than 1120 px (a phone held upright sees a whole building). The city's
// content runs from the left edge of the first road quarter (column 2) to the right edge of the
// last (column 70): the Min and Max markers. The bounds keep the view inside them.
//
// 3D, world units are metres, y up. The perspective camera (60 degrees) stands 22 m up on the
// road's line and looks 40 degrees down along +x, so the city's x runs up the screen and the
// camera sees the building 26 m ahead of it. A perspective camera has no half width at depth 0,
// so the bounds are the markers themselves: Min at the warehouse and bank's column minus 26 m,
// Max at the last site minus 26 m.
//
// DeltaMin, past which the left arrow shows: floor 2's site in 2D (x = 1600 minus a little
// less than a screen), the camera's place in front of floor 2 in 3D.
#include "game/scenes/CameraScene.h"

#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/Widget.h"
#include "game/scenes/CityLayout.h"
#include "game/ui/DragableCamera.h"
#include "game/ui/DragableCamera3d.h"
#include "game/ui/ScrollArrow.h"

namespace game::CameraScene {
namespace {

using engine::Vec3;

// x of column i (1-based) of the grid.
float ColumnX(const CityLayout::Grid& g, int i) {
    return g.deltaX.x * 0.5f * static_cast<float>(i) - g.delta.x;
}
// Half a column's width.
float HalfColumn(const CityLayout::Grid& g) { return g.deltaX.x * 0.25f; }

constexpr int kFirstRoadColumn = 2;
constexpr int kChainColumn = 3;  // the warehouse and the bank
constexpr int kFloor2Column = 6;

// 2D
constexpr float kOrthographicSize = 475.0f;
constexpr float kCameraY2d = 165.0f;
constexpr float kMinHalfWidth2d = 560.0f;
constexpr float kCameraZ2d = -100.0f;
constexpr float kDeltaMinLead2d = 400.0f;
// At the game's 30 frames per second a mouse drag then moves the city about as fast as the
// pointer, as a finger does.
constexpr int kMouseDragSpeed2d = 350;

// 3D
constexpr float kFieldOfView = 60.0f;
// A phone held upright sees as wide a strip of the city as a 16:9 screen does (the warehouse
// and the bank stand at its sides).
constexpr float kMinAspect3d = 16.0f / 9.0f;
constexpr float kCameraY3d = 22.0f;
constexpr float kPitch3d = 40.0f;
constexpr int kMouseDragSpeed3d = 23;  // the finger's pixels / 15, for the mouse

engine::GameObject* Marker(engine::Scene& scene, engine::GameObject& parent, const char* name,
                           float x) {
    auto* m = scene.CreateGameObject(name, &parent);
    m->transform().localPosition = {x, 0.0f, 0.0f};
    return m;
}

// Built inactive so that the arrow wakes knowing its camera, and shows or hides at once.
template <typename Arrow, typename Camera>
Arrow* MakeArrow(engine::Scene& scene, engine::GameObject& canvas, const char* name,
                 const char* sprite, engine::Vec2 anchor, engine::Vec2 offset, Camera* camera) {
    auto* obj = scene.CreateGameObject(name, &canvas);
    obj->SetActive(false);
    auto* w = obj->AddComponent<engine::SpriteWidget>();
    w->sprite = sprite;
    w->anchor = anchor;
    w->pivot = anchor;
    w->offset = offset;
    w->size = {90.0f, 90.0f};
    w->raycastTarget = true;
    auto* arrow = obj->AddComponent<Arrow>();
    arrow->DragableCamera = camera;
    obj->SetActive(true);
    return arrow;
}

}  // namespace

engine::GameObject* CreateMainCamera(engine::Scene& scene, bool is3d) {
    const CityLayout::Grid& g = CityLayout::For(is3d);
    auto* markers = scene.CreateGameObject("CameraMarkers");
    engine::GameObject* min = nullptr;
    engine::GameObject* max = nullptr;
    engine::GameObject* deltaMin = nullptr;
    if (is3d) {
        const float ahead = DragableCamera3d::kScrollROffset;
        min = Marker(scene, *markers, "Min", ColumnX(g, kChainColumn) + ahead);
        max = Marker(scene, *markers, "Max", ColumnX(g, g.xCount) + ahead);
        deltaMin = Marker(scene, *markers, "DeltaMin", ColumnX(g, kFloor2Column) + ahead);
    } else {
        min = Marker(scene, *markers, "Min", ColumnX(g, kFirstRoadColumn) - HalfColumn(g));
        max = Marker(scene, *markers, "Max", ColumnX(g, g.xCount) + HalfColumn(g));
        deltaMin = Marker(scene, *markers, "DeltaMin", ColumnX(g, kFloor2Column) - kDeltaMinLead2d);
    }

    // Built inactive so that the controller wakes with its markers set.
    auto* obj = scene.CreateGameObject(kCamera);
    obj->SetActive(false);
    auto* cam = obj->AddComponent<engine::Camera>();
    cam->mainCamera = true;
    cam->nearClipPlane = 0.3f;
    cam->farClipPlane = 1000.0f;
    BaseDragableCamera* controller = nullptr;
    if (is3d) {
        cam->orthographic = false;
        cam->fieldOfView = kFieldOfView;
        cam->minAspect = kMinAspect3d;
        obj->transform().localPosition = {0.0f, kCameraY3d, 0.0f};
        obj->transform().localRotation = engine::Quat::Euler(kPitch3d, 90.0f, 0.0f);
        controller = obj->AddComponent<DragableCamera3d>();
        controller->cameraDragSpeed = kMouseDragSpeed3d;
        // A hazy sky: the far end of the row fades into it.
        auto* fog = obj->AddComponent<engine::Fog>();
        cam->backgroundColor = {fog->color.r, fog->color.g, fog->color.b, 1.0f};
    } else {
        cam->orthographic = true;
        cam->orthographicSize = kOrthographicSize;
        cam->orthographicMinHalfWidth = kMinHalfWidth2d;
        obj->transform().localPosition = {0.0f, kCameraY2d, kCameraZ2d};
        controller = obj->AddComponent<DragableCamera>();
        controller->cameraDragSpeed = kMouseDragSpeed2d;
    }
    controller->Min = min;
    controller->Max = max;
    controller->DeltaMin = deltaMin;
    auto* tween = obj->AddComponent<engine::TweenPosition>();
    tween->worldSpace = true;
    tween->SetEnabled(false);
    obj->SetActive(true);
    return obj;
}

engine::GameObject* CreateScrollArrows(engine::Scene& scene, bool is3d) {
    auto* canvasObj = scene.CreateGameObject(kArrowsCanvas);
    canvasObj->AddComponent<engine::Canvas>();
    const engine::Vec2 left{0.0f, 0.5f}, right{1.0f, 0.5f};
    if (is3d) {
        MakeArrow<ScrolL3d>(scene, *canvasObj, "ScrolL3d", "ArrowLeft", left, {20.0f, 0.0f},
                            DragableCamera3d::instance);
        MakeArrow<ScrolR3d>(scene, *canvasObj, "ScrolR3d", "ArrowRight", right, {-20.0f, 0.0f},
                            DragableCamera3d::instance);
    } else {
        MakeArrow<ScroolL>(scene, *canvasObj, "ScroolL", "ArrowLeft", left, {20.0f, 0.0f},
                           DragableCamera::instance);
        MakeArrow<ScroolR>(scene, *canvasObj, "ScroolR", "ArrowRight", right, {-20.0f, 0.0f},
                           DragableCamera::instance);
    }
    return canvasObj;
}

}  // namespace game::CameraScene
