#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// What a manager's buff does.
enum class ManagerType : std::int32_t {
    Speed = 0,      // workers move faster
    SpeedLoad = 1,  // loading is faster
    Price = 2,      // upgrades cost less
    Empty = 3,      // no manager
};

// The kind's name as written above ("SpeedLoad"); "Empty" for a value outside the list.
constexpr std::string_view ManagerTypeName(ManagerType type) {
    switch (type) {
        case ManagerType::Speed:
            return "Speed";
        case ManagerType::SpeedLoad:
            return "SpeedLoad";
        case ManagerType::Price:
            return "Price";
        case ManagerType::Empty:
            break;
    }
    return "Empty";
}

}  // namespace game
