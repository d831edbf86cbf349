#include "app/GameStart.h"

#include "game/scenes/GameScene.h"

namespace app {

game::GameContext& StartGame(engine::Engine& engine, const GameStartOptions& options) {
    game::GameSceneOptions scene;
    scene.is3d = options.is3d;
    scene.appSettings = options.appSettings;
    scene.analytics = options.analytics;
    scene.saves = options.saves;
    return game::BuildGameScene(engine, scene);
}

}  // namespace app
