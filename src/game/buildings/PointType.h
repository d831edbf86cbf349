#pragma once
#include <cstdint>

namespace game {

// What a walker does on reaching a track point.
enum class PointType : std::int32_t {
    idle = 0,           // stop, only when walking in the +1 direction
    around = 1,         // turn back without stopping
    idleAndAround = 2,  // stop and turn back
    trek = 3,           // walk on
    idleManager = 4,    // wait for the building's manager
};

}  // namespace game
