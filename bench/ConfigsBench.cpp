// Cost of building the balance tables at scene start, against the floor set by the
// powers they need, and the memory the tables hold.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/math/ExactMath.h"
#include "game/config/Configs.h"

namespace {

using game::Configs;

// The (base, exponent) pairs of every power generation takes: capacity and price of each
// row of the 30 floors, the warehouse and the bank.
struct PowWork {
    std::vector<double> base;
    std::vector<double> exponent;
    std::vector<int> level;  // the same exponents as integers, grouped by level below
    std::vector<double> levelBase;
};

const PowWork& GenerationPowers() {
    static const PowWork work = [] {
        const Configs c(false);
        PowWork w;
        for (int index = 0; index < c.countFloor; ++index) {
            for (int lvl = 1; lvl <= Configs::FloorTableSize; ++lvl) {
                w.base.push_back(c.GetMultiplierCapacity(lvl, index));
                w.base.push_back(c.GetMultiplierPrice(lvl, index));
                w.exponent.insert(w.exponent.end(), 2, lvl - 1);
            }
        }
        for (int lvl = 1; lvl <= Configs::StorageTableSize; ++lvl) {
            w.base.push_back(c.GetMultiplierStorageCapacity(lvl));
            w.base.push_back(c.GetMultiplierStoragePrice(lvl));
            w.base.push_back(c.GetMultiplierBankCapacity(lvl));
            w.base.push_back(c.GetMultiplierBankPrice(lvl));
            w.exponent.insert(w.exponent.end(), 4, lvl - 1);
        }
        // Grouped by exponent, as the generation asks for them.
        for (int n = 0; n < Configs::StorageTableSize; ++n) {
            for (std::size_t i = 0; i < w.base.size(); ++i) {
                if (w.exponent[i] != n) continue;
                w.levelBase.push_back(w.base[i]);
                w.level.push_back(n);
            }
        }
        return w;
    }();
    return work;
}

double BarePowers(const PowWork& w) {
    double sum = 0.0;
    for (std::size_t i = 0; i < w.base.size(); ++i) {
        double p = std::pow(w.base[i], w.exponent[i]);
        benchmark::DoNotOptimize(p);
        sum += p;
    }
    return sum;
}

void BM_GenerateTables(benchmark::State& state) {
    for (auto _ : state) {
        Configs c(false);
        benchmark::DoNotOptimize(c.FloorLevels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GenerateTables)->Unit(benchmark::kMicrosecond);

void BM_BarePowers(benchmark::State& state) {
    const PowWork& w = GenerationPowers();
    for (auto _ : state) {
        double sum = BarePowers(w);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["pow_calls"] = static_cast<double>(w.base.size());
}
BENCHMARK(BM_BarePowers)->Unit(benchmark::kMicrosecond);

// The correctly rounded powers that replace them, alone.
void BM_ExactPowers(benchmark::State& state) {
    const PowWork& w = GenerationPowers();
    std::vector<double> out(w.levelBase.size());
    for (auto _ : state) {
        engine::exact::PowEach(w.levelBase, w.level, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["pow_calls"] = static_cast<double>(out.size());
}
BENCHMARK(BM_ExactPowers)->Unit(benchmark::kMicrosecond);

// The same on CPUs without fused multiply-add: Dekker's products.
void BM_ExactPowersPortable(benchmark::State& state) {
    const PowWork& w = GenerationPowers();
    std::vector<double> out(w.levelBase.size());
    for (auto _ : state) {
        engine::exact::detail::PowEachWith(engine::exact::detail::Kernel::Portable, w.levelBase,
                                           w.level, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["pow_calls"] = static_cast<double>(out.size());
}
BENCHMARK(BM_ExactPowersPortable)->Unit(benchmark::kMicrosecond);

// Both in the same loop so the ratio compares like with like (same CPU state, same run).
void BM_GenerateVsPowRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const PowWork& w = GenerationPowers();
    Clock::duration generate{};
    Clock::duration powers{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            Configs c(false);
            benchmark::DoNotOptimize(c.FloorLevels.data());
            benchmark::ClobberMemory();
        }
        const auto t1 = Clock::now();
        double sum = BarePowers(w);
        benchmark::DoNotOptimize(sum);
        const auto t2 = Clock::now();
        generate += t1 - t0;
        powers += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double genUs = std::chrono::duration<double, std::micro>(generate).count() / n;
    const double powUs = std::chrono::duration<double, std::micro>(powers).count() / n;
    state.counters["generate_us"] = genUs;
    state.counters["pow_us"] = powUs;
    state.counters["ratio"] = genUs / powUs;  // target: at most 1.5
}
BENCHMARK(BM_GenerateVsPowRatio)->Unit(benchmark::kMicrosecond);

template <class T>
std::size_t VectorBytes(const std::vector<T>& v) {
    return sizeof(v) + v.capacity() * sizeof(T);
}

std::size_t MultiplierBytes(const std::vector<game::Multiplier>& rows) {
    std::size_t bytes = VectorBytes(rows);
    for (const auto& r : rows)
        bytes += (r.Capacity.capacity() + r.Price.capacity()) * sizeof(double);
    return bytes;
}

// Bytes held by the generated tables (rows plus container overhead), and the cost of a
// lookup, which every building makes on set-up and upgrade.
void BM_TablesMemoryAndLookup(benchmark::State& state) {
    const Configs c(false);
    std::size_t bytes = sizeof(c.FloorLevels) + c.FloorLevels.capacity() * sizeof(c.FloorLevels[0]);
    // The floor tables are views into one block of exactly their rows (plus its vector).
    bytes += sizeof(std::vector<game::ConfigLevel>);
    for (const auto& floor : c.FloorLevels) bytes += floor.size() * sizeof(game::ConfigLevel);
    bytes += VectorBytes(c.StorageLevels) + VectorBytes(c.BankLevels);
    const std::size_t levelBytes = bytes;
    bytes += MultiplierBytes(c.Multipliers) + MultiplierBytes(c.MultipliersBank) +
             MultiplierBytes(c.MultipliersStorage) + VectorBytes(c.MultipliersPassiveFloor) +
             VectorBytes(c.MultipliersPassiveStorage) + VectorBytes(c.MultipliersPassiveBank) +
             VectorBytes(c.UnlockPrice) + VectorBytes(c.BaseCostPrice) +
             VectorBytes(c.BaseCostCapacity);

    int lvl = 1;
    for (auto _ : state) {
        const game::ConfigLevel& r = c.GetFloor(lvl % 30 + 1, lvl % 800 + 1);
        benchmark::DoNotOptimize(&r);
        ++lvl;
    }
    state.counters["level_table_bytes"] = static_cast<double>(levelBytes);
    state.counters["all_table_bytes"] = static_cast<double>(bytes);
    state.counters["all_table_MB"] = static_cast<double>(bytes) / 1e6;  // target: at most 2.5
}
BENCHMARK(BM_TablesMemoryAndLookup);

}  // namespace
