#include "app/GameStart.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/city/CityController.h"
#include "game/scenes/GameScene.h"

namespace app {

game::GameContext& StartGame(engine::Engine& engine, const GameStartOptions& options) {
    game::GameSceneOptions scene;
    scene.is3d = options.is3d;
    scene.appSettings = options.appSettings;
    game::GameContext& context = game::BuildGameScene(engine, scene);
    AddFallbackCamera(engine.scene(), options.is3d);
    return context;
}

engine::GameObject* AddFallbackCamera(engine::Scene& scene, bool is3d) {
    // Fallback until the game scene has its own main camera: without one nothing is drawn.
    if (engine::Camera::FindMain(scene)) return nullptr;
    engine::Vec3 first{}, storage{};
    if (auto* city = game::CityController::instance) {
        if (!city->Floors.empty()) first = city->Floors.front()->transform().position();
        storage = city->Storage ? city->Storage->transform().position() : first;
    }
    const engine::Vec3 centre = (first + storage) * 0.5f;
    auto* obj = scene.CreateGameObject("Main Camera");
    auto* cam = obj->AddComponent<engine::Camera>();
    cam->mainCamera = true;
    cam->backgroundColor = {0.55f, 0.78f, 0.93f, 1.0f};
    if (!is3d) {
        // World units are pixels: 800 of them tall holds the bank below the road and the
        // warehouse above it.
        cam->orthographic = true;
        cam->orthographicSize = 400.0f;
        cam->nearClipPlane = 0.1f;
        cam->farClipPlane = 1000.0f;
        obj->transform().localPosition = {centre.x, first.y, -100.0f};
    } else {
        cam->orthographic = false;
        cam->fieldOfView = 60.0f;
        cam->nearClipPlane = 0.3f;
        cam->farClipPlane = 1000.0f;
        obj->transform().localPosition = {centre.x, 45.0f, first.z - 45.0f};
        obj->transform().localRotation = engine::Quat::Euler(45.0f, 0.0f, 0.0f);
    }
    return obj;
}

}  // namespace app
