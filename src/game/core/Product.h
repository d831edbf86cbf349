#pragma once
// The game's name where its files carry it: the settings file's header line reads
// "burgercity-settings 1".
#include <string_view>

namespace game {

inline constexpr std::string_view kProductName = "burgercity";

}  // namespace game
