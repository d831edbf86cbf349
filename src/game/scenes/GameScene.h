#pragma once
// Builds the game's scene: the same start-up for the window and `burgercity sim`.
#include <memory>

#include "engine/Engine.h"
#include "engine/app/ApplicationSettings.h"
#include "engine/storage/DataDirectory.h"

namespace game {

class GameContext;
class IAdvertising;
class IAnalytics;
class SaveStore;
class ISaveTransfer;
class ISocial;

struct GameSceneOptions {
    bool is3d = false;
    // Off for tests that place their own buildings in an otherwise complete game.
    bool withCity = true;
    std::shared_ptr<engine::ApplicationSettings> appSettings;
    // Where analytics events go; none: nowhere (the headless game and tests).
    std::shared_ptr<IAnalytics> analytics;
    // Where the game is saved and loaded from; none: nothing is saved (tests, `burgercity sim`
    // without --data-dir).
    std::shared_ptr<SaveStore> saves;
    // The advertising and social services; none: no banner, no videos, no login or sharing.
    std::shared_ptr<IAdvertising> ads;
    std::shared_ptr<ISocial> social;
    // The saved game's export and import; none: the settings say it is not available.
    std::shared_ptr<ISaveTransfer> saveTransfer;
    // The folder of the files the player exports and imports; none: only the clipboard.
    std::shared_ptr<engine::DataDirectory> files;
    // False for a scene built again within a run (another presentation): not a new start.
    bool countStart = true;
};

// Creates, in this order: the game context (container and services), the balance tables, the
// sound player, the head-up display, the view-model root (bound to the display's view), the
// label pool, the application object, the main camera with its pan controller, the scroll
// arrows, the tap dispatcher, the ad manager and the social script, the menu (windows, message
// line, bursts) and the city. Returns the game context.
GameContext& BuildGameScene(engine::Engine& engine, const GameSceneOptions& options);

}  // namespace game
