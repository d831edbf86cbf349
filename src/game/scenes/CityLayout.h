#pragma once
// The city grid of both presentations, as CreateCity lays it out.
//
// Column i (1..xCount), row j (1..yCount) lands at deltaX * 0.5 * i + deltaY * j - delta, even
// columns half a row lower (CreateCity::Offset). Road quarters are the even columns of the
// warehouse's row, so consecutive road quarters are one deltaX apart and the road runs along +x
// in both modes.
//
// 2D (world units are pixels): columns 400 px apart along x (deltaX = (800, 0)), rows 480 px
//   apart upward (deltaY = (0, 480)).
// 3D (world units are metres, y up): columns 20 m apart along x, rows 40 m apart along z.
// delta puts the first road quarter (column 2, row 2) at the origin.
// 70 columns give 35 road quarters: the unused first one and the sites of floors 1 to 34.
//
// The building templates lay out their tracks relative to their own origin for the offsets
// derived below from this grid (the armoured cars' track from the bank up to the warehouse, the
// truck's stops on the road): changing the grid moves them with it.
#include <cstdint>

#include "engine/math/Vec3.h"
#include "game/city/CreateCity.h"

namespace game::CityLayout {

struct Grid {
    engine::Vec3 deltaX;
    engine::Vec3 deltaY;
    engine::Vec3 delta;
    int xCount;
    int yCount;
    // Half the road's length inside one quarter: its two track points sit at +-roadHalf.
    engine::Vec3 roadHalf;
    // Where the decorations stand inside a quarter.
    engine::Vec3 treesTop;
    engine::Vec3 treesBottom;
};

inline constexpr Grid k2D{{800.0f, 0.0f, 0.0f}, {0.0f, 480.0f, 0.0f}, {800.0f, 720.0f, 0.0f}, 70, 3,
                          {200.0f, 0.0f, 0.0f}, {0.0f, 120.0f, 0.0f}, {0.0f, -120.0f, 0.0f}};
inline constexpr Grid k3D{{40.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 40.0f}, {40.0f, 0.0f, 60.0f}, 70, 3,
                          {10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, -10.0f}};

inline constexpr const Grid& For(bool is3d) { return is3d ? k3D : k2D; }

// Where the quarter of column i, row j (both from 1) lands relative to the grid's origin.
inline engine::Vec3 QuarterAt(bool is3d, int i, int j) {
    const Grid& g = For(is3d);
    return CreateCity::Offset(g.deltaX, g.deltaY, g.delta, i, j);
}
// The bank's quarter, and from the bank's origin to the warehouse's.
inline engine::Vec3 BankAt(bool is3d) {
    return QuarterAt(is3d, CreateCity::kChainColumn, CreateCity::kBankRow);
}
inline engine::Vec3 BankToStorage(bool is3d) {
    return QuarterAt(is3d, CreateCity::kChainColumn, CreateCity::kStorageRow) - BankAt(is3d);
}
// From the warehouse's origin across to the road line, which runs through the road quarters
// beside it.
inline engine::Vec3 StorageToRoad(bool is3d) {
    const engine::Vec3 d = QuarterAt(is3d, CreateCity::kChainColumn - 1, CreateCity::kStorageRow) -
                           QuarterAt(is3d, CreateCity::kChainColumn, CreateCity::kStorageRow);
    return is3d ? engine::Vec3(0.0f, 0.0f, d.z) : engine::Vec3(0.0f, d.y, 0.0f);
}

// The grid's decorations are drawn from their own fixed seed, so every start shows the same
// city whatever the game's random source is seeded with.
inline constexpr std::uint64_t kSeed = 0x42c17eULL;

inline constexpr int kBuildingVariants = 4;
inline constexpr int kTreeVariants = 3;

}  // namespace game::CityLayout
