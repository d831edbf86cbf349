#include "game/monetisation/AdManager.h"

#include "engine/scene/AliveCallback.h"
#include "game/services/Accounts.h"
#include "game/ui/MainMenuController.h"

namespace game {

AdManager::~AdManager() {
    if (Instance == this) Instance = nullptr;
}

void AdManager::Inject(engine::Container& container) {
    if (container.IsBound<IAdvertising>()) container.Fill(Ads);
}

void AdManager::Awake() {
    APPID = accounts::kAdsApplicationId;
    BUNNER = accounts::kBannerAdUnit;
    VIDEO = accounts::kVideoAdUnit;
    RequestInjection();
    StartRoutine(AStart());
}

void AdManager::OnApplicationPause(bool paused) {
    if (!paused) StartRoutine(AStart());
}

void AdManager::OnDestroy() {
    if (rewardBasedVideo && closedToken_) rewardBasedVideo->OnAdClosed.Unsubscribe(closedToken_);
    closedToken_ = 0;
}

engine::Routine AdManager::AStart() {
    co_await engine::WaitSeconds(1.0f);
    Instance = this;
    co_await engine::WaitSeconds(0.1f);
    if (Ads) Ads->Initialize(APPID);
    co_await engine::WaitSeconds(0.1f);
    if (!bannerView) RequestBanner();  // once per run
    co_await engine::WaitSeconds(0.1f);
    if (Ads && !rewardBasedVideo) {
        rewardBasedVideo = &Ads->RewardBasedVideo();
        // The game is never sent to the background for a video here, so no return from it
        // asks for the next one: a closed video asks at once.
        closedToken_ = rewardBasedVideo->OnAdClosed.Subscribe(
            engine::AliveCallback(this, [](AdManager& m) { m.RequestRewardBasedVideo(); }));
    }
    RequestRewardBasedVideo();
    co_await engine::WaitSeconds(0.1f);
}

void AdManager::RequestBanner() {
    if (!Ads) return;
    bannerView = Ads->CreateBanner(BUNNER, AdPosition::Bottom);
    if (!bannerView) return;
    bannerView->LoadAd();
    // Only over the city once the guide is over: a window may have opened in the second before
    // the banner came.
    if (MainMenuController* menu = MainMenuController::Instance) {
        if (menu->BannerWanted())
            bannerView->Show();
        else
            bannerView->Hide();
        menu->PlaceMessage();
    } else {
        bannerView->Show();
    }
}

void AdManager::HideBunner() {
    if (bannerView) bannerView->Hide();
}

void AdManager::ShowBunner() {
    if (bannerView) bannerView->Show();
}

void AdManager::RequestRewardBasedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->LoadAd(VIDEO);
}

bool AdManager::IsVideoShowing() const { return rewardBasedVideo && rewardBasedVideo->IsShowing(); }

}  // namespace game
