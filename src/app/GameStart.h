#pragma once
// The one start-up of every front end of the executable (`sim`, `play`): the game scene as
// game::BuildGameScene makes it, on the engine the front end prepared (clock, seed, backends).
#include <memory>

#include "engine/Engine.h"
#include "engine/app/ApplicationSettings.h"

namespace game {
class GameContext;
class IAnalytics;
class SaveStore;
}  // namespace game

namespace app {

struct GameStartOptions {
    bool is3d = false;
    std::shared_ptr<engine::ApplicationSettings> appSettings;
    std::shared_ptr<game::IAnalytics> analytics;  // none: events go nowhere
    std::shared_ptr<game::SaveStore> saves;       // none: nothing is saved or loaded
};

game::GameContext& StartGame(engine::Engine& engine, const GameStartOptions& options);

}  // namespace app
