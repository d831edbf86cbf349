/*
 * Two subscription tokens hold the whole state of a press. ShowVideo takes them, and Unregister,
 * reached from a reward, a close, a new press or the button's destruction, gives them back and
 * zeroes them. OnAdCompleted starts Applay only while the reward token is held.
 */
#include "game/monetisation/VideoRewardButton.h"

#include "engine/scene/AliveCallback.h"
#include "game/ui/MainMenuController.h"

namespace game {

void VideoRewardButton::Inject(engine::Container& container) {
    if (container.IsBound<IAdvertising>()) container.Fill(ads_);
}

void VideoRewardButton::Awake() {
    RequestInjection();
    if (ads_) rewardBasedVideo = &ads_->RewardBasedVideo();
}

void VideoRewardButton::OnDestroy() { Unregister(); }

void VideoRewardButton::Unregister() {
    if (rewardBasedVideo) {
        if (rewardedToken_) rewardBasedVideo->OnAdRewarded.Unsubscribe(rewardedToken_);
        if (closedToken_) rewardBasedVideo->OnAdClosed.Unsubscribe(closedToken_);
    }
    rewardedToken_ = closedToken_ = 0;
}

bool VideoRewardButton::ShowVideo() {
    if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded() || rewardBasedVideo->IsShowing()) {
        if (MainMenuController::Instance) MainMenuController::Instance->ShowMessageAds();
        return false;
    }
    // Drops what an earlier press left: overwriting its tokens would leave those subscriptions
    // with nothing to cancel them.
    Unregister();
    rewardedToken_ = rewardBasedVideo->OnAdRewarded.Subscribe(
        engine::AliveCallback(this, [](VideoRewardButton& b) { b.OnAdCompleted(); }));
    // A video closed before its end grants nothing and forgets this button.
    closedToken_ = rewardBasedVideo->OnAdClosed.Subscribe(
        engine::AliveCallback(this, [](VideoRewardButton& b) { b.Unregister(); }));
    // Comes after both subscriptions, so even a notice raised during the call finds its handler.
    rewardBasedVideo->Show();
    return true;
}

void VideoRewardButton::OnAdCompleted() {
    if (!waiting()) return;
    Unregister();  // one reward per video
    StartRoutine(Applay());
}

}  // namespace game
