#pragma once
// The settings-store keys of the player's settings that the game and its services both read.
#include <string_view>

namespace game::settings {

// "on" or "off" (absent: "on"); each under the master "Sound" switch.
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kEffects = "Effects";
// Integers, 1 for on (absent: off): nothing glides, flies or grows in (reduced motion); no
// shadows in 3D (low power; the frame rate stays at the 30 frames per second the game holds).
inline constexpr std::string_view kReducedMotion = "ReducedMotion";
inline constexpr std::string_view kLowPower = "LowPower";
// "2d" or "3d": the presentation the game starts in.
inline constexpr std::string_view kPresentation = "Presentation";
// The local social profile's name (text).
inline constexpr std::string_view kProfile = "Profile";

}  // namespace game::settings
