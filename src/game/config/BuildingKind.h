#pragma once

namespace game {

// The three kinds of building: each has a level table of its own (a floor's also depends on
// its id) and its own walkers or vehicles.
enum class BuildingKind { Floor, Storage, Bank };

}  // namespace game
