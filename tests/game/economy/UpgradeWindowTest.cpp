/*
 * Opens the upgrade window from a building's own button in a whole game and compares what it shows
 * with what a press of the upgrade button then does. The tests set the building's level and the
 * wallet, read caption, price, colour and bonus, press, and read level, coins, dollars, sounds and
 * logged events. Many expected figures are taken from the config tables at run time, while
 * literals such as the top level 800 and the five levels for 100 coins hold only for the tables as
 * they stand. Two tests search the floor table for a level where rounding matters and fail if it
 * has none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "UpgradeWorld.h"
#include "engine/ui/Widget.h"
#include "game/economy/NumberFormatter.h"
#include "game/economy/SpeedChanger.h"
#include "game/ui/Tutorial.h"

namespace {

using game::Configs;
using game::NumberFormatter;
using upgradetest::UpgradeWorld;

// Adds the prices of count levels starting at from. The price stored at a level pays for leaving
// it, so FloorPrices(1, 1, 5) is the cost of going from level 1 to 6; a count of 0 gives 0.
double FloorPrices(int id, int from, int count) {
    double sum = 0.0;
    for (int l = from; l < from + count; ++l) sum += Configs::instance->GetFloor(id, l).Price;
    return sum;
}

TEST(UpgradeWindow, OpensFromItsButtonOverTheCityWithTheBuildingsIcon) {
    UpgradeWorld w;
    struct Case {
        engine::Component* building;
        const char* title;
        int icon;  // 0 burger, 1 storage, 2 bank
    };
    const Case cases[] = {{&w.floor(1), "Burger Joint 1", 0},
                          {w.city().Storage, "Warehouse", 1},
                          {w.city().Bank, "Bank", 2}};
    for (const Case& c : cases) {
        w.Open(*c.building);
        auto& win = w.window();
        // The exact stack shows that the window lies directly over the city, with nothing else
        // opened between them.
        ASSERT_EQ(w.menu().StackCall,
                  (std::vector{game::MainMenuState::Start, game::MainMenuState::UpgradeFloor}));
        EXPECT_TRUE(win.gameObject().activeInHierarchy());
        EXPECT_EQ(w.Text(win.Title), c.title);
        EXPECT_EQ(w.Text(win.lvlLbl), "Level 1");
        const bool shown[] = {win.iconBurger->activeSelf(), win.iconStorage->activeSelf(),
                              win.iconBank->activeSelf()};
        // Compares all three flags with the expected index, so a second icon left on from the
        // previous building fails as well as a missing one.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shown[i], i == c.icon) << c.title << " icon " << i;
        EXPECT_TRUE(win.tweenScale->isPlaying());
        EXPECT_EQ(w.Cues().back(), "Click");
        // Goes back to the city before the next case, whose stack check expects Start and
        // UpgradeFloor alone.
        w.menu().Back();
    }
}

TEST(UpgradeWindow, MaxStepAtLevelOneWithAHundredCoinsBuysFiveLevelsAndStaysOnMax) {
    UpgradeWorld w;
    w.wallet().SetCoins(100);
    w.Open(w.floor(1));
    auto& win = w.window();
    // A step of -1 means as many levels as the coins can pay for.
    win.SetSpeed(-1);
    // Five levels must fit into 100 coins and a sixth must not, or the caption x5 below would be
    // wrong. The two assertions check this against the table first, so a changed price stops the
    // test here with a clear cause.
    const double five = FloorPrices(1, 1, 5);
    ASSERT_LE(five, 100.0);
    ASSERT_GT(FloorPrices(1, 1, 6), 100.0);
    EXPECT_EQ(w.Text(win.UpgradeLbl), "Upgrade x5");
    EXPECT_EQ(w.Text(win.Price), NumberFormatter::Minify(five));
    EXPECT_EQ(win.PriceColor(), "white");
    EXPECT_EQ(win.deltaUpgrade, -1);

    win.OnClickUpgrateBtn();
    EXPECT_EQ(w.floor(1).level, 6);
    EXPECT_DOUBLE_EQ(w.wallet().CoinsCount, 100.0 - five);
    // The step stays -1 and is not replaced by the 5 levels it came to, so the next press counts
    // again from the coins left.
    EXPECT_EQ(win.deltaUpgrade, -1);
    EXPECT_EQ(w.Text(win.lvlLbl), "Level 6");
    EXPECT_EQ(w.analytics->events.back(), (std::pair<std::string, int>{"UpFloor#1", 6}));
    EXPECT_EQ(w.Cues().back(), "Upgrade");
}

TEST(UpgradeWindow, MilestoneBonusShowsGrantsAndBurstsBeforeTheCoinsAreTaken) {
    struct Case {
        int level;
        const char* bonus;
        // Progress between milestones 25 levels apart, now and after one more level. At 24 it is
        // 24/25 and then full; at 25 the count starts again at 0; at 26 it is 1/25 and then 2/25.
        float bonusPct, nextPct;
        // Dollars paid by a single press, which differ from the preview: at 26 the label promises
        // +2 for level 50, but the press only reaches 27 and pays nothing.
        int dollarsGranted;
    };
    // Level 24 -> 25 reaches the first milestone; 25 sits on it; 26 previews the one at 50.
    const Case cases[] = {{24, "+2", 24.0f / 25.0f, 1.0f, 2},
                          {25, "+0", 0.0f, 1.0f / 25.0f, 0},
                          {26, "+2", 1.0f / 25.0f, 2.0f / 25.0f, 0}};
    for (const Case& c : cases) {
        // A new world for each case keeps the dollars and the burst of one case out of the next.
        UpgradeWorld w;
        w.floor(1).SetLvl(c.level);
        w.wallet().SetCoins(1e12);
        w.wallet().SetDollar(0);
        w.Open(w.floor(1));
        auto& win = w.window();
        EXPECT_EQ(w.Text(win.Bonus), c.bonus) << c.level;
        EXPECT_FLOAT_EQ(win.BonusPct->value, c.bonusPct) << c.level;
        EXPECT_FLOAT_EQ(win.BonusNextPct->value, c.nextPct) << c.level;
        const double price = Configs::instance->GetFloor(1, c.level).Price;
        win.OnClickUpgrateBtn();
        EXPECT_EQ(w.wallet().DollarCount, c.dollarsGranted) << c.level;
        EXPECT_DOUBLE_EQ(w.wallet().CoinsCount, 1e12 - price) << c.level;
        // The burst belongs to the dollars: it must show when some were granted and stay hidden
        // when the press brought coins down only.
        EXPECT_EQ(game::MainMenuController::IsBurstSpriteShown(*w.menu().Dollars[0]),
                  c.dollarsGranted > 0)
            << c.level;
    }
}

TEST(UpgradeWindow, OneCoinShortIsRedAndThePressOnlyShowsTheMessage) {
    UpgradeWorld w;
    auto& win = w.window();
    w.Open(w.floor(1));
    const double price = Configs::instance->GetFloor(1, 1).Price;
    // The coins are set while the window is open, so the red price comes from the wallet's change
    // and not from opening.
    w.wallet().SetCoins(price - 1);
    EXPECT_EQ(win.PriceColor(), "red");
    EXPECT_EQ(win.Price->color, game::UpgradeFloorControl::kPriceRed);
    win.OnClickUpgrateBtn();
    EXPECT_EQ(w.floor(1).level, 1);
    EXPECT_DOUBLE_EQ(w.wallet().CoinsCount, price - 1);
    EXPECT_TRUE(w.menu().IsMessageShown());
    // A refused press logs nothing, and neither did building the game and opening the window,
    // since the list is still empty.
    EXPECT_TRUE(w.analytics->events.empty());
    EXPECT_EQ(w.Cues().back(), "Fail");
    // The colour follows the coins without reopening the window.
    w.wallet().ChangeCoins(1);
    EXPECT_EQ(win.PriceColor(), "white");
}

TEST(UpgradeWindow, NearAndAtTheTopOfATableTheCaptionCountsTheLevelsThePressAdds) {
    struct Case {
        int level, step;
        const char* caption;
        // The last step of the table costs nothing, so this is one less than the caption when the
        // press reaches 800. From 790 ten levels remain: the caption says x10, and the price
        // covers levels 790 to 798, which are nine.
        int priced;  // levels in the price
        int after;
    };
    const Case cases[] = {
        {795, 10, "Upgrade x5", 4, 800},  // 799 -> 800 is free
        {790, 50, "Upgrade x10", 9, 800}, {799, 1, "Upgrade x1", 0, 800},
        {800, 1, "Upgrade x0", 0, 800},  // nothing left: the press changes nothing
        {800, -1, "Upgrade x0", 0, 800},
    };
    for (const Case& c : cases) {
        UpgradeWorld w;
        w.floor(1).SetLvl(c.level);
        // So many coins that the end of the table limits the count, not the wallet.
        w.wallet().SetCoins(1e300);
        w.Open(w.floor(1));
        auto& win = w.window();
        win.SetSpeed(c.step);
        EXPECT_EQ(w.Text(win.UpgradeLbl), c.caption) << c.level << " step " << c.step;
        const double price = FloorPrices(1, c.level, c.priced);
        EXPECT_EQ(w.Text(win.Price), NumberFormatter::Minify(price)) << c.level;
        win.OnClickUpgrateBtn();
        EXPECT_EQ(w.floor(1).level, c.after) << c.level;
        EXPECT_EQ(w.wallet().CoinsCount, 1e300 - price) << c.level;
        // Even a press that changes nothing plays its sound and logs its event.
        EXPECT_EQ(w.analytics->events.back(), (std::pair<std::string, int>{"UpFloor#1", c.after}));
        EXPECT_EQ(w.Cues().back(), "Upgrade");
    }
}

TEST(UpgradeWindow, TheBankPreviewsNoBonusItCanNeverGrant) {
    // The bank's level 1500 carries 15 dollars, but no upgrade grants a top level's dollars:
    // from 1400 on the window shows none, as its next-bonus line does.
    for (int level : {1399, 1400, 1450, 1499}) {
        UpgradeWorld w;
        w.city().Bank->SetLvl(level);
        w.wallet().SetCoins(1e300);
        w.wallet().SetDollar(0);
        w.Open(*w.city().Bank);
        auto& win = w.window();
        // Only from 1399 does a press reach a level that pays: it lands on 1400 and brings 15
        // dollars. From 1499 the press lands on 1500 and brings none.
        const bool before1400 = level < 1400;
        EXPECT_EQ(w.Text(win.Bonus), before1400 ? "+15" : "+0") << level;
        // Level 0 is how the line reads when no further bonus can be reached.
        EXPECT_EQ(w.Text(win.NextBoost),
                  before1400 ? "Next bonus at level 1400" : "Next bonus at level 0")
            << level;
        win.OnClickUpgrateBtn();
        EXPECT_EQ(w.wallet().DollarCount, level == 1399 ? 15 : 0) << level;
        EXPECT_EQ(w.analytics->events.back().first, "UpBank");
    }
}

TEST(UpgradeWindow, TheMaxStepNeverShowsLevelsItCallsAffordableAtARedPrice) {
    // The count pays level by level at the price factor; the shown price is the factor times
    // one sum. Search the floor table for coins exactly at such a boundary where the two
    // disagree, and check the window offers one level less, at a white price.
    UpgradeWorld w;
    // 0.7 has no exact binary form, so prices times this factor are rounded. Rounding at every
    // level and rounding once on the sum can then end in slightly different totals.
    const float factor = 0.7f;
    const Configs& cfg = *Configs::instance;
    int found = 0;
    for (int level = 1; level < 400 && found == 0; ++level) {
        for (int n = 2; n <= 12; ++n) {
            // Adds up the discounted prices one by one, in the way the count pays them, so the
            // coins are just what n levels cost by that reckoning.
            double coins = 0.0;
            for (int k = 0; k < n; ++k)
                coins += cfg.GetFloor(1, level + k).Price * static_cast<double>(factor);
            // Keeps only a level and n where the count itself says that exactly n levels can be
            // paid.
            if (cfg.GetMaxCountUpgradeFloor(1, level, coins, factor) != n) continue;
            // Of those, keeps a case where the single price for all n levels comes out above the
            // coins. Without the window's correction it would offer n levels and paint their price
            // red.
            if (!(cfg.GetCostUpgradeFloor(1, level, n) * static_cast<double>(factor) > coins))
                continue;
            w.floor(1).SetLvl(level);
            w.floor(1).buffPrice = factor;
            w.wallet().SetCoins(coins);
            w.Open(w.floor(1));
            auto& win = w.window();
            win.SetSpeed(-1);
            EXPECT_EQ(win.PriceColor(), "white") << "level " << level << " n " << n;
            // One level fewer than the count gave, so that the price on show can really be paid.
            EXPECT_EQ(w.Text(win.UpgradeLbl), "Upgrade x" + std::to_string(n - 1));
            win.OnClickUpgrateBtn();
            EXPECT_EQ(w.floor(1).level, level + n - 1);
            EXPECT_GE(w.wallet().CoinsCount, 0.0);
            // Ends the outer loop too, whose condition looks for 0; the first case found is
            // enough.
            found = n;
            break;
        }
    }
    ASSERT_GT(found, 0) << "no boundary case in the table; the test would prove nothing";
}

TEST(UpgradeWindow, FiguresAndTheirChangesReadAsTheWindowShowsThem) {
    UpgradeWorld w;
    w.wallet().SetCoins(0);
    w.Open(w.floor(1));
    auto& win = w.window();
    // The row of the current level and the row after it; a change shown in the window is the
    // second minus the first.
    const auto& c = Configs::instance->GetFloor(1, 1);
    const auto& n = Configs::instance->GetFloor(1, 2);
    EXPECT_EQ(w.Text(win.WorkerCount), std::to_string(c.WorkerCount));
    EXPECT_EQ(w.Text(win.DeltaWorkerCount), "+" + std::to_string(n.WorkerCount - c.WorkerCount));
    EXPECT_EQ(w.Text(win.LoadingSpeed), NumberFormatter::Minify(c.LoadingSpeed) + " /s");
    EXPECT_EQ(w.Text(win.MaxCapacity), NumberFormatter::Minify(c.MaxCapacity));
    EXPECT_EQ(w.Text(win.PassiveIncome), NumberFormatter::Minify(c.PassiveIncome) + " /s");
    // 2D workers slow by 0.25 px/s a level; the change still reads as a gain.
    EXPECT_EQ(w.Text(win.WorkerSpeed), "449.75");
    EXPECT_EQ(w.Text(win.DeltaWorkerSpeed), "+0.25");
    EXPECT_EQ(w.Text(win.NextBoost), "Next bonus at level 25");
}

TEST(UpgradeWindow, AThreeDWorkerSpeedKeepsSevenDigitsBeforeItIsRounded) {
    // A 32-bit figure first keeps the seven digits a single holds, then "#.##"
    // rounds that text: at some levels this differs from rounding the figure's full value.
    UpgradeWorld w(true);
    const Configs& cfg = *Configs::instance;
    int level = 0;
    for (int l = 1; l < 800 && level == 0; ++l) {
        const float v = cfg.GetFloor(1, l).WorkerSpeed;
        // The last argument is how many digits are kept before the pattern rounds. Seven digits
        // can lift a figure lying just under a half step onto it, and the second decimal may then
        // round the other way.
        if (NumberFormatter::Pattern(v, "#.##", 7) != NumberFormatter::Pattern(v, "#.##", 15))
            level = l;
    }
    ASSERT_GT(level, 0) << "no level where the digits matter";
    w.floor(1).SetLvl(level);
    // Opened after the search and after the level is set, so the label shows the level where the
    // two roundings differ.
    w.Open(w.floor(1));
    const float v = cfg.GetFloor(1, level).WorkerSpeed;
    EXPECT_EQ(w.Text(w.window().WorkerSpeed), NumberFormatter::Pattern(v, "#.##", 7))
        << "level " << level;
    EXPECT_NE(w.Text(w.window().WorkerSpeed), NumberFormatter::Pattern(v, "#.##", 15));
}

// Stands in for the tutorial and counts how often the game reports a floor upgrade to it.
struct CountingTutorial : game::Tutorial {
    int floorUpgrades = 0;
    void OnUpagrapeFloor() override { ++floorUpgrades; }
};

TEST(UpgradeWindow, OnlyAFloorsUpgradeTellsTheTutorialAndEachKindLogsItsEvent) {
    UpgradeWorld w;
    auto* tutorial =
        w.engine.scene().CreateGameObject("Tutorial")->AddComponent<CountingTutorial>();
    game::Tutorial::Instance = tutorial;
    w.wallet().SetCoins(1e12);
    // All three buildings start at level 1 and the step is one level, so each event carries level
    // 2.
    const std::pair<engine::Component*, const char*> kinds[] = {
        {&w.floor(1), "UpFloor#1"}, {w.city().Storage, "UpStorage"}, {w.city().Bank, "UpBank"}};
    for (const auto& [building, event] : kinds) {
        w.Open(*building);
        w.window().OnClickUpgrateBtn();
        EXPECT_EQ(w.analytics->events.back(), (std::pair<std::string, int>{event, 2}));
        w.menu().Back();
    }
    EXPECT_EQ(tutorial->floorUpgrades, 1);
    // The scene owns the tutorial and goes away with the world at the end of this test, so the
    // global pointer is cleared first and cannot be left pointing at a destroyed object.
    game::Tutorial::Instance = nullptr;
}

TEST(UpgradeWindow, StepButtonsChooseTheStepAndTheOneLevelStepStartsChosen) {
    UpgradeWorld w;
    w.Open(w.floor(1));
    auto& win = w.window();
    std::vector<game::SpeedChanger*> steps;
    // Collects the buttons in child order: index 0 is the one-level step and index 3 the maximum
    // step.
    for (auto* t : win.gameObject().FindChild("Panel")->FindChild("Steps")->transform().children())
        steps.push_back(t->gameObject().GetComponent<game::SpeedChanger>());
    // Stops the test before the fixed indices 0 and 3 are used on a shorter list.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_TRUE(steps[0]->IsSelected());
    steps[3]->OnClick();
    EXPECT_EQ(win.deltaUpgrade, -1);
    EXPECT_FALSE(steps[0]->IsSelected());
    EXPECT_TRUE(steps[3]->IsSelected());
    // The choice stays across buildings.
    w.menu().Back();
    w.Open(*w.city().Storage);
    EXPECT_EQ(win.deltaUpgrade, -1);
}

}  // namespace
