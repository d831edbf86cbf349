#pragma once
// The coin objects that show a building's pile (floors and the warehouse).
#include <vector>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"

namespace game {

class PileView {
  public:
    // The direct children of parent, in child order, each hidden; in 3D sorted by height,
    // lowest first.
    static std::vector<engine::GameObject*> Collect(engine::GameObject* parent, bool is3d);
    // Shows coin i when capacity / maxCapacity * c > i (maxCapacity at single precision).
    // In 3D a pile above the number of coins c is scaled instead by
    // maxCapacity * bigFactor / c. An empty pile reshuffles the coins, so that the next
    // pile grows in a new order.
    static void Refresh(std::vector<engine::GameObject*>& coins, double capacity,
                        double maxCapacity, bool is3d, double bigFactor, engine::Random* random);
    // Takes up to max coins from a pile: all of it when max covers it, else max.
    static double Take(double& capacity, double max) {
        const double taken = capacity < max ? capacity : max;
        if (max >= capacity)
            capacity = 0.0;
        else
            capacity -= taken;
        return taken;
    }
    // Stable: coins at equal height keep their order.
    static void SortByHeight(std::vector<engine::GameObject*>& coins);
};

}  // namespace game
