/*
 * Pins the prices, upgrade counts, milestone bonuses and progress values that Configs works out
 * from its tables. The tests mostly run rows of a local table through the lookups and stream a
 * label or the input when a row fails. Cost, affordable count and marker count are checked against
 * each other: the cost of a run of levels sets the budget, and the count must lead back to that
 * run. The misuse test builds its own Configs because it has to capture the log around it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/log/Log.h"
#include "game/config/Configs.h"

namespace game {
namespace {

// Googletest builds a new fixture for each TEST_F, so the tables are generated afresh and one test
// cannot disturb the next.
class ConfigsPrices : public testing::Test {
  protected:
    const Configs c{false};
};

TEST_F(ConfigsPrices, UnlockPricesAndTimers) {
    // Index 30 is in range only with 31 entries. A shorter list would be clamped to its last entry
    // and blur the checks below, so the test stops here.
    ASSERT_EQ(c.UnlockPrice.size(), 31u);
    EXPECT_EQ(c.GetUnlockPrice(0), 10);
    EXPECT_EQ(c.GetUnlockPrice(1), 1000);
    EXPECT_EQ(c.GetUnlockPrice(29), 1.474559999999999e66);
    // The hexadecimal literal fixes every bit; the decimal one below must parse to the same
    // double.
    EXPECT_EQ(c.GetUnlockPrice(30), 0x1.119b508454638p+608);  // e^421.5, correctly rounded
    EXPECT_EQ(c.GetUnlockPrice(30), 1.135335250364873e183);

    EXPECT_EQ(Configs::UnlockTimer.size(), 36u);
    EXPECT_EQ(Configs::UnlockTimer[2], 30);
    EXPECT_EQ(Configs::UnlockTimer[3], 60);
    EXPECT_EQ(Configs::UnlockTimer[8], 5400);
    EXPECT_EQ(Configs::UnlockTimer[11], 9000);
    EXPECT_EQ(Configs::UnlockTimer[25], 36000);
    EXPECT_EQ(Configs::UnlockTimer[27], 37800);
    EXPECT_EQ(Configs::UnlockTimer[35], 52200);
}

TEST_F(ConfigsPrices, PriceTimeRoundsDownAndLiftsSmallPrices) {
    // The expected values fit a rate of 35/360 per second, cut to a whole number and raised by one
    // while below ten. So 92 gives 8.94, cut to 8, lifted to 9; 93 gives 9.04 and ends at 10; 113
    // gives 10.99 and stays at 10 without a lift; 114 gives 11.08 and so 11.
    const struct {
        float sec;
        int dollars;
    } cases[] = {{0, 1},    {11, 2},   {60, 6},   {92, 9},     {93, 10},
                 {100, 10}, {113, 10}, {114, 11}, {1800, 175}, {36000, 3500}};
    for (const auto& e : cases) EXPECT_EQ(Configs::GetPriceTime(e.sec), e.dollars) << e.sec << " s";
}

TEST_F(ConfigsPrices, ManagerPrices) {
    // A negative count gets the fixed answer 100. From 5 on, each price follows from the one
    // before: 3200 * 4.5 = 14400, then 14400 * 4.5 = 64800.
    const struct {
        int hired;
        double price;
    } cases[] = {{0, 10}, {1, 20}, {2, 50}, {3, 800}, {4, 3200}, {5, 14400}, {6, 64800}, {-1, 100}};
    for (const auto& e : cases) EXPECT_EQ(Configs::GetManagerPrice(e.hired), e.price) << e.hired;

    // Each further hire multiplies by the factor of its step; check the step boundaries.
    const struct {
        // The factor belongs to the step that arrives at this count: 38 to 39 still multiplies by
        // 4.5, 39 to 40 by 3.5, and 46 to 47 by 2.
        int hired;
        double factor;
    } steps[] = {{5, 4.5}, {39, 4.5}, {40, 3.5}, {46, 3.5}, {47, 2.0}, {60, 2.0}};
    for (const auto& e : steps) {
        EXPECT_EQ(Configs::GetManagerPrice(e.hired) / Configs::GetManagerPrice(e.hired - 1),
                  e.factor)
            << e.hired;
    }
}

TEST_F(ConfigsPrices, FirstFloorWithAHundredCoins) {
    EXPECT_NEAR(c.GetFloor(1, 3).Price, 16.21, 0.01);
    EXPECT_NEAR(c.GetFloor(1, 6).Price, 28.47, 0.01);
    // Levels 1 to 5 cost about 83.2 together; the sixth would add 28.47 and pass 100.
    EXPECT_EQ(c.GetMaxCountUpgradeFloor(1, 1, 100, 1.0f), 5);
    EXPECT_EQ(c.GetCountLevelUpFloor(1, 1, 100, 1.0f), 1);
    // Too poor for one level: the window still offers one, no marker shows.
    EXPECT_EQ(c.GetMaxCountUpgradeFloor(1, 1, 9.99, 1.0f), 1);
    // 9.99 lies just under the first level's price of 10.
    EXPECT_EQ(c.GetCountLevelUpFloor(1, 1, 9.99, 1.0f), 0);
    EXPECT_EQ(c.GetMaxCountUpgradeStorage(1, 0, 1.0f), 1);
    EXPECT_EQ(c.GetCountLevelUpBank(1, 0, 1.0f), 0);
    // A price manager's factor applies to each level's price.
    EXPECT_EQ(c.GetMaxCountUpgradeFloor(1, 1, 9.99, 0.5f), 1);
    // Halved, the first level costs 5 and is affordable, while two levels cost about 11.43, so the
    // count stays at 1.
    EXPECT_EQ(c.GetCountLevelUpFloor(1, 1, 9.99, 0.5f), 1);
    EXPECT_GT(c.GetMaxCountUpgradeFloor(1, 1, 100, 0.5f), 5);
}

TEST_F(ConfigsPrices, UpgradeCostIsTheSumOfLevelPrices) {
    // Floating-point addition depends on grouping, so the expected sum is parenthesised from the
    // lowest level upwards to match bit for bit.
    EXPECT_EQ(c.GetCostUpgradeFloor(1, 1, 3),
              (c.GetFloor(1, 1).Price + c.GetFloor(1, 2).Price) + c.GetFloor(1, 3).Price);
    // A row's price is what it costs to leave that level, so one upgrade from level 10 costs row
    // 10.
    EXPECT_EQ(c.GetCostUpgradeFloor(3, 10, 1), c.GetFloor(3, 10).Price);
    EXPECT_EQ(c.GetCostUpgradeFloor(1, 1, 0), 0);
    EXPECT_EQ(c.GetCostUpgradeFloor(1, 1, -4), 0);
    // A floor's priced upgrades end at 799; the others' at 1500.
    EXPECT_EQ(c.GetCostUpgradeFloor(1, 798, 50), c.GetFloor(1, 798).Price);
    // Row 799 has a price, but it is not charged: 798 is the last level a floor can be upgraded
    // from.
    EXPECT_EQ(c.GetCostUpgradeFloor(1, 799, 1), 0);
    EXPECT_EQ(c.GetCostUpgradeStorage(1499, 9), c.GetStorage(1499).Price);
    EXPECT_EQ(c.GetCostUpgradeStorage(1500, 1), 0);
    EXPECT_EQ(c.GetCostUpgradeBank(1498, 2), c.GetBank(1498).Price + c.GetBank(1499).Price);
}

TEST_F(ConfigsPrices, AffordableCountsMatchTheUpgradeCost) {
    // Each budget must cover the first level and stay below the cost of the whole table; otherwise
    // the minimum count of 1, or the end of the table, would break the two bounds below.
    for (double res : {1e3, 1e6, 1e12, 1e30}) {
        const int n = c.GetMaxCountUpgradeFloor(1, 1, res, 1.0f);
        EXPECT_LE(c.GetCostUpgradeFloor(1, 1, n), res) << res;
        EXPECT_GT(c.GetCostUpgradeFloor(1, 1, n + 1), res) << res;
    }
    // Rich players stop where the tables stop.
    EXPECT_EQ(c.GetMaxCountUpgradeFloor(1, 790, 1e300, 1.0f), 9);
    // With no upgrade left the count still keeps its minimum of 1, while the marker count drops to
    // 0.
    EXPECT_EQ(c.GetMaxCountUpgradeFloor(1, 799, 1e300, 1.0f), 1);
    EXPECT_EQ(c.GetCountLevelUpFloor(1, 799, 1e300, 1.0f), 0);
    EXPECT_EQ(c.GetMaxCountUpgradeBank(1400, 1e300, 1.0f), 100);
    EXPECT_EQ(c.GetCountLevelUpStorage(1500, 1e300, 1.0f), 0);
}

TEST_F(ConfigsPrices, LevelUpMarkersPerTenLevels) {
    // A balance worth exactly `levels` warehouse upgrades from level 1, plus half the next.
    const struct {
        int levels;
        // One marker per full ten affordable levels, but at least one as soon as a single level is
        // affordable: 19 gives 1, 20 gives 2, 105 gives 10.
        int markers;
    } cases[] = {{1, 1}, {9, 1}, {10, 1}, {19, 1}, {20, 2}, {29, 2}, {30, 3}, {105, 10}};
    for (const auto& e : cases) {
        // Half of the next price keeps the budget well away from both neighbouring counts, so
        // rounding in the sum cannot tip it.
        const double res =
            c.GetCostUpgradeStorage(1, e.levels) + c.GetStorage(1 + e.levels).Price / 2;
        ASSERT_EQ(c.GetMaxCountUpgradeStorage(1, res, 1.0f), e.levels);
        EXPECT_EQ(c.GetCountLevelUpStorage(1, res, 1.0f), e.markers) << e.levels << " levels";
    }
}

TEST_F(ConfigsPrices, UpgradeBonuses) {
    // An upgrade collects the milestones above the start level up to and including the target: 24
    // + 26 reaches 50 and collects 25 and 50, while 25 + 1 collects nothing.
    const struct {
        const char* what;
        // Computed while the list is being built, so a failure can be traced only through the
        // label. The window variants fall back to the next milestone's bonus when the upgrade
        // itself earns none, unless the level already sits on a milestone.
        int actual;
        // For the next-milestone rows 0 means that none is left.
        int expected;
    } cases[] = {
        {"floor 24 +1 reaches 25", c.GetFloorBonus(1, 24, 1), 2},
        {"floor 24 +26 reaches 25 and 50", c.GetFloorBonus(1, 24, 26), 4},
        {"floor 25 +1 skips its own milestone", c.GetFloorBonus(1, 25, 1), 0},
        {"floor 699 +1", c.GetFloorBonus(9, 699, 1), 2},
        {"floor level 800 is never granted", c.GetFloorBonus(1, 790, 10), 0},
        {"no levels", c.GetFloorBonus(1, 24, 0), 0},
        {"negative delta", c.GetFloorBonus(1, 30, -10), 0},
        {"warehouse 1 +39", c.GetStorageBonus(1, 39), 15},
        {"warehouse 1 +38", c.GetStorageBonus(1, 38), 0},
        {"warehouse 1449 +1", c.GetStorageBonus(1449, 1), 15},
        {"bank 1499 +1 stops before 1500", c.GetBankBonus(1499, 1), 0},
        {"bank all the way", c.GetBankBonus(1, 1499), 16 * 15},
        {"window: upgrade bonus", c.GetFloorBonusStr(1, 24, 1), 2},
        {"window: on a milestone", c.GetFloorBonusStr(1, 25, 1), 0},
        {"window: preview of 50", c.GetFloorBonusStr(1, 26, 1), 2},
        {"window: nothing left before 799", c.GetFloorBonusStr(1, 750, 1), 0},
        {"window: no preview of the bank's 1500, never granted", c.GetBankBonusStr(1450, 1), 0},
        {"window: bank previews 1400", c.GetBankBonusStr(1350, 1), 15},
        {"window: warehouse has none left", c.GetStorageBonusStr(1460, 1), 0},
        {"next: floor from 1", c.GetNextBoostFloor(1, 1), 25},
        {"next: floor from 25", c.GetNextBoostFloor(1, 25), 50},
        {"next: floor from 50", c.GetNextBoostFloor(1, 50), 100},
        {"next: floor from 699", c.GetNextBoostFloor(1, 699), 700},
        {"next: floor from 700", c.GetNextBoostFloor(1, 700), 0},
        {"next: warehouse from 1", c.GetNextBoostStorage(1), 40},
        {"next: warehouse from 80", c.GetNextBoostStorage(80), 150},
        {"next: warehouse from 1450", c.GetNextBoostStorage(1450), 0},
        {"next: bank from 1", c.GetNextBoostBank(1), 20},
        {"next: bank from 1450", c.GetNextBoostBank(1450), 0},
    };
    for (const auto& e : cases) EXPECT_EQ(e.actual, e.expected) << e.what;
}

TEST_F(ConfigsPrices, ProgressTowardsTheNextMilestone) {
    const struct {
        const char* what;
        // The second-last argument is the level after the pending upgrade, the last one the
        // current level. The bar runs between neighbouring milestones: 30 lies 5 of 25 levels past
        // 25, giving 0.2. Crossing a milestone on the way fills it.
        float actual;
        // Before the first milestone floors count from 0 (10/25), the warehouse and bank from
        // level 1 (9/39 and 9/19).
        float expected;
    } cases[] = {
        {"floor 10", c.GetFloorForcePct(1, 10, 10), 0.4f},
        {"floor 30", c.GetFloorForcePct(1, 30, 30), 0.2f},
        {"floor on a milestone", c.GetFloorForcePct(1, 25, 25), 0.0f},
        {"floor past the last counted milestone", c.GetFloorForcePct(1, 750, 750), 50.0f / 99.0f},
        {"floor at 799", c.GetFloorForcePct(1, 799, 799), 1.0f},
        {"warehouse 10", c.GetStorageForcePct(10, 10), 9.0f / 39.0f},
        {"warehouse 60", c.GetStorageForcePct(60, 60), 0.5f},
        {"warehouse 1460", c.GetStorageForcePct(1460, 1460), 0.2f},
        {"warehouse at 1500", c.GetStorageForcePct(1500, 1500), 1.0f},
        // The top of a table is a full bar even where the top level is a milestone.
        {"floor at 800, a milestone", c.GetFloorForcePct(1, 800, 800), 1.0f},
        {"bank at 1500, a milestone", c.GetBankForcePct(1500, 1500), 1.0f},
        {"bank at 1400, a milestone below the top", c.GetBankForcePct(1400, 1400), 0.0f},
        {"bank 10", c.GetBankForcePct(10, 10), 9.0f / 19.0f},
        {"pending 24 -> 26 completes the bar", c.GetFloorForcePct(1, 26, 24), 1.0f},
        {"pending 20 -> 24 falls short", c.GetFloorForcePct(1, 24, 20), 24.0f / 25.0f},
        {"pending 30 -> 80 completes", c.GetStorageForcePct(80, 30), 1.0f},
    };
    for (const auto& e : cases) EXPECT_EQ(e.actual, e.expected) << e.what;
}

// A caller's mistake gets the clamped answer and one warning per kind of mistake.
TEST(ConfigsMisuse, ClampsAndWarnsOncePerKind) {
    // Declared before the Configs so that it is already capturing during construction and outlives
    // the object.
    engine::ScopedLogCapture log;
    const Configs c{false};
    const struct {
        const char* what;
        // Wrapped in a function so that the call runs in the loop below, in list order. Comparing
        // addresses proves that the clamped call returns the very same row, not just an equal one.
        std::function<bool()> clampedAnswer;
        const char* warning;
    } cases[] = {
        {"floor id past the last", [&] { return &c.GetFloor(31, 5) == &c.GetFloor(30, 5); },
         "floor id 31"},
        {"floor id 0", [&] { return &c.GetFloor(0, 5) == &c.GetFloor(1, 5); }, "floor id 0"},
        {"level below 1", [&] { return &c.GetBank(-4) == &c.GetBank(1); }, "level -4"},
        {"unlock index past the list", [&] { return c.GetUnlockPrice(40) == c.GetUnlockPrice(30); },
         "index 40"},
        {"unlock index below 0", [&] { return c.GetUnlockPrice(-1) == c.GetUnlockPrice(0); },
         "index -1"},
        {"price of a time that is not a number",
         [] { return Configs::GetPriceTime(std::nanf("")) == 1; }, "not a number"},
        {"price of an endless time", [] { return Configs::GetPriceTime(INFINITY) == 2000000000; },
         "out of range"},
    };
    for (const auto& e : cases) EXPECT_TRUE(e.clampedAnswer()) << e.what;
    // The floor id warned at 31 does not warn again at 0, and so on for every kind.
    EXPECT_EQ(log.sink().Count(engine::LogLevel::Warning, "floor id"), 1u);
    EXPECT_EQ(log.sink().Count(engine::LogLevel::Warning, "unlock price"), 1u);
    // Only the first offender of a kind is logged, so the order of the list decides that 31 and 40
    // appear rather than 0 and -1.
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Warning, "floor id 31"));
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Warning, "index 40"));
    for (const char* kind : {"level -4", "not a number", "out of range"})
        EXPECT_EQ(log.sink().Count(engine::LogLevel::Warning, kind), 1u) << kind;
    // Lawful arguments, the top level lowered to the top row included, say nothing.
    const std::size_t before = log.sink().entries.size();
    EXPECT_EQ(&c.GetStorage(5000), &c.GetStorage(1500));
    EXPECT_EQ(Configs::GetPriceTime(0.0f), 1);
    // Comparing the total number of entries catches a new message of any captured level.
    EXPECT_EQ(log.sink().entries.size(), before);
}

}  // namespace
}  // namespace game
