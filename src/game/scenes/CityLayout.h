#pragma once
// The city grid of both presentations, as CreateCity lays it out.
//
// Column i (1..xCount), row j (1..yCount) lands at deltaX * 0.5 * i + deltaY * j - delta, even
// columns half a row lower. Road quarters are row 2 of the even columns, so consecutive road
// quarters are one deltaX apart and the road runs along +x in both modes.
//
// 2D (world units are pixels): columns 400 px apart along x (deltaX = (800, 0)), rows 480 px
//   apart upward (deltaY = (0, 480)).
// 3D (world units are metres, y up): columns 20 m apart along x, rows 40 m apart along z.
// The building templates lay out their tracks for exactly these offsets (the armoured cars'
// track from the bank up to the warehouse, the road through the floors' origins): see
// CityGridAssumptions.h, and change both together.
// delta puts the first road quarter (column 2, row 2) at the origin.
// 70 columns give 35 road quarters: the unused first one and the sites of floors 1 to 34.
#include <cstdint>

#include "engine/math/Vec3.h"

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

// The grid's decorations are drawn from their own fixed seed, so every start shows the same
// city whatever the game's random source is seeded with.
inline constexpr std::uint64_t kSeed = 0x42c17eULL;

inline constexpr int kBuildingVariants = 4;
inline constexpr int kTreeVariants = 3;

}  // namespace game::CityLayout
