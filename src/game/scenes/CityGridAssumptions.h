#pragma once
// Where the city puts the buildings, as far as the building templates depend on it. The
// templates lay out their points relative to their own origin; these are the offsets they
// assume between quarters. If the city's grid changes, change them here.
//
// Assumed grid: a quarter (column i, row j) stands at deltaX * 0.5 * i + deltaY * j - delta,
// even columns lowered by deltaY * 0.5; rows grow upward on screen (2D: +y, 3D: +z).
//   2D: deltaX = (800, 0) px, deltaY = (0, 480) px
//   3D: deltaX = (40, 0, 0) m, deltaY = (0, 0, 40) m
// The bank stands at column 3 row 1, the warehouse at column 3 row 2: the warehouse is one
// deltaY from the bank. The road runs through the centres of the road quarters (row 2,
// even columns), which lie half a deltaY below the warehouse's centre; each floor stands
// on a road quarter, so the road passes through its origin.
#include "engine/math/Vec3.h"

namespace game::grid {

inline engine::Vec3 BankToStorage(bool is3d) {
    return is3d ? engine::Vec3(0, 0, 40) : engine::Vec3(0, 480, 0);
}
// From the warehouse's origin down to the road line.
inline engine::Vec3 StorageToRoad(bool is3d) {
    return is3d ? engine::Vec3(0, 0, -20) : engine::Vec3(0, -240, 0);
}

}  // namespace game::grid
