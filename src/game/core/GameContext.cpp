#include "game/core/GameContext.h"

#include "engine/scene/Scene.h"

namespace game {

GameContext::GameContext(engine::Engine& engine,
                         std::shared_ptr<engine::ApplicationSettings> appSettings)
    : main(engine, std::move(appSettings)) {}

GameContext::~GameContext() {
    if (scene().injectionRoot() == this) scene().SetInjectionRoot(nullptr);
}

void GameContext::Awake() {
    // Scene objects that are not below us still reach us through the scene.
    scene().SetInjectionRoot(this);
}

}  // namespace game
