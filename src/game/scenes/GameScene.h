#pragma once
// Builds the game's scene: the same start-up for the window and `burgercity sim`.
#include <memory>

#include "engine/Engine.h"
#include "engine/app/ApplicationSettings.h"

namespace game {

class GameContext;
class IAnalytics;

struct GameSceneOptions {
    bool is3d = false;
    // Off for tests that place their own buildings in an otherwise complete game.
    bool withCity = true;
    std::shared_ptr<engine::ApplicationSettings> appSettings;
    // Where analytics events go; none: nowhere (the headless game and tests).
    std::shared_ptr<IAnalytics> analytics;
};

// Creates, in this order: the game context (container and services), the balance tables, the
// sound player, the head-up display, the view-model root (bound to the display's view), the
// label pool, the application object, the main camera with its pan controller, the scroll
// arrows, the tap dispatcher, the menu (windows, message line, bursts) and the city. Returns the
// game context.
GameContext& BuildGameScene(engine::Engine& engine, const GameSceneOptions& options);

}  // namespace game
