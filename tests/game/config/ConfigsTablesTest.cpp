/*
 * Checks the level rows that Configs generates for floors, warehouse and bank, together with the
 * breakpoint lists behind them. Some rows are pinned exactly, others to a relative tolerance, and
 * a full sweep recomputes prices from the public multiplier lookups. The multipliers are
 * interpolated in single precision and then widened, so expected values repeat that narrowing
 * wherever equality is exact. Floor ids start at 1 while multiplier and base cost indexes start at
 * 0, which is why the loops pass index + 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/ExactMath.h"
#include "game/config/Configs.h"

namespace game {
namespace {

// Lets one list of cases cover three lookups that take different arguments; RowOf turns it into
// the matching call.
enum class Kind { Floor, Storage, Bank };

// The id matters only for floors. The result refers to a row inside c, so c must outlive it.
const ConfigLevel& RowOf(const Configs& c, Kind kind, int id, int lvl) {
    switch (kind) {
        case Kind::Floor:
            return c.GetFloor(id, lvl);
        case Kind::Storage:
            return c.GetStorage(lvl);
        case Kind::Bank:
            return c.GetBank(lvl);
    }
    // Reached only by a value outside the enumerators, which an enum class can hold after a cast;
    // it keeps a return on every path.
    return c.GetBank(lvl);
}

// Rows the design pins down exactly.
struct ExactRow {
    const char* what;
    Kind kind;
    int id;
    int lvl;
    int workers;
    // Speed slides linearly and level 1 is already one step along: 450 - 200 / 800 = 449.75 for
    // floors, 370 + 4350 / 1500 = 372.9 for the warehouse.
    float speed;
    double capacity;
    double price;
    // A quarter of the capacity in the other rows: 600 * 0.25 = 150 for the warehouse.
    double loading;
    int bonus;
    // Capacity divided by the level's divisor, which is 6 for floors at level 1 and 16 for the
    // warehouse: 600 / 16 = 37.5.
    double passive;
};

TEST(ConfigsTables, FirstRowsAreExact) {
    const Configs c(false);
    const ExactRow rows[] = {
        // The only row loading at twice its capacity.
        {"floor 1 level 1", Kind::Floor, 1, 1, 1, 449.75f, 20, 10, 40, 0, 20.0 / 6.0},
        {"floor 2 level 1", Kind::Floor, 2, 1, 1, 449.75f, 1000, 1160, 250, 0, 1000.0 / 6.0},
        {"floor 30 level 1", Kind::Floor, 30, 1, 1, 449.75f, 2.2825744628906254e60, 1.7104896e66,
         2.2825744628906254e60 * 0.25, 0, 2.2825744628906254e60 / 6.0},
        {"warehouse level 1", Kind::Storage, 0, 1, 1, 372.9f, 600, 480, 150, 0, 37.5},
    };
    for (const ExactRow& e : rows) {
        // Names the row in each failure below, since the assertions themselves show only the
        // field.
        SCOPED_TRACE(e.what);
        const ConfigLevel& r = RowOf(c, e.kind, e.id, e.lvl);
        EXPECT_EQ(r.Level, e.lvl);
        EXPECT_EQ(r.WorkerCount, e.workers);
        EXPECT_EQ(r.WorkerSpeed, e.speed);
        EXPECT_EQ(r.MaxCapacity, e.capacity);
        EXPECT_EQ(r.Price, e.price);
        EXPECT_EQ(r.LoadingSpeed, e.loading);
        EXPECT_EQ(r.Bonus, e.bonus);
        EXPECT_EQ(r.PassiveIncome, e.passive);
        // These three stay at zero in the generated first rows.
        EXPECT_EQ(r.BonusPct, 0.0f);
        EXPECT_EQ(r.BonusNextPct, 0.0f);
        EXPECT_EQ(r.NextBoost, 0);
    }
}

TEST(ConfigsTables, BankFirstRowCarriesSinglePrecisionDivisor) {
    const Configs c(false);
    const ConfigLevel& r = c.GetBank(1);
    EXPECT_EQ(r.MaxCapacity, 1000);
    EXPECT_EQ(r.Price, 480);
    EXPECT_EQ(r.LoadingSpeed, 250);
    EXPECT_NEAR(r.WorkerSpeed, 395.137f, 1e-3f);
    // Narrowing the divisor to float moves the quotient of about 55.6 by a few millionths at most,
    // so this check accepts either form and the exact one below tells them apart.
    EXPECT_NEAR(r.PassiveIncome, 1000 / 17.985611510791365, 1e-5);
    // The divisor goes through the single-precision interpolation like every multiplier.
    EXPECT_EQ(r.PassiveIncome, 1000 / static_cast<double>(static_cast<float>(17.985611510791365)));
}

// Rows known to a few significant digits; tolerance is relative.
struct NearRow {
    const char* what;
    int id;
    int lvl;
    double capacity;
    double price;
    // Follows the number of digits given: 1e-5 for six digits, 5e-3 for three.
    double tolerance;
};

TEST(ConfigsTables, FloorRowsMatchTheBalanceSheet) {
    const Configs c(false);
    const NearRow rows[] = {
        {"floor 1 level 2", 1, 2, 21.9991, 12.8655, 1e-5},
        {"floor 1 level 24", 1, 24, 164.7, 336.33, 1e-3},
        {"floor 1 level 25 doubles capacity", 1, 25, 359.0, 384.0, 1e-3},
        {"floor 1 level 800", 1, 800, 7.09e40, 1.07e51, 5e-3},
        {"floor 2 level 800 (lower price rates)", 2, 800, 3.54e42, 4.16e39, 5e-3},
    };
    for (const NearRow& e : rows) {
        SCOPED_TRACE(e.what);
        const ConfigLevel& r = c.GetFloor(e.id, e.lvl);
        // Dividing by the expected value makes the tolerance relative, which is needed because the
        // values run from about 13 to 1e51.
        EXPECT_NEAR(r.MaxCapacity / e.capacity, 1.0, e.tolerance);
        EXPECT_NEAR(r.Price / e.price, 1.0, e.tolerance);
    }
    EXPECT_EQ(c.GetFloor(1, 24).WorkerCount, 1);
    // Level 25 is a milestone: it adds a worker and doubles the capacity on top of the usual
    // growth, so 164.7 becomes 359.0, a factor of about 2.18.
    EXPECT_EQ(c.GetFloor(1, 25).WorkerCount, 2);
    EXPECT_EQ(c.GetFloor(1, 25).Bonus, 2);
}

TEST(ConfigsTables, InterpolationIsSinglePrecision) {
    const Configs c(false);
    // Level 2 lies one ninth of the way from the level-1 to the level-10 breakpoint.
    const float w = 1.0f / 9.0f;
    // The literals are narrowed before the arithmetic. Interpolating in double and narrowing at
    // the end could give another last bit and fail the equality below. Here m is about 1.09995 and
    // p about 1.28655.
    const float m = 1.1f + (static_cast<float>(1.09958741971641) - 1.1f) * w;
    const float p = 1.3f + (static_cast<float>(1.17894824918326) - 1.3f) * w;
    EXPECT_EQ(c.GetMultiplierCapacity(2, 0), static_cast<double>(m));
    EXPECT_EQ(c.GetMultiplierPrice(2, 0), static_cast<double>(p));
    // The exponent is the level minus one, so at level 2 the multiplier enters as it is: 20 *
    // 1.09995 gives about 21.999.
    EXPECT_EQ(c.GetFloor(1, 2).MaxCapacity, 20.0 * static_cast<double>(m));
    EXPECT_EQ(c.GetFloor(1, 2).Price, 10.0 * static_cast<double>(p));
    // Multiplying by 0.25 only changes the binary exponent, so the loading speed adds no rounding
    // of its own.
    EXPECT_EQ(c.GetFloor(1, 2).LoadingSpeed, 20.0 * static_cast<double>(m) * 0.25);
}

TEST(ConfigsTables, BreakpointsAndTableEnds) {
    const Configs c(false);
    // Narrows and widens again, giving a double literal the same rounding that the lookup gives
    // its breakpoint value.
    auto f = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    struct Case {
        const char* what;
        double actual;
        // At level 800 a weight towards the closing INT_MAX row would be about 5e-10, far too
        // small to move a float near 1.11, so the 799 value is expected. Level 125 is halfway:
        // (125 - 100) / (150 - 100) = 0.5.
        double expected;
    };
    const Case cases[] = {
        // A breakpoint level closes the interval that ends at it.
        {"floor capacity at 10", c.GetMultiplierCapacity(10, 0), f(1.09958741971641)},
        {"floor price at 500, index 1", c.GetMultiplierPrice(500, 1), f(1.09686234966927)},
        {"floor price at 799, index 1", c.GetMultiplierPrice(799, 1), f(1.11109231899167)},
        {"floor price at 800 sits on the 799 row", c.GetMultiplierPrice(800, 1),
         f(1.11109231899167)},
        {"below the first breakpoint", c.GetMultiplierCapacity(0, 0), f(1.1)},
        {"index past the columns uses the last", c.GetMultiplierPrice(1, 99), f(1.3)},
        {"warehouse price at 1400", c.GetMultiplierStoragePrice(1400), f(1.11817522418386)},
        {"bank price at 1400", c.GetMultiplierBankPrice(1400), f(1.11802586914958)},
        {"warehouse capacity at 1550", c.GetMultiplierStorageCapacity(1550), f(1.08651661829747)},
        {"bank capacity past the list", c.GetMultiplierBankCapacity(3000), f(1.09565976074164)},
        {"warehouse divisor past its list",
         Configs::GetMultiplierPassive(c.MultipliersPassiveStorage, 1550), f(19.135802469135804)},
        {"floor divisor past its list",
         Configs::GetMultiplierPassive(c.MultipliersPassiveFloor, 900), f(1.3333333333333333)},
        {"halfway between 100 and 150",
         Configs::GetMultiplierPassive(c.MultipliersPassiveFloor, 125),
         static_cast<double>(
             static_cast<float>(1.4978354978354977) +
             (static_cast<float>(1.5813953488372092) - static_cast<float>(1.4978354978354977)) *
                 0.5f)},
    };
    for (const Case& e : cases) {
        SCOPED_TRACE(e.what);
        EXPECT_EQ(e.actual, e.expected);
    }
    // Must hold before back() is read, which is undefined on an empty vector.
    ASSERT_EQ(c.MultipliersBank.size(), 104u);
    EXPECT_EQ(c.MultipliersBank.back().lvl, 5050);
    EXPECT_EQ(c.MultipliersPassiveBank[4].lvl, 100);
}

// The generator walks the breakpoints incrementally; it must agree with the full scan.
TEST(ConfigsTables, GeneratedRowsUseTheLookupMultipliers) {
    const Configs c(false);
    for (int index = 0; index < c.countFloor; ++index) {
        // ASSERT rather than EXPECT in these sweeps: one wrong multiplier would otherwise report
        // up to thousands of rows.
        for (int lvl = 1; lvl <= Configs::FloorTableSize; ++lvl) {
            const ConfigLevel& r = c.GetFloor(index + 1, lvl);
            // At level 1 the exponent is 0, so the price is the bare base cost. The same exact
            // power on both sides makes equality hold to the last bit.
            ASSERT_EQ(r.Price, c.BaseCostPrice[index] *
                                   engine::exact::Pow(c.GetMultiplierPrice(lvl, index), lvl - 1))
                << "index " << index << " level " << lvl;
            ASSERT_EQ(r.PassiveIncome, r.MaxCapacity / Configs::GetMultiplierPassive(
                                                           c.MultipliersPassiveFloor, lvl));
        }
    }
    // Warehouse and bank share the table size bound used here and the base price of 480, but have
    // separate multipliers.
    for (int lvl = 1; lvl <= Configs::StorageTableSize; ++lvl) {
        ASSERT_EQ(c.GetStorage(lvl).Price,
                  480.0 * engine::exact::Pow(c.GetMultiplierStoragePrice(lvl), lvl - 1))
            << lvl;
        ASSERT_EQ(c.GetBank(lvl).Price,
                  480.0 * engine::exact::Pow(c.GetMultiplierBankPrice(lvl), lvl - 1))
            << lvl;
        ASSERT_EQ(c.GetBank(lvl).PassiveIncome,
                  c.GetBank(lvl).MaxCapacity /
                      Configs::GetMultiplierPassive(c.MultipliersPassiveBank, lvl));
    }
}

TEST(ConfigsTables, WorkerCountsAndMilestones) {
    const Configs c(false);
    // Levels come in pairs around a threshold, such as 49 and 50 or 299 and 300, so a step that is
    // off by one level fails.
    struct Case {
        Kind kind;
        int lvl;
        int workers;
        // Belongs to the milestone level alone and falls back to 0 on the next. Floor 800 and bank
        // 1500 carry a bonus in their rows, although the upgrade bonus functions do not grant it.
        int bonus;
    };
    const Case cases[] = {
        {Kind::Floor, 49, 2, 0},     {Kind::Floor, 50, 3, 2},     {Kind::Floor, 75, 3, 0},
        {Kind::Floor, 100, 4, 2},    {Kind::Floor, 299, 5, 0},    {Kind::Floor, 300, 6, 2},
        {Kind::Floor, 800, 6, 2},    {Kind::Storage, 39, 1, 0},   {Kind::Storage, 40, 1, 15},
        {Kind::Storage, 80, 1, 15},  {Kind::Storage, 100, 1, 0},  {Kind::Storage, 150, 1, 15},
        {Kind::Storage, 250, 1, 15}, {Kind::Storage, 1500, 1, 0}, {Kind::Bank, 19, 1, 0},
        {Kind::Bank, 20, 2, 15},     {Kind::Bank, 99, 2, 0},      {Kind::Bank, 100, 3, 15},
        {Kind::Bank, 299, 3, 0},     {Kind::Bank, 300, 4, 15},    {Kind::Bank, 499, 4, 0},
        {Kind::Bank, 500, 5, 15},    {Kind::Bank, 1500, 5, 15},
    };
    for (const Case& e : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << static_cast<int>(e.kind) << " level " << e.lvl);
        // The id 1 is ignored for warehouse and bank.
        const ConfigLevel& r = RowOf(c, e.kind, 1, e.lvl);
        EXPECT_EQ(r.WorkerCount, e.workers);
        EXPECT_EQ(r.Bonus, e.bonus);
    }
    // The list covers floor 1 only; this extends the limit of six workers to each row of every
    // floor.
    for (const auto& floor : c.FloorLevels) {
        for (const ConfigLevel& r : floor) ASSERT_LE(r.WorkerCount, 6);
    }
}

TEST(ConfigsTables, LevelsAboveTheTopReadTheTopRow) {
    const Configs c(false);
    // Equal addresses show that the top row itself is returned, with no copy or extrapolated row.
    EXPECT_EQ(&c.GetFloor(1, 900), &c.GetFloor(1, 800));
    EXPECT_EQ(&c.GetStorage(2000), &c.GetStorage(1500));
    EXPECT_EQ(&c.GetBank(2000), &c.GetBank(1500));
    // A lowered lookup therefore reports level 1500, not the level that was asked for.
    EXPECT_EQ(c.GetStorage(1500).Level, 1500);
    EXPECT_EQ(c.GetFloor(30, 800).Level, 800);
}

TEST(ConfigsTables, ThreeDChangesOnlyWorkerSpeed) {
    const Configs flat(false);
    const Configs deep(true);
    EXPECT_EQ(deep.GetFloor(1, 800).WorkerSpeed, 20.0f);
    // Level 1 is already one of 800 steps from 37 towards 20: 37 - 17 / 800 = 36.97875. The
    // expression stays in float to match the stored value exactly.
    EXPECT_EQ(deep.GetFloor(1, 1).WorkerSpeed, 37.0f + (20.0f - 37.0f) * (1.0f / 800.0f));
    EXPECT_EQ(deep.GetStorage(1500).WorkerSpeed, 211.0f);
    EXPECT_EQ(deep.GetBank(1500).WorkerSpeed, 22.0f);
    EXPECT_EQ(flat.GetFloor(1, 800).WorkerSpeed, 250.0f);
    EXPECT_EQ(flat.GetStorage(1500).WorkerSpeed, 4720.0f);
    EXPECT_EQ(flat.GetBank(1500).WorkerSpeed, 600.0f);
    // Leaves out WorkerSpeed, the one field that may differ. Plain equality is enough because both
    // tables must come from the same arithmetic.
    auto sameButSpeed = [](const ConfigLevel& a, const ConfigLevel& b) {
        return a.Level == b.Level && a.WorkerCount == b.WorkerCount &&
               a.MaxCapacity == b.MaxCapacity && a.Price == b.Price &&
               a.LoadingSpeed == b.LoadingSpeed && a.Bonus == b.Bonus &&
               a.PassiveIncome == b.PassiveIncome;
    };
    // First, middle and last row of a floor.
    for (int lvl : {1, 333, 800})
        EXPECT_TRUE(sameButSpeed(flat.GetFloor(7, lvl), deep.GetFloor(7, lvl)));
    for (int lvl : {1, 777, 1500}) {
        EXPECT_TRUE(sameButSpeed(flat.GetStorage(lvl), deep.GetStorage(lvl)));
        EXPECT_TRUE(sameButSpeed(flat.GetBank(lvl), deep.GetBank(lvl)));
    }
}

TEST(ConfigsTables, FloorGrowthColumnsStayInTheirBands) {
    const Configs c(false);
    ASSERT_EQ(c.Multipliers.size(), 20u);
    // The closing row has the largest int as its level, so no level can lie beyond the list.
    EXPECT_EQ(c.Multipliers.back().lvl, std::numeric_limits<int>::max());
    for (const Multiplier& row : c.Multipliers) {
        SCOPED_TRACE(row.lvl);
        // One column per floor; a short row would make the indexing below run past its end.
        ASSERT_EQ(row.Capacity.size(), 30u);
        ASSERT_EQ(row.Price.size(), 30u);
        for (int i = 0; i < 30; ++i) {
            const double cap = row.Capacity[i];
            const double price = row.Price[i];
            if (row.lvl == 1) {
                // Equality with the double literal shows that the list keeps full precision;
                // narrowing happens only in the lookup.
                EXPECT_EQ(cap, 1.1);
                EXPECT_EQ(price, 1.3);
            } else if (row.lvl == std::numeric_limits<int>::max()) {
                EXPECT_EQ(cap, 1.11104382860782);
                EXPECT_EQ(price, 1.15508258127523);
            } else {
                // The bands catch a misplaced digit among the many literals without repeating each
                // of them.
                EXPECT_GE(cap, 1.0655);
                EXPECT_LE(cap, 1.1167);
                EXPECT_GE(price, 1.0596);
                EXPECT_LE(price, 1.1790);
            }
        }
    }
    EXPECT_EQ(c.Multipliers[12].Price[1], 1.09686234966927);
    // Ends in 642, where column 0 has 641 at the same level, so the columns are not plain copies
    // of each other.
    EXPECT_EQ(c.Multipliers[1].Capacity[1], 1.09958741971642);
}

TEST(ConfigsTables, EveryValueIsFinite) {
    const Configs c(false);
    // An ASSERT inside a lambda leaves only the lambda, so the tables after a bad one are still
    // checked.
    auto checkTable = [](std::span<const ConfigLevel> rows, int size) {
        ASSERT_EQ(static_cast<int>(rows.size()), size);
        for (int i = 0; i < size; ++i) {
            const ConfigLevel& r = rows[i];
            // Lookups rely on row i holding level i + 1, without gaps.
            ASSERT_EQ(r.Level, i + 1);
            ASSERT_TRUE(std::isfinite(r.WorkerSpeed) && r.WorkerSpeed > 0) << r.Level;
            ASSERT_TRUE(std::isfinite(r.LoadingSpeed) && r.LoadingSpeed > 0) << r.Level;
            ASSERT_TRUE(std::isfinite(r.MaxCapacity) && r.MaxCapacity > 0) << r.Level;
            // isfinite rejects both infinity and NaN, so an overflowing power would show up here.
            ASSERT_TRUE(std::isfinite(r.Price) && r.Price > 0) << r.Level;
            ASSERT_TRUE(std::isfinite(r.PassiveIncome) && r.PassiveIncome > 0) << r.Level;
        }
    };
    ASSERT_EQ(c.FloorLevels.size(), 30u);
    for (const auto& floor : c.FloorLevels) checkTable(floor, Configs::FloorTableSize);
    checkTable(c.StorageLevels, Configs::StorageTableSize);
    checkTable(c.BankLevels, Configs::BankTableSize);
    for (const auto* table : {&c.Multipliers, &c.MultipliersBank, &c.MultipliersStorage}) {
        for (const Multiplier& row : *table) {
            for (double v : row.Capacity) ASSERT_TRUE(std::isfinite(v));
            for (double v : row.Price) ASSERT_TRUE(std::isfinite(v));
        }
    }
    for (const auto* table :
         {&c.MultipliersPassiveFloor, &c.MultipliersPassiveStorage, &c.MultipliersPassiveBank}) {
        ASSERT_EQ(table->size(), 104u);
        // Capacity is divided by these values, so zero would give an infinite income and a
        // negative one would flip its sign.
        for (const MultiplierMini& row : *table) ASSERT_TRUE(std::isfinite(row.val) && row.val > 0);
    }
    for (double v : c.UnlockPrice) ASSERT_TRUE(std::isfinite(v));
}

TEST(ConfigsTables, PublishesItselfWhileAlive) {
    {
        // The inner braces end this object's life before the last check, which expects the
        // destructor to have cleared the pointer.
        const Configs c(false);
        EXPECT_EQ(Configs::instance, &c);
        EXPECT_FALSE(c.is3d);
    }
    EXPECT_EQ(Configs::instance, nullptr);
}

}  // namespace
}  // namespace game
