#pragma once
// The game's account values with the advertising and the social network's services and its
// store page, in one place. The offline services take any id; a build for a real network
// replaces these. None of them is a secret, and none is written to the log.
#include <string_view>

namespace game::accounts {

// The advertising account's application id, and its banner's and rewarded video's ad units.
inline constexpr std::string_view kAdsApplicationId = "burgercity-house-ads";
inline constexpr std::string_view kBannerAdUnit = "burgercity-house-banner";
inline constexpr std::string_view kVideoAdUnit = "burgercity-house-video";
// The social network's application identity.
inline constexpr std::string_view kSocialApplicationId = "burgercity-local-profile";
// The game's page in the app store: opened by the rating button, shared by the share button.
inline constexpr std::string_view kStorePage = "https://burgercity.example/store";

}  // namespace game::accounts
