#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/ExactMath.h"
#include "engine/math/MpfrReference.h"
#include "game/config/Configs.h"

namespace game {
namespace {

using engine::exact::detail::Kernel;
using mpfrref::Kernels;
using mpfrref::MpfrExp;
using mpfrref::MpfrPow;
using mpfrref::SameDouble;

// Every (base, exponent) pair the generation raises, in the order the tables hold them.
struct Powers {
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

TEST(ConfigsPowers, EveryTablePowerIsCorrectlyRounded) {
    const Configs c(false);
    const Powers w = TablePowers(c);
    ASSERT_EQ(w.base.size(), 54000u);
    std::vector<double> want(w.base.size());
    for (std::size_t i = 0; i < w.base.size(); ++i) want[i] = MpfrPow(w.base[i], w.exponent[i]);
    for (Kernel kernel : Kernels()) {
        std::vector<double> got(w.base.size());
        engine::exact::detail::PowEachWith(kernel, w.base, w.exponent, got);
        for (std::size_t i = 0; i < w.base.size(); ++i) {
            ASSERT_TRUE(SameDouble(got[i], want[i])) << "kernel " << static_cast<int>(kernel)
                                                     << ": " << w.base[i] << "^" << w.exponent[i];
        }
    }
    for (std::size_t i = 0; i < w.base.size(); i += 7) {
        ASSERT_TRUE(SameDouble(engine::exact::Pow(w.base[i], w.exponent[i]), want[i])) << i;
        ASSERT_TRUE(SameDouble(engine::exact::detail::PowSlow(w.base[i], w.exponent[i]), want[i]))
            << i;
    }
    // The rows take those powers: a price is the base cost times the power, rounded once.
    for (int index = 0; index < c.countFloor; ++index) {
        for (int lvl = 1; lvl <= Configs::FloorTableSize; ++lvl) {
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

// The unlock prices are e^(k/2), correctly rounded.
TEST(ConfigsPowers, UnlockPriceIsCorrectlyRounded) {
    const Configs c(false);
    EXPECT_EQ(c.GetUnlockPrice(30), MpfrExp(421.5));
}

// FNV-1a over the bits of every generated number.
std::uint64_t TablesHash(const Configs& c) {
    std::uint64_t h = 1469598103934665603u;
    auto mix = [&h](double v) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) {
            h ^= (bits >> (8 * i)) & 0xffu;
            h *= 1099511628211u;
        }
    };
    auto rows = [&mix](std::span<const ConfigLevel> table) {
        for (const ConfigLevel& r : table) {
            mix(r.MaxCapacity);
            mix(r.Price);
            mix(r.LoadingSpeed);
            mix(r.PassiveIncome);
        }
    };
    for (const auto& floor : c.FloorLevels) rows(floor);
    rows(c.StorageLevels);
    rows(c.BankLevels);
    for (double v : c.UnlockPrice) mix(v);
    return h;
}

// The tables pinned as a whole. The test above proves their powers correctly rounded; this
// one runs again under glibc.cpu.hwcaps=-FMA (see tests/CMakeLists.txt), where the C
// library's pow gave other last digits for some rows.
TEST(ConfigsPowers, TablesAreTheSameOnEveryMachine) {
    const Configs c(false);
    EXPECT_EQ(TablesHash(c), 0x51fd9baa8946f0d6u) << std::hex << TablesHash(c);
}

}  // namespace
}  // namespace game
