// A frame of a full city (30 floors with 6 workers and their clients, pedestrians, the truck,
// 5 armoured cars, everything running) against the floor set by a bare loop that moves the
// same number of points one step; and one game hour of that city through the sim.
#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <vector>

#include "FullCity.h"
#include "app/SimRunner.h"
#include "engine/Engine.h"
#include "engine/math/Vec3.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/CarController.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/buildings/UnitController.h"
#include "game/city/CityController.h"
#include "game/config/Configs.h"

namespace {

using Clock = std::chrono::steady_clock;

void GrowFullCity(app::SimRunner& sim) {
    sim.EnsureStarted();
    bench::GrowFullCity([&](int frames) { sim.RunFrames(frames); });
}

std::size_t Movers(const game::CityController& city) {
    std::size_t n = city.Pedestrians.size() + 1 + city.Bank->cars.size();
    for (auto* f : city.Floors) n += f->workers.size() + static_cast<std::size_t>(f->countClient);
    return n;
}

struct Point {
    engine::Vec3 pos, a, b;
    bool toB = true;
};

// The same number of points, each moved one step toward its target per frame.
double BareLoopSeconds(std::vector<Point>& points) {
    const auto t0 = Clock::now();
    for (auto& p : points) {
        const engine::Vec3 target = p.toB ? p.b : p.a;
        p.pos = engine::Vec3::MoveTowards(p.pos, target, 400.0f / 30);
        if (p.pos == target) p.toB = !p.toB;
    }
    benchmark::DoNotOptimize(points.data());
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void BM_FullCityFrame(benchmark::State& state) {
    std::ostringstream out, err;
    app::SimRunner sim(out, err);
    GrowFullCity(sim);
    const std::size_t movers = Movers(*game::CityController::instance);
    std::vector<Point> points(movers);
    for (std::size_t i = 0; i < movers; ++i)
        points[i] = {{0, static_cast<float>(i), 0},
                     {0, static_cast<float>(i), 0},
                     {600, static_cast<float>(i) + 300, 0}};

    double city = 0, bare = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        sim.RunFrames(1);
        const double frame = std::chrono::duration<double>(Clock::now() - t0).count();
        city += frame;
        bare += BareLoopSeconds(points);
        state.SetIterationTime(frame);
    }
    state.counters["movers"] = static_cast<double>(movers);
    state.counters["city_us"] = city / static_cast<double>(state.iterations()) * 1e6;
    state.counters["bare_us"] = bare / static_cast<double>(state.iterations()) * 1e6;
    state.counters["ratio"] = bare > 0 ? city / bare : 0;
}
BENCHMARK(BM_FullCityFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One game hour of the city `prepare` builds from the started game, timed without the build.
void GameHour(benchmark::State& state, void (*prepare)(app::SimRunner&)) {
    for (auto _ : state) {
        state.PauseTiming();
        std::ostringstream out, err;
        app::SimRunner sim(out, err);
        prepare(sim);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        sim.RunFrames(30 * 3600);
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        state.counters["wall_s"] = wall;
        state.counters["speedup"] = 3600.0 / wall;
    }
}

void BM_SimGameHourOfFullCity(benchmark::State& state) { GameHour(state, GrowFullCity); }
BENCHMARK(BM_SimGameHourOfFullCity)->Iterations(1)->Unit(benchmark::kMillisecond);

// A fresh city (floor 1, nobody tapping) for a game hour: what an idle city costs.
void BM_SimGameHourOfFreshCity(benchmark::State& state) {
    GameHour(state, [](app::SimRunner& sim) { sim.EnsureStarted(); });
}
BENCHMARK(BM_SimGameHourOfFreshCity)->Iterations(3)->Unit(benchmark::kMillisecond);

// From nothing to the started game of `burgercity sim` (the scene built, no frame run): the
// start every scripted run pays. The first run in the process also pays what is made once
// per process (the balance tables, the clips); both are reported.
void BM_SimStart(benchmark::State& state) {
    double first = -1;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            std::ostringstream out, err;
            app::SimRunner sim(out, err);
            sim.EnsureStarted();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            if (first < 0) first = ms;
            state.SetIterationTime(ms / 1000.0);
        }
    }
    state.counters["first_run_ms"] = first;
}
BENCHMARK(BM_SimStart)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
