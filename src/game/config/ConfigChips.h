#pragma once
#include <string_view>

namespace game {

// One kind of boost chip. The catalogue is compile-time data (Configs::ConfigChips),
// so it is ready before any scene object can read it.
struct ConfigChips {
    int Id = 0;                 // 1..7, the key saved games use
    std::string_view IconName;  // icon sprite name
    int Duration = 0;           // seconds an activated chip boosts the bank
    int Price = 0;              // dollars per chip
    int SpeedX = 0;             // additive multiplier
    int Speed2X = 1;            // doubling factor: 2 doubles, 1 leaves as is
};

}  // namespace game
