#pragma once
#include <cstdint>

namespace game {

// What a manager's buff does.
enum class ManagerType : std::int32_t {
    Speed = 0,      // workers move faster
    SpeedLoad = 1,  // loading is faster
    Price = 2,      // upgrades cost less
    Empty = 3,      // no manager
};

}  // namespace game
