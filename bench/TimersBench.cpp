// One pass of the timer service over 200 timers none of which is due, against a bare loop
// over 200 floats doing the same subtraction and comparison. The "ratio" counter is the
// pass cost over the bare cost, both measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "AllocCounter.h"
#include "engine/time/Clock.h"
#include "game/core/CooldownManager.h"

namespace {

constexpr int kTimers = 200;
constexpr int kBatch = 1000;

using SteadyClock = std::chrono::steady_clock;

void BM_TimersPassVsBareLoop(benchmark::State& state) {
    engine::VirtualClock clock;
    game::CooldownManager mgr(clock, [] { return 0.02f; });
    for (int i = 0; i < kTimers; ++i) mgr.AddCooldown(100.0f, nullptr, nullptr, 0.0f, 1.0f);
    std::vector<float> last(kTimers, 0.0f);
    float interval = 1.0f;
    float now = 0.5f;  // registered at 0, ticking every second: none is due

    double passNs = 0, bareNs = 0;
    std::size_t allocs = 0;
    for (auto _ : state) {
        auto t0 = SteadyClock::now();
        const auto a0 = bench::allocations.load();
        for (int k = 0; k < kBatch; ++k) {
            benchmark::DoNotOptimize(now);
            mgr.UpdateOfTime(now);
        }
        allocs += bench::allocations.load() - a0;
        auto t1 = SteadyClock::now();
        for (int k = 0; k < kBatch; ++k) {
            benchmark::DoNotOptimize(now);
            benchmark::DoNotOptimize(interval);
            int due = 0;
            for (int i = 0; i < kTimers; ++i) {
                if (now - last[static_cast<std::size_t>(i)] < interval) continue;
                ++due;
            }
            benchmark::DoNotOptimize(due);
        }
        auto t2 = SteadyClock::now();
        passNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double passes = static_cast<double>(state.iterations()) * kBatch;
    state.counters["pass_ns"] = passNs / passes;
    state.counters["bare_ns"] = bareNs / passes;
    state.counters["ratio"] = passNs / bareNs;
    state.counters["allocs_per_pass"] = static_cast<double>(allocs) / passes;
    if (mgr.GetCount() != kTimers) state.SkipWithError("a timer ended");
}
BENCHMARK(BM_TimersPassVsBareLoop);

}  // namespace
