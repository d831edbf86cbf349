#pragma once
// Authoring tool for the city grid: lays out xCount columns of yCount quarters and decides
// what each quarter shows and hosts. The running game never calls it; the scene builder runs it
// once with fixed parameters and a fixed seed, so the grid is the same on every start.
#include <string>

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace engine {
class Random;
}

namespace game {

class CreateCity : public engine::Component {
  public:
    // Registered name of the quarter template.
    std::string quarter;
    engine::Vec3 deltaX{};
    engine::Vec3 deltaY{};
    engine::Vec3 delta{};
    int xCount = 0;
    int yCount = 0;

    // Where the chain stands: the bank in the first row, the warehouse above it. The road runs
    // through the warehouse's row, in the even columns (half a row lower, see Offset).
    static constexpr int kChainColumn = 3;
    static constexpr int kBankRow = 1;
    static constexpr int kStorageRow = 2;

    bool HasFrameHooks() const override { return false; }

    // Replaces every child by a fresh "parant" holding the grid.
    void BuildObject(engine::Random& random);

    // Where the quarter of column i, row j (both from 1) lands relative to the grid's origin.
    engine::Vec3 QuarterOffset(int i, int j) const { return Offset(deltaX, deltaY, delta, i, j); }
    // The same for any grid: deltaX * 0.5 * i + deltaY * j - delta, even columns half a row
    // lower.
    static engine::Vec3 Offset(engine::Vec3 deltaX, engine::Vec3 deltaY, engine::Vec3 delta, int i,
                               int j);
};

}  // namespace game
