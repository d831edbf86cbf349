#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// The menu's states: the root and one per window. SaveTransfer (the settings' export and import
// of the saved game) comes after the others.
enum class MainMenuState : std::int32_t {
    Start = 0,
    UpgradeFloor = 1,
    ManagerInfo = 2,
    Shop = 3,
    NotEnoughDollars = 4,
    Case = 5,
    BuyChip = 6,
    PassiveIncome = 7,
    Settings = 8,
    SelectLanguage = 9,
    SetRating = 10,
    AdExperience = 11,
    SaveTransfer = 12,
};

// The state's name as written above ("UpgradeFloor"); "?" for a value outside the list.
constexpr std::string_view MainMenuStateName(MainMenuState state) {
    constexpr std::string_view names[] = {
        "Start",     "UpgradeFloor", "ManagerInfo",   "Shop",     "NotEnoughDollars",
        "Case",      "BuyChip",      "PassiveIncome", "Settings", "SelectLanguage",
        "SetRating", "AdExperience", "SaveTransfer",
    };
    const auto i = static_cast<std::int32_t>(state);
    return i >= 0 && i < 13 ? names[i] : std::string_view("?");
}

}  // namespace game
