#pragma once
// The advertising service: a banner along an edge of the screen and rewarded videos the player
// chooses to watch. What the game asks of it and what it relies on:
//   - Initialize with the account's application id, once or again (the same id is harmless);
//   - a banner for an ad unit, created once, loaded, shown and hidden;
//   - one rewarded-video object for the whole run: load a video for an ad unit, ask whether
//     one is loaded, show it. OnAdRewarded is the completion notice: it is raised once for a
//     shown video that ran to its end, before or at the same time as OnAdClosed; a video closed
//     early raises only OnAdClosed. A shown video is used up: the next needs a new load.
// Notices come on the game's main thread; the game only starts routines from them.
#include <memory>
#include <string_view>

#include "engine/util/Event.h"

namespace game {

enum class AdPosition { Bottom, Top };

class IBannerView {
  public:
    // The standard banner, in the game's canvas units (720 tall).
    static constexpr float kStandardWidth = 320.0f;
    static constexpr float kStandardHeight = 50.0f;

    virtual ~IBannerView() = default;
    // Loads an ad with an empty request.
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

class IRewardedVideo {
  public:
    virtual ~IRewardedVideo() = default;
    // Loads a video for the ad unit with an empty request.
    virtual void LoadAd(std::string_view adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; nothing without one.
    virtual void Show() = 0;
    // Whether a video covers the screen now.
    virtual bool IsShowing() const = 0;

    engine::Event<> OnAdRewarded;
    engine::Event<> OnAdClosed;
};

class IAdvertising {
  public:
    virtual ~IAdvertising() = default;
    virtual void Initialize(std::string_view appId) = 0;
    // A banner of the standard size at that edge.
    virtual std::shared_ptr<IBannerView> CreateBanner(std::string_view adUnitId,
                                                      AdPosition position) = 0;
    // The one rewarded-video object of the run.
    virtual IRewardedVideo& RewardBasedVideo() = 0;
};

}  // namespace game
