#pragma once
// What `burgercity sim` reads from and does to the running game: the state line, taps and
// cheats. Errors come back as a short text (empty on success) for the script's error line.
#include <string>

#include "app/SimTarget.h"
#include "engine/util/JsonWriter.h"

namespace engine {
class Engine;
}
namespace game {
class GameContext;
}

namespace app::SimGame {

// The whole game state as one JSON object (schema in docs/sim.md).
void WriteState(engine::JsonWriter& json, engine::Engine& engine, game::GameContext& game);
// The player's press on a button by its short name ("sound", "back") or its object path, as a
// tap at its centre would press it.
std::string Press(engine::Engine& engine, const std::string& button);
// The player's tap on the building's play button.
std::string Tap(const SimTarget& target);
// The player's tap at a screen point (pixels from the bottom left of the 1280 x 720 headless
// screen), through the tap dispatcher: widgets first, then whatever the main camera sees there.
std::string TapAt(engine::Engine& engine, double x, double y);
// Raises the building to level L (levels never go down).
std::string SetLevel(const SimTarget& target, int level);
// Puts the main camera at world x, kept within its bounds (as far as a drag could take it).
std::string MoveCamera(double x);
// Starts the catalogue chip on the bank with its own duration.
std::string AddBoost(int chipId);

}  // namespace app::SimGame
