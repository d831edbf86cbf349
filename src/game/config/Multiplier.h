#pragma once
#include <vector>

namespace game {

// Breakpoint row of a two-column growth table. The floors' rows hold one value per
// floor index; the warehouse's and the bank's rows hold one value each.
struct Multiplier {
    int lvl = 0;
    std::vector<double> Capacity;
    std::vector<double> Price;
};

}  // namespace game
