#pragma once
// The 2D scene's drawing layers (SpriteRenderer::sortingOrder). Within one order the sprite
// whose origin stands higher on the screen draws first, so a row of buildings, or a queue of
// walkers, overlaps from the back to the front; labels always draw over every sprite.
//
//   ground of the quarters      kGroundOrder
//   the road                    kRoadOrder
//   buildings, houses, trees    kBuildingOrder
//   vehicles 5, their coins 6, coin piles and manager figures 8-9, walkers 10-14,
//   manager buttons 15-16, level-up arrows 20, boost chips 21
namespace game::sorting {

inline constexpr int kGroundOrder = 1;
inline constexpr int kRoadOrder = 2;
inline constexpr int kBuildingOrder = 3;

}  // namespace game::sorting
