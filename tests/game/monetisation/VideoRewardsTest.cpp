// The three video buttons on the house video: each reward comes once, from the button that
// showed the video, only for a video run to its end.
#include <gtest/gtest.h>

#include "ServicesWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "game/city/TimerBuilding.h"
#include "game/config/Configs.h"
#include "game/core/ICooldownItem.h"
#include "game/core/RootContext.h"
#include "game/economy/PassiveIncomeContext.h"
#include "game/monetisation/PlayAds.h"
#include "game/monetisation/PlayAdsGet.h"
#include "game/monetisation/PlayAdsTime.h"
#include "game/scenes/HudTemplate.h"

namespace {

using servicestest::ServicesWorld;

constexpr int kVideoChip = game::PlayAds::kVideoChipId;

// Past the ads' start-up routine: the banner is up and a video loaded.
void Ready(ServicesWorld& w) {
    w.Seconds(2.0);
    ASSERT_NE(w.video(), nullptr);
    ASSERT_TRUE(w.video()->IsLoaded());
}

// Plays the shown video to its end, then the four frame ends of the reward, and closes it.
void WatchToTheEnd(ServicesWorld& w) {
    ASSERT_TRUE(w.video()->IsShowing());
    w.Seconds(sdk::HouseRewardedVideo::kSeconds + 0.3);
    ASSERT_EQ(w.Press("videoClose"), "");
    w.Frames(1);
    EXPECT_FALSE(w.video()->IsShowing());
}

game::TimerBuilding* Site() {
    engine::GameObject* o = game::CityController::instance->TimerBuildingObject();
    return o ? o->GetComponentInChildren<game::TimerBuilding>() : nullptr;
}

const engine::LabelWidget* SpeedUpCaption(ServicesWorld& w) {
    return w.engine.scene()
        .Find(game::hud::kPlayAdsBtn)
        ->FindChild("Caption")
        ->GetComponent<engine::LabelWidget>();
}

TEST(VideoRewards, TheSpeedUpVideoGivesTheVideoChipOnceAndLengthensOneAlreadyRunning) {
    ServicesWorld w;
    Ready(w);
    EXPECT_EQ(w.Text(SpeedUpCaption(w)), "Speed up!");
    ASSERT_EQ(w.Press("video"), "");
    w.Seconds(sdk::HouseRewardedVideo::kSeconds - 1.0);
    EXPECT_EQ(w.ChipsWithId(kVideoChip), 0) << "nothing before the end";
    WatchToTheEnd(w);
    ASSERT_EQ(w.ChipsWithId(kVideoChip), 1);
    EXPECT_EQ(w.bank().buster, 2);
    const float first = w.bank().cooldown2x->GetTimeLeft();
    w.Seconds(1.1);
    // Two units of the doubling's time left, e.g. hours and minutes.
    EXPECT_EQ(w.Text(SpeedUpCaption(w)).find('h') != std::string::npos, true)
        << w.Text(SpeedUpCaption(w));

    // The closed video asked for the next one: a second video lengthens the same doubling.
    ASSERT_TRUE(w.video()->IsLoaded());
    ASSERT_EQ(w.Press("video"), "");
    WatchToTheEnd(w);
    EXPECT_EQ(w.ChipsWithId(kVideoChip), 1);
    const float duration = static_cast<float>(game::Configs::FindChip(kVideoChip)->Duration);
    EXPECT_NEAR(w.bank().cooldown2x->GetTimeLeft(), first + duration - 18.0f, 1.5f);
}

TEST(VideoRewards, AVideoClosedEarlyGrantsNothingAndItsButtonWaitsForNoLaterVideo) {
    ServicesWorld w;
    Ready(w);
    w.wallet().SetCoins(1000);
    ASSERT_EQ(app::SimGame::MoveCamera(1600), "");
    ASSERT_EQ(w.Press("unlock"), "");
    w.Frames(1);

    ASSERT_EQ(w.Press("video"), "");
    w.Seconds(5.0);
    ASSERT_EQ(w.Press("videoClose"), "");
    w.Seconds(1.0);
    EXPECT_FALSE(w.video()->IsShowing());
    EXPECT_EQ(w.ChipsWithId(kVideoChip), 0);

    // The next video is the site's: only its own reward comes.
    game::TimerBuilding* site = Site();
    ASSERT_NE(site, nullptr);
    ASSERT_EQ(w.Press("videoTime"), "");
    WatchToTheEnd(w);
    w.Frames(1);
    EXPECT_EQ(w.ChipsWithId(kVideoChip), 0) << "the speed-up button's handler was left behind";
    // 30 seconds less the video's: what was left loses all but about a second.
    EXPECT_LE(site->SecondsLeft(), 2);
}

TEST(VideoRewards, AnEndAndACloseInOneFrameGrantTheRewardOnce) {
    ServicesWorld w;
    Ready(w);
    ASSERT_EQ(w.Press("video"), "");
    sdk::HouseVideoScreen* screen = w.video()->Screen();
    while (screen->secondsLeft() > 1.5f / 30.0f) w.Frames(1);
    ASSERT_FALSE(screen->rewarded());
    ASSERT_EQ(w.Press("videoClose"), "");  // taken in the frame the countdown ends in
    w.Frames(1);
    EXPECT_FALSE(w.video()->IsShowing());
    w.Frames(6);
    EXPECT_EQ(w.ChipsWithId(kVideoChip), 1);
    w.Seconds(2.0);
    EXPECT_EQ(w.ChipsWithId(kVideoChip), 1);
}

TEST(VideoRewards, TheSiteLosesAQuarterOfAnHourOrAllButAboutASecond) {
    struct Case {
        float left;
        int skip;
    };
    for (Case c :
         {Case{1000.0f, 900}, Case{900.0f, 900}, Case{500.7f, 499}, Case{1.5f, 0}, Case{0.5f, -1}})
        EXPECT_EQ(game::PlayAdsTime::Skip(c.left), c.skip) << c.left;

    ServicesWorld w;
    Ready(w);
    game::CityController::instance->CreateTimerBuilding(1000.0f);
    ASSERT_EQ(app::SimGame::MoveCamera(1600), "");
    w.Frames(1);
    game::TimerBuilding* site = Site();
    ASSERT_NE(site, nullptr);
    const float before = site->cooldownItem->GetTimeLeft();
    const double start = w.engine.time().time();
    ASSERT_EQ(w.Press("videoTime"), "");
    WatchToTheEnd(w);
    // 900 off, as well as the time the video took (the timer counts at its one-second ticks).
    const double watched = w.engine.time().time() - start;
    EXPECT_NEAR(site->cooldownItem->GetTimeLeft(), before - watched - 900.0, 1.0);
}

// The offline-income window's double button: a video closed early leaves the offer as it was;
// one watched to its end pays twice the offer once and closes the window.
TEST(VideoRewards, TheOfflineIncomeVideoCreditsTwiceTheOfferOnceAndClosesTheWindow) {
    ServicesWorld w;
    Ready(w);
    game::PassiveIncomeContext& offer = *game::RootContext::Instance->PassiveIncomeWindow.Get();
    offer.Init(3600.0);
    w.menu().ChangeState(game::MainMenuState::PassiveIncome, true, false);
    w.Frames(1);
    const double add = offer.Add;
    ASSERT_GT(add, 0.0);
    const double coins = w.wallet().CoinsCount;

    ASSERT_EQ(w.Press("passiveTake2x"), "");
    w.Seconds(3.0);
    ASSERT_EQ(w.Press("videoClose"), "");
    w.Seconds(2.0);
    EXPECT_EQ(w.wallet().CoinsCount, coins) << "closed early: nothing";
    EXPECT_TRUE(offer.IsPending());
    EXPECT_EQ(w.menu().StackCall.back(), game::MainMenuState::PassiveIncome);

    ASSERT_TRUE(w.video()->IsLoaded());
    ASSERT_EQ(w.Press("passiveTake2x"), "");
    ASSERT_NE(game::PlayAdsGet::instance, nullptr);
    EXPECT_EQ(game::PlayAdsGet::instance->Add, add) << "the offer is kept at the press";
    WatchToTheEnd(w);
    w.Frames(6);
    EXPECT_EQ(w.wallet().CoinsCount, coins + 2 * add);
    EXPECT_FALSE(offer.IsPending());
    EXPECT_EQ(w.menu().StackCall, std::vector<game::MainMenuState>{game::MainMenuState::Start});
    EXPECT_NE(w.Press("passiveTake"), "") << "the window is gone";
}

TEST(VideoRewards, APressWithoutAVideoLoadedSaysSoAndGrantsNothing) {
    ServicesWorld w;
    w.Frames(1);  // the ads' start-up routine has loaded nothing yet
    ASSERT_EQ(w.Press("video"), "");
    EXPECT_TRUE(w.menu().IsMessageShown());
    EXPECT_EQ(w.Text(w.menu().Message->gameObject().GetComponent<engine::LabelWidget>()),
              "No videos available");
    w.Seconds(20.0);
    EXPECT_EQ(w.ChipsWithId(kVideoChip), 0);
}

TEST(VideoRewards, TheBannerShowsAtTheRootOnlyAndTheMessageLineRisesAboveIt) {
    ServicesWorld w;
    // A window opened before the banner comes keeps it hidden.
    ASSERT_EQ(w.Press("settings"), "");
    w.Seconds(2.0);
    const game::AdManager& ads = *game::AdManager::Instance;
    ASSERT_NE(ads.bannerView, nullptr);
    EXPECT_FALSE(ads.bannerView->IsShown());
    auto* message = w.menu().Message->gameObject().GetComponent<engine::LabelWidget>();
    const float inBand = message->offset.y;

    w.menu().Back();
    EXPECT_TRUE(ads.bannerView->IsShown());
    EXPECT_EQ(message->offset.y, inBand + game::IBannerView::kStandardHeight);
    ASSERT_EQ(w.Press("upgrade:floor:1"), "");
    EXPECT_FALSE(ads.bannerView->IsShown());
    EXPECT_EQ(message->offset.y, inBand);
    w.menu().BackToRoot();
    EXPECT_TRUE(ads.bannerView->IsShown());
}

TEST(VideoRewards, TheBackKeyClosesTheVideoAndNeverLeavesTheGameBehindIt) {
    ServicesWorld w;
    Ready(w);
    ASSERT_EQ(w.Press("video"), "");
    w.Seconds(3.0);
    w.engine.input().PressKey(engine::KeyCode::Back);
    w.Frames(1);
    w.engine.input().ReleaseKey(engine::KeyCode::Back);
    w.Frames(1);
    EXPECT_FALSE(w.video()->IsShowing());
    EXPECT_FALSE(w.app->quitRequested());
    w.Seconds(15.0);
    EXPECT_EQ(w.ChipsWithId(kVideoChip), 0);
}

}  // namespace
