/*
 * Copies the front end's options into the scene's, adds ads and a social profile bound to the
 * engine's current scene, and returns the context that building the scene gives, by reference.
 */
#include "app/GameStart.h"

#include "game/scenes/GameScene.h"
#include "sdk/HouseAds.h"
#include "sdk/HouseSocial.h"

namespace app {

game::GameContext& StartGame(engine::Engine& engine, const GameStartOptions& options) {
    game::GameSceneOptions scene;
    scene.is3d = options.is3d;
    scene.appSettings = options.appSettings;
    scene.analytics = options.analytics;
    scene.saves = options.saves;
    scene.ads = std::make_shared<sdk::HouseAds>(engine.scene());
    scene.social = std::make_shared<sdk::HouseSocial>(engine.scene());
    scene.saveTransfer = options.saveTransfer;
    scene.files = options.files;
    scene.countStart = options.countStart;
    return game::BuildGameScene(engine, scene);
}

}  // namespace app
