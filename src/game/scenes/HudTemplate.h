#pragma once
// The head-up display: a canvas along the top of the screen with the coin and dollar
// counters, the passive income, the bank's speed-up video button under them, and the sound and
// settings buttons on the right. Its labels are bound by name to the
// wallet ("Player.CoinView", ...), so the canvas carries the view-model root's view.
#include "engine/binding/ContextView.h"
#include "engine/scene/Scene.h"

namespace game::hud {

inline constexpr const char* kHud = "Hud";
inline constexpr const char* kCoinIcon = "CoinIcon";
inline constexpr const char* kDollarIcon = "DollarIcon";
// Object names of the three bound labels and of the button.
inline constexpr const char* kCoinLbl = "CoinView";
inline constexpr const char* kDollarLbl = "DollarView";
inline constexpr const char* kPassiveIncomeLbl = "PassiveIncomeView";
inline constexpr const char* kSoundBtn = "SoundBtn";
inline constexpr const char* kSettingsBtn = "SettingsBtn";
// The bank's speed-up video button (PlayAds).
inline constexpr const char* kPlayAdsBtn = "PlayAdsBtn";

// Builds the canvas object "Hud" and returns its view (hand it the view-model root).
engine::ContextView* CreateHud(engine::Scene& scene);

}  // namespace game::hud
