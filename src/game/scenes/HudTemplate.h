#pragma once
// The head-up display: a canvas along the top of the screen with the coin and dollar
// counters, the passive income and the settings button under them, the sound button and the
// video button under it. Its labels are
// bound by name to the wallet ("Player.CoinView", ...), so the canvas carries the view-model root's
// view.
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
// The bank's speed-up video button (PlayAds) under the sound button (the menu's PlayAdsBtn),
// built hidden: the guide shows it once it is over.
inline constexpr const char* kPlayAdsBtn = "PlayAdsBtn";
inline constexpr const char* kCaseBtn = "CaseBtn";
inline constexpr const char* kShopBtn = "ShopBtn";
// The settings, on the left under the counters.
inline constexpr const char* kSettingsBtn = "SettingsBtn";

// The fewest canvas units across the display needs (the canvas's minWidth): the counters and
// the column of round buttons side by side, so that a phone held upright shows it at about a
// point a unit, its buttons a fingertip wide.
inline constexpr float kWidth = 400.0f;

// Builds the canvas object "Hud" and returns its view (hand it the view-model root).
engine::ContextView* CreateHud(engine::Scene& scene);
// The chip case's and the shop's buttons, under the sound button (after the menu's windows).
void CreateChipButtons(engine::Scene& scene);

}  // namespace game::hud
