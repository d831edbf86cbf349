#pragma once
// The game's use of the advertising service: it initialises the service, creates and loads the
// banner once, and (re)loads the rewarded video. Its start-up routine runs when the app becomes
// active: at start-up and at every return from the background. The menu shows the banner at its
// root and hides it while a window is open.
//
// Without an advertising service bound there is no banner and no video is ever loaded.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/services/IAdvertising.h"

namespace game {

class AdManager : public engine::Component, public engine::Injectable {
  public:
    // The live instance, set by the start-up routine; null before it and without one.
    inline static AdManager* Instance = nullptr;

    ~AdManager() override;

    void Inject(engine::Container& container) override;

    // Account values (game/services/Accounts.h).
    std::string APPID;
    std::string BUNNER;
    std::string VIDEO;
    std::shared_ptr<IBannerView> bannerView;
    IRewardedVideo* rewardBasedVideo = nullptr;
    // The service; none: no ads.
    std::shared_ptr<IAdvertising> Ads;

    engine::Routine AStart();
    // Creates the banner at the bottom, loads it and shows it (at the menu's root only).
    void RequestBanner();
    void HideBunner();
    void ShowBunner();
    void RequestRewardBasedVideo();
    // Whether a video covers the screen now.
    bool IsVideoShowing() const;

    bool HasFrameHooks() const override { return false; }

  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    std::uint32_t closedToken_ = 0;
};

}  // namespace game
