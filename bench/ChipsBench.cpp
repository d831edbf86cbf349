// A frame of the full city with every boost chip running on the bank against the same city
// without chips, in one run: CPU time per simulated frame, each frame timer pass included.
// The frames alternate, so both sides see the same city at the same moments.
#include <benchmark/benchmark.h>

#include <ctime>
#include <sstream>

#include "FullCity.h"
#include "app/SimRunner.h"
#include "game/buildings/BankBuilding.h"
#include "game/city/CityController.h"
#include "game/config/Configs.h"

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void StartEveryChip(game::BankBuilding& bank) {
    for (const game::ConfigChips& chip : game::Configs::ConfigChips) bank.AddBoost(chip, 0.0f);
}

void BM_FullCityFrameWithEveryChip(benchmark::State& state) {
    std::ostringstream out, err;
    app::SimRunner sim(out, err);
    sim.EnsureStarted();
    bench::GrowFullCity([&](int frames) { sim.RunFrames(frames); });
    game::BankBuilding& bank = *game::CityController::instance->Bank;

    double plain = 0, chips = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bank.ClearAllBoost();
        state.ResumeTiming();
        double t0 = ThreadSeconds();
        sim.RunFrames(1);
        plain += ThreadSeconds() - t0;

        state.PauseTiming();
        StartEveryChip(bank);
        state.ResumeTiming();
        t0 = ThreadSeconds();
        sim.RunFrames(1);
        chips += ThreadSeconds() - t0;
    }
    benchmark::DoNotOptimize(bank.buster);
    const double n = static_cast<double>(state.iterations());
    state.counters["chips_running"] = static_cast<double>(bank.Boost.size());
    state.counters["buster"] = bank.buster;
    state.counters["plain_us"] = plain / n * 1e6;
    state.counters["chips_us"] = chips / n * 1e6;
    state.counters["ratio"] = plain > 0 ? chips / plain : 0;
}
BENCHMARK(BM_FullCityFrameWithEveryChip)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
