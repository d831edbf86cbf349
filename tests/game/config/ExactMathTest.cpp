/*
 * Compares the integer power and the half-step exponential with MPFR, bit for bit. The inputs are
 * the powers the level tables really use, a list of hard cases and seeded random values, each
 * tried on the kernels available on the machine as well as on the single-value and slow routes.
 * MPFR serves as the independent reference, so the expected results never come from the code under
 * test. A final hash pins the generated numbers as a whole.
 */
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "game/config/Configs.h"
#include "game/config/ExactMath.h"

namespace game {
namespace {

using exact::detail::Kernel;

// x^n correctly rounded by MPFR, with the double's exponent range so that subnormals and
// overflow round as a double would.
double MpfrPow(double x, int n) {
    // The exponent range is MPFR state shared with later calls, so it is saved here and restored
    // before returning; MpfrExp would otherwise run with the narrowed range.
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    // MPFR puts the significand in [1/2, 1), so the smallest subnormal 2^-1074 is 1/2 * 2^-1073,
    // and finite doubles stay below 2^1024.
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_t v;
    mpfr_init2(v, 53);
    mpfr_set_d(v, x, MPFR_RNDN);
    // t records which way the power was rounded. mpfr_subnormalize needs it to avoid rounding
    // twice when a result has fewer than 53 bits.
    int t = mpfr_pow_si(v, v, n, MPFR_RNDN);
    t = mpfr_subnormalize(v, t, MPFR_RNDN);
    const double r = mpfr_get_d(v, MPFR_RNDN);
    mpfr_clear(v);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return r;
}

// Needs no exponent limits: for the arguments used here the result is at least 1, so it is never
// subnormal, and mpfr_get_d turns a too large one into infinity.
double MpfrExp(double x) {
    mpfr_t v;
    mpfr_init2(v, 53);
    mpfr_set_d(v, x, MPFR_RNDN);
    mpfr_exp(v, v, MPFR_RNDN);
    const double r = mpfr_get_d(v, MPFR_RNDN);
    mpfr_clear(v);
    return r;
}

// Comparing bits tells -0.0 from 0.0, which == does not. Any two NaNs count as equal, since sign
// and payload carry no meaning here.
bool SameDouble(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

std::vector<Kernel> Kernels() {
    std::vector<Kernel> kernels{Kernel::Portable};
    // The fused multiply-add kernel is tried only where it is reported as available; the portable
    // one always runs.
    if (exact::detail::HasFmaKernel()) kernels.push_back(Kernel::Fma);
    return kernels;
}

// Every (base, exponent) pair the generation raises, in the order the tables hold them.
struct Powers {
    // Parallel to exponent: entry i of both forms one power.
    std::vector<double> base;
    std::vector<int> exponent;
};

Powers TablePowers(const Configs& c) {
    Powers w;
    auto add = [&w](double base, int lvl) {
        w.base.push_back(base);
        w.exponent.push_back(lvl - 1);
    };
    for (int index = 0; index < c.countFloor; ++index) {
        for (int lvl = 1; lvl <= Configs::FloorTableSize; ++lvl) {
            add(c.GetMultiplierCapacity(lvl, index), lvl);
            add(c.GetMultiplierPrice(lvl, index), lvl);
        }
    }
    for (int lvl = 1; lvl <= Configs::StorageTableSize; ++lvl) {
        add(c.GetMultiplierStorageCapacity(lvl), lvl);
        add(c.GetMultiplierStoragePrice(lvl), lvl);
        add(c.GetMultiplierBankCapacity(lvl), lvl);
        add(c.GetMultiplierBankPrice(lvl), lvl);
    }
    return w;
}

TEST(ExactMath, EveryTablePowerIsCorrectlyRounded) {
    const Configs c(false);
    const Powers w = TablePowers(c);
    // 30 floors * 800 levels * 2 powers = 48000, plus 1500 levels * 4 powers = 6000.
    ASSERT_EQ(w.base.size(), 54000u);
    std::vector<double> want(w.base.size());
    for (std::size_t i = 0; i < w.base.size(); ++i) want[i] = MpfrPow(w.base[i], w.exponent[i]);
    for (Kernel kernel : Kernels()) {
        std::vector<double> got(w.base.size());
        // The whole batch goes through one call, as spans of equal length.
        exact::detail::PowEachWith(kernel, w.base, w.exponent, got);
        for (std::size_t i = 0; i < w.base.size(); ++i) {
            ASSERT_TRUE(SameDouble(got[i], want[i])) << "kernel " << static_cast<int>(kernel)
                                                     << ": " << w.base[i] << "^" << w.exponent[i];
        }
    }
    // A sample of every seventh power for the single-value routes. Seven is odd, so the step
    // alternates between the capacity and price entries.
    for (std::size_t i = 0; i < w.base.size(); i += 7) {
        ASSERT_TRUE(SameDouble(exact::Pow(w.base[i], w.exponent[i]), want[i])) << i;
        ASSERT_TRUE(SameDouble(exact::detail::PowSlow(w.base[i], w.exponent[i]), want[i])) << i;
    }
    // The rows take those powers: a price is the base cost times the power, rounded once.
    for (int index = 0; index < c.countFloor; ++index) {
        for (int lvl = 1; lvl <= Configs::FloorTableSize; ++lvl) {
            // Uses MPFR again rather than exact::Pow, so a row is checked without relying on the
            // power code.
            const double p = MpfrPow(c.GetMultiplierPrice(lvl, index), lvl - 1);
            ASSERT_EQ(c.GetFloor(index + 1, lvl).Price,
                      c.BaseCostPrice[static_cast<std::size_t>(index)] * p);
        }
    }
    for (int lvl = 1; lvl <= Configs::StorageTableSize; ++lvl) {
        ASSERT_EQ(c.GetStorage(lvl).Price,
                  480.0 * MpfrPow(c.GetMultiplierStoragePrice(lvl), lvl - 1));
        ASSERT_EQ(c.GetBank(lvl).Price, 480.0 * MpfrPow(c.GetMultiplierBankPrice(lvl), lvl - 1));
    }
}

// Inputs where a careless power goes wrong: exact midpoints between two doubles (only
// the exact route can round those), exact powers, overflow and the subnormal range, the
// special values, and exponents far beyond the fast route.
TEST(ExactMath, HardCasesMatchMpfr) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double x;
        int n;
    };
    // Several pairs straddle a limit: 2^1023 is finite and 2^1024 overflows; 0.5^1074 is the
    // smallest subnormal, and 0.5^1075 is half of it, a tie that goes to zero.
    std::vector<Case> cases = {
        {3, 34},  // 3^34 has 54 bits: exactly halfway, ties to even
        {3, 35},
        {5, 23},
        {7, 19},
        {11, 16},
        {-3, 33},
        {2, 1023},
        {2, 1024},
        {0.5, 1074},
        {0.5, 1075},
        {1.5, 1751},
        {1.5, 1749},
        {0.75, 2588},
        {0.75, 2589},
        {1.0000001, 1600},
        {0x1.fffffffffffffp-1, 1 << 30},
        {0x1.0000000000001p0, 1 << 30},
        {1.0000001, 2000000000},
        {-1.1, 7},
        {-1.1, 8},
        {0.0, 0},
        {0.0, 3},
        {-0.0, 3},
        {-0.0, 4},
        {inf, 2},
        {-inf, 3},
        {std::nan(""), 0},
        {std::nan(""), 2},
        {1e-310, 1},
        {1e-310, 2},
        {4.9e-324, 1},
        {1.7e308, 1},
        {1.7e308, 2},
        {1.0, 1 << 30},
    };
    // Small integers give exact powers and near ties, their reciprocals shrinking results, and 1 +
    // k/64 bases that a double holds exactly.
    for (int k = 2; k < 40; ++k) {
        for (int n = 1; n < 70; ++n) {
            cases.push_back({static_cast<double>(k), n});
            cases.push_back({1.0 / k, n});
            cases.push_back({1.0 + k / 64.0, n});
        }
    }
    // A fixed seed repeats the same cases on each run with a given standard library.
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> unit(0.5, 2.0);
    for (int i = 0; i < 4000; ++i)
        cases.push_back({unit(random), static_cast<int>(random() % 5000)});
    for (int i = 0; i < 500; ++i) {
        // The mask clears the sign and the lowest exponent bit, so the exponent can never be all
        // ones and x is neither infinite nor NaN.
        const double x = std::bit_cast<double>(random() & 0x7fefffffffffffffu);
        cases.push_back({x, static_cast<int>(random() % 6)});
        cases.push_back({-x, static_cast<int>(random() % 6)});
    }
    for (const Case& e : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << e.x << " ^ " << std::dec << e.n);
        const double want = MpfrPow(e.x, e.n);
        EXPECT_TRUE(SameDouble(exact::Pow(e.x, e.n), want))
            << std::hexfloat << exact::Pow(e.x, e.n) << " " << want;
        EXPECT_TRUE(SameDouble(exact::detail::PowSlow(e.x, e.n), want));
        for (Kernel kernel : Kernels()) {
            double out = 0.0;
            // Spans of length one send a single value through the batch kernel.
            exact::detail::PowEachWith(kernel, std::span<const double>(&e.x, 1),
                                       std::span<const int>(&e.n, 1), std::span<double>(&out, 1));
            EXPECT_TRUE(SameDouble(out, want)) << "kernel " << static_cast<int>(kernel);
        }
    }
    // Doubles of this size are 2 apart, and 3^34 = 16677181699666569 lies right between two of
    // them.
    EXPECT_EQ(exact::Pow(3, 34), 16677181699666568.0);  // the even neighbour of the midpoint
    // Negative exponents are outside the domain and give NaN, not a reciprocal.
    EXPECT_TRUE(std::isnan(exact::Pow(2.0, -1)));
}

TEST(ExactMath, ExpHalvesMatchesMpfr) {
    // The range crosses the overflow limit: 1419 halves, e^709.5, is still finite, while 1420,
    // e^710, is not.
    for (int halves = 0; halves <= 1500; ++halves) {
        ASSERT_EQ(exact::ExpHalves(halves), MpfrExp(halves * 0.5)) << halves;
    }
    EXPECT_EQ(exact::ExpHalves(1500), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(exact::ExpHalves(-1)));
    const Configs c(false);
    // 421.5 is 843 halves, so this price lies within the range checked above.
    EXPECT_EQ(c.GetUnlockPrice(30), MpfrExp(421.5));
}

// FNV-1a over the bits of every generated number.
std::uint64_t TablesHash(const Configs& c) {
    std::uint64_t h = 1469598103934665603u;
    auto mix = [&h](double v) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) {
            // Taking bytes by shifting, lowest first, makes the hash independent of the machine's
            // byte order.
            h ^= (bits >> (8 * i)) & 0xffu;
            h *= 1099511628211u;
        }
    };
    // Covers the four double fields of a row; worker speed, worker count and bonus do not enter
    // the hash.
    auto rows = [&mix](std::span<const ConfigLevel> table) {
        for (const ConfigLevel& r : table) {
            mix(r.MaxCapacity);
            mix(r.Price);
            mix(r.LoadingSpeed);
            mix(r.PassiveIncome);
        }
    };
    // The order of tables and fields is part of the result, so reordering these calls changes the
    // hash even with equal numbers.
    for (const auto& floor : c.FloorLevels) rows(floor);
    rows(c.StorageLevels);
    rows(c.BankLevels);
    for (double v : c.UnlockPrice) mix(v);
    return h;
}

// The tables pinned as a whole. The test above proves their powers correctly rounded; this
// one runs again under glibc.cpu.hwcaps=-FMA (see tests/CMakeLists.txt), where the C
// library's pow gave other last digits for some rows.
TEST(ExactMath, TablesAreTheSameOnEveryMachine) {
    const Configs c(false);
    // Any change to a hashed number, down to its last bit, needs a new constant here; a failure
    // prints the current hash in hexadecimal.
    EXPECT_EQ(TablesHash(c), 0x51fd9baa8946f0d6u) << std::hex << TablesHash(c);
}

}  // namespace
}  // namespace game
