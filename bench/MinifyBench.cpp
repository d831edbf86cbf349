// Minify over values spread log-uniformly from 0.001 to 1e250, against std::to_chars
// (shortest) of the same values, in the same run. "ratio" is Minify's cost over
// to_chars'; "allocs_per_call" counts heap allocations per Minify call.
#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "game/economy/NumberFormatter.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

std::vector<double> LogUniformValues(std::size_t n) {
    std::mt19937_64 rng(12345);
    std::uniform_real_distribution<double> exponent(-3.0, 250.0);
    std::vector<double> v(n);
    for (auto& x : v) x = std::pow(10.0, exponent(rng));
    return v;
}

void BM_MinifyVsToChars(benchmark::State& state) {
    const auto values = LogUniformValues(4096);
    game::NumberFormatter::Minify(1.0);  // builds the suffix table outside the timing
    double minifyNs = 0, toCharsNs = 0;
    std::size_t allocs = 0, calls = 0;
    for (auto _ : state) {
        const auto a0 = bench::allocations.load();
        auto t0 = SteadyClock::now();
        for (double v : values) {
            std::string s = game::NumberFormatter::Minify(v);
            benchmark::DoNotOptimize(s.data());
        }
        auto t1 = SteadyClock::now();
        allocs += bench::allocations.load() - a0;
        for (double v : values) {
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, v);
            benchmark::DoNotOptimize(buf);
            benchmark::DoNotOptimize(r.ptr);
        }
        auto t2 = SteadyClock::now();
        minifyNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        toCharsNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        calls += values.size();
    }
    const double n = static_cast<double>(calls);
    state.counters["minify_ns"] = minifyNs / n;
    state.counters["to_chars_ns"] = toCharsNs / n;
    state.counters["ratio"] = minifyNs / toCharsNs;
    state.counters["allocs_per_call"] = static_cast<double>(allocs) / n;
}
BENCHMARK(BM_MinifyVsToChars);

// The wallet's plain dollar text on the same values, for reference.
void BM_ToPlainText(benchmark::State& state) {
    const auto values = LogUniformValues(4096);
    for (auto _ : state)
        for (double v : values) {
            std::string s = game::NumberFormatter::ToPlainText(v);
            benchmark::DoNotOptimize(s.data());
        }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_ToPlainText);

}  // namespace
