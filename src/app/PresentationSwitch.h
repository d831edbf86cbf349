#pragma once
// The game shown in its other presentation within a run: the scene is built again the way the
// app starts one (StartGame), on the same engine, clock, settings and services. The old scene
// first goes to the background, so the game saves as it does when the app is left; then what
// the save files do not hold yet is carried over by hand: the wallet, the floors with every
// building's level, the construction site with its time left and the bank's running chips.
// Managers, the roster and the chip case start afresh. The guide works its step out from the
// city again, and stays over if it was. The menu opens the settings again when the switch came
// from there.
#include <optional>
#include <utility>
#include <vector>

#include "app/GameStart.h"
#include "engine/Engine.h"

namespace game {
class GameContext;
}

namespace app {

struct KeptGame {
    double coins = 0.0;
    double dollars = 0.0;
    int bankLevel = 1;
    int storageLevel = 1;
    std::vector<int> floorLevels;              // by floor id - 1
    std::optional<float> siteSecondsLeft;      // the construction site, if one stands
    std::vector<std::pair<int, float>> chips;  // running chips: catalogue id, seconds left
    bool settingsOpen = false;
    bool guideOver = false;  // the first-run guide had ended
};

// What the running game would lose in a rebuild.
KeptGame KeepGame();
// Puts it back into a freshly built game.
void RestoreGame(const KeptGame& kept);
// Builds the game again in that presentation; returns the new game context.
game::GameContext& SwitchPresentation(engine::Engine& engine, GameStartOptions options, bool is3d);
// Builds the game again from its save files, which an import has just replaced: the old scene
// ends without saving (its save would replace the import) and nothing is carried over.
game::GameContext& ReloadGame(engine::Engine& engine, GameStartOptions options);

}  // namespace app
