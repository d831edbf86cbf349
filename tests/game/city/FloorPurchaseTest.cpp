/*
 * The tests walk through buying a floor: pressing the lot's button takes coins and puts up a
 * building site, and the site becomes a floor when its countdown ends or when dollars are paid.
 * Time is virtual, so waits are exact and cost nothing. Lot and site replace each other, so the
 * tests look them up again after each step instead of keeping old pointers.
 */
#include <gtest/gtest.h>

#include <string>

#include "../economy/UpgradeWorld.h"
#include "engine/render/Label.h"
#include "game/city/BuildNowBtn.h"
#include "game/city/TimerBuilding.h"
#include "game/city/UnlockFloorBtn.h"
#include "game/core/GameContext.h"
#include "game/core/ICooldownManager.h"
#include "game/ui/WorldProgressBar.h"

namespace {

using game::TimerBuilding;
using game::UnlockFloorBtn;
using upgradetest::UpgradeWorld;

// Null when nothing is offered, for example while a site is under construction.
UnlockFloorBtn* Lot(UpgradeWorld& w) {
    auto* obj = w.city().UnlockBtnObject();
    return obj ? obj->GetComponentInChildren<UnlockFloorBtn>(true) : nullptr;
}
// Null when no site is under construction, which is how the tests see that a press was refused or
// a floor finished.
TimerBuilding* Site(UpgradeWorld& w) {
    auto* obj = w.city().TimerBuildingObject();
    return obj ? obj->GetComponentInChildren<TimerBuilding>(true) : nullptr;
}

TEST(FloorPurchase, TheSecondFloorCostsAThousandCoinsAndThirtySeconds) {
    UpgradeWorld w;
    UnlockFloorBtn* lot = Lot(w);
    ASSERT_NE(lot, nullptr);
    EXPECT_EQ(lot->maxId, 2);
    EXPECT_EQ(lot->unlockPriceLbl->text, "1K");
    EXPECT_EQ(lot->txt->text, "New Restaurant");

    // One coin short: red, and a press only shows the message.
    w.wallet().SetCoins(999);
    // No frame passes between the wallet change and this check, so the colour must follow the
    // wallet at once.
    EXPECT_EQ(lot->unlockPriceLbl->color, UnlockFloorBtn::kRed);
    lot->OnClick();
    EXPECT_TRUE(w.menu().IsMessageShown());
    EXPECT_EQ(Site(w), nullptr);
    EXPECT_DOUBLE_EQ(w.wallet().CoinsCount, 999);

    w.wallet().SetCoins(1000);
    EXPECT_EQ(lot->unlockPriceLbl->color, UnlockFloorBtn::kWhite);
    lot->OnClick();
    EXPECT_DOUBLE_EQ(w.wallet().CoinsCount, 0);
    w.engine.AdvanceVirtual(1.0 / 30);
    EXPECT_EQ(Lot(w), nullptr);
    TimerBuilding* site = Site(w);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->id, 1);
    // Each time unit is followed by a space, the last one included.
    EXPECT_EQ(site->timer->text, "30s ");
    EXPECT_EQ(site->price->text, "3");  // 30 / 1800 * 175 = 2.9: 2, plus 1
    EXPECT_EQ(site->txt->text, "Finish Now");

    // One second more than the 30 the site needs.
    w.engine.AdvanceVirtual(31.0);
    ASSERT_EQ(w.city().Floors.size(), 2u);
    EXPECT_EQ(Site(w), nullptr);
    ASSERT_NE(Lot(w), nullptr);
    EXPECT_EQ(Lot(w)->maxId, 3);
    EXPECT_EQ(Lot(w)->unlockPriceLbl->text, "30K");
    // The new floor works: its workers are there and deliver once tapped.
    w.engine.AdvanceVirtual(2.0);
    EXPECT_EQ(w.floor(2).workers.size(), static_cast<std::size_t>(w.floor(2).config.WorkerCount));
    w.floor(2).Play();
    w.engine.AdvanceVirtual(8.0);
    EXPECT_GT(w.floor(2).ledger.delivered, 0.0);
}

// Prices follow the 175 dollars per 1800 seconds used above: 100 s is 9.7 and costs 10, 3 s is
// 0.29 and costs 1, while 3600 s is exactly 350 and stays 350.
TEST(FloorPurchase, TheSiteCountsDownWithItsSliderAndFinishNowPrice) {
    struct Case {
        float duration;  // the time left it is created with
        const char* timer;
        const char* price;
    };
    const Case cases[] = {{3, "3s ", "1"}, {100, "1m 40s ", "10"}, {3600, "1h ", "350"}};
    for (const Case& c : cases) {
        UpgradeWorld w;
        w.city().CreateTimerBuilding(c.duration);
        TimerBuilding* site = Site(w);
        ASSERT_NE(site, nullptr);
        EXPECT_EQ(site->timer->text, c.timer) << c.duration;
        EXPECT_EQ(site->price->text, c.price) << c.duration;
        EXPECT_FLOAT_EQ(site->slider->value, 0.0f);
        // The labels follow the timer's one-second ticks.
        w.engine.AdvanceVirtual(c.duration / 2 + 0.5);
        // The slider moves once a second, so it may be off by one tick: for 100 s that is 0.01,
        // plus a little for rounding.
        EXPECT_NEAR(site->slider->value, 0.5f, 1.0f / c.duration + 1e-3f) << c.duration;
    }
}

TEST(FloorPurchase, FinishNowWithTooFewDollarsOpensTheNotEnoughDollarsWindowAndTheCountdownGoesOn) {
    UpgradeWorld w;
    w.city().CreateTimerBuilding(3600);
    TimerBuilding* site = Site(w);
    // One dollar less than the 350 an hour costs.
    w.wallet().SetDollar(349);
    site->gameObject().GetComponentInChildren<game::BuildNowBtn>()->OnClick();
    EXPECT_EQ(w.menu().CurrentState(), game::MainMenuState::NotEnoughDollars);
    EXPECT_EQ(w.wallet().DollarCount, 349);
    const int left = site->SecondsLeft();
    w.engine.AdvanceVirtual(10);
    EXPECT_EQ(Site(w), site);
    EXPECT_LT(site->SecondsLeft(), left);
}

TEST(FloorPurchase, AfterFinishingNowTheFloorStandsAtOnceAndNoEndRunsLater) {
    UpgradeWorld w;
    auto timers = w.engine.scene()
                      .Find("GameContext")
                      ->GetComponent<game::GameContext>()
                      ->container()
                      .Get<game::ICooldownManager>();
    // Other timers may be running already, so the test compares against this count rather than
    // zero.
    const int before = timers->GetCount();
    w.city().CreateTimerBuilding(0);
    TimerBuilding* site = Site(w);
    ASSERT_EQ(timers->GetCount(), before + 1);
    w.wallet().SetDollar(10);
    site->BuildNow();
    // A site created with 0 costs the same 3 dollars as the 30-second one.
    EXPECT_EQ(w.wallet().DollarCount, 10 - 3);
    EXPECT_EQ(w.city().Floors.size(), 2u);
    EXPECT_EQ(timers->GetCount(), before);
    // Well past the end of the countdown, so a timer left behind would have added a third floor by
    // now.
    w.engine.AdvanceVirtual(60);
    EXPECT_EQ(w.city().Floors.size(), 2u);
    EXPECT_EQ(Site(w), nullptr);
    ASSERT_NE(Lot(w), nullptr);
    EXPECT_EQ(Lot(w)->maxId, 3);
}

TEST(FloorPurchase, ASiteWhoseFloorWasAddedMeanwhileAddsNoSecondOne) {
    UpgradeWorld w;
    w.city().CreateTimerBuilding(5);
    TimerBuilding* site = Site(w);
    w.city().CreateFloor();  // as a load would
    ASSERT_EQ(w.city().Floors.size(), 2u);
    // No frame has passed since CreateFloor, so the replaced site still exists and can be called.
    // It has to notice that its floor is already there.
    site->Build();
    EXPECT_EQ(w.city().Floors.size(), 2u);
}

}  // namespace
