#pragma once
// The one start-up of every front end of the executable (`sim`, `play`): the game scene as
// game::BuildGameScene makes it, on the engine the front end prepared (clock, seed, backends),
// with the offline services bound: the house ads and the local social profile (a new pair for
// every scene, as they show their screens in it).
#include <memory>

#include "engine/Engine.h"
#include "engine/app/ApplicationSettings.h"
#include "engine/storage/DataDirectory.h"

namespace game {
class GameContext;
class IAnalytics;
class SaveStore;
class ISaveTransfer;
}  // namespace game

namespace app {

struct GameStartOptions {
    bool is3d = false;
    std::shared_ptr<engine::ApplicationSettings> appSettings;
    std::shared_ptr<game::IAnalytics> analytics;  // none: events go nowhere
    std::shared_ptr<game::SaveStore> saves;       // none: nothing is saved or loaded
    // The saved game's export and import; none: the settings say it is not available.
    std::shared_ptr<game::ISaveTransfer> saveTransfer;
    // The folder of the save files the player exports and imports by name; none: clipboard only.
    std::shared_ptr<engine::DataDirectory> files;
    // False when the scene is built again in the same run (another presentation): no new start
    // is counted.
    bool countStart = true;
};

game::GameContext& StartGame(engine::Engine& engine, const GameStartOptions& options);

}  // namespace app
