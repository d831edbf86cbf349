#pragma once
// Each kind of art adds its entries to the registry's table.
#include <string_view>
#include <vector>

#include "game/art/Art.h"

namespace game::art {

// An entry from its box's extents in local units; (0, 0), where the object's position sits,
// must lie inside.
constexpr Entry Boxed(std::string_view name, Routine draw, float x0, float y0, float x1, float y1) {
    return {name, draw, x1 - x0, y1 - y0, -x0 / (x1 - x0), -y0 / (y1 - y0)};
}

void AddCityArt(std::vector<Entry>& out);      // ground, road, houses, trees
void AddBuildingArt(std::vector<Entry>& out);  // floors, warehouse, bank, site, piles
void AddPeopleArt(std::vector<Entry>& out);    // walkers and their parts, manager figures
void AddVehicleArt(std::vector<Entry>& out);   // truck and armoured car
void AddUiArt(std::vector<Entry>& out);        // icons, buttons, panels

}  // namespace game::art
