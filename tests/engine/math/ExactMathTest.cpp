/*
 * Compares the power and exponential functions with MPFR results, bit for bit and not within a
 * tolerance. A list of chosen, gridded and random cases is built first, then each one goes through
 * the public function, the slow route and all listed kernels, which must agree with the same
 * reference value. Fixed seeds keep the random part repeatable.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "engine/math/ExactMath.h"
#include "engine/math/MpfrReference.h"

namespace engine::exact {
namespace {

using detail::Kernel;
using mpfrref::Kernels;
using mpfrref::MpfrExp;
using mpfrref::MpfrPow;
using mpfrref::SameDouble;

// Inputs where a careless power goes wrong: exact midpoints between two doubles (only
// the exact route can round those), exact powers, overflow and the subnormal range, the
// special values, and exponents far beyond the fast route.
TEST(ExactMath, HardCasesMatchMpfr) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double x;
        int n;
    };
    // Several entries come in pairs around a limit: 2^1023 is finite and 2^1024 overflows;
    // 0.5^1074 is the smallest subnormal, and 0.5^1075 is halfway from it to zero and ties to
    // zero.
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
    for (int k = 2; k < 40; ++k) {
        for (int n = 1; n < 70; ++n) {
            cases.push_back({static_cast<double>(k), n});
            // Most of these reciprocals are not exact in binary, so the power starts from a
            // full-length mantissa.
            cases.push_back({1.0 / k, n});
            cases.push_back({1.0 + k / 64.0, n});
        }
    }
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> unit(0.5, 2.0);
    for (int i = 0; i < 4000; ++i)
        cases.push_back({unit(random), static_cast<int>(random() % 5000)});
    for (int i = 0; i < 500; ++i) {
        // The mask clears the sign and the lowest exponent bit, so the exponent field can never be
        // all ones and x is never infinite or NaN. Zero and subnormals remain possible.
        const double x = std::bit_cast<double>(random() & 0x7fefffffffffffffu);
        cases.push_back({x, static_cast<int>(random() % 6)});
        cases.push_back({-x, static_cast<int>(random() % 6)});
    }
    for (const Case& e : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << e.x << " ^ " << std::dec << e.n);
        const double want = MpfrPow(e.x, e.n);
        // Plain == would fail on the NaN cases and could not tell -0.0 from 0.0, which matters for
        // odd powers of -0.0.
        EXPECT_TRUE(SameDouble(Pow(e.x, e.n), want))
            << std::hexfloat << Pow(e.x, e.n) << " " << want;
        // Called directly, so the slow route is tested even on inputs that Pow may settle without
        // it.
        EXPECT_TRUE(SameDouble(detail::PowSlow(e.x, e.n), want));
        for (Kernel kernel : Kernels()) {
            double out = 0.0;
            // Each case is passed as a batch of one.
            detail::PowEachWith(kernel, std::span<const double>(&e.x, 1),
                                std::span<const int>(&e.n, 1), std::span<double>(&out, 1));
            EXPECT_TRUE(SameDouble(out, want)) << "kernel " << static_cast<int>(kernel);
        }
    }
    // 3^34 is 16677181699666569. Doubles of this size are 2 apart, so it lies midway between
    // ...568 and ...570.
    EXPECT_EQ(Pow(3, 34), 16677181699666568.0);  // the even neighbour of the midpoint
    // Negative exponents are outside the domain and give NaN, not 0.5.
    EXPECT_TRUE(std::isnan(Pow(2.0, -1)));
}

TEST(ExactMath, ExpHalvesMatchesMpfr) {
    // The argument counts halves, so 3 means exp(1.5). The range runs past the overflow, which
    // begins at 1420, or exp(710).
    for (int halves = 0; halves <= 1500; ++halves) {
        ASSERT_EQ(ExpHalves(halves), MpfrExp(halves * 0.5)) << halves;
    }
    EXPECT_EQ(ExpHalves(1500), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(ExpHalves(-1)));
}

}  // namespace
}  // namespace engine::exact
