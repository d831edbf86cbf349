// What managers cost. A full city (30 floors, as the city benchmarks grow it) without managers
// and the same city with a manager playing on every building (the 600-second managers, so that
// every buff lasts the whole measure), frame by frame through the sim, timer pass included,
// measured one after the other in the same run. Then the roster window with 100 hired managers:
// opening it (its rows are built and bound on the first open of each page, only bound again
// later) and dragging its list (allocations per frame while the list moves, against the same
// frames with the list at rest).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <vector>

#include "AllocCounter.h"
#include "FullCity.h"
#include "app/SimRunner.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/BindItems.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetRaycaster.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/city/CityController.h"
#include "game/core/GameContext.h"
#include "game/core/ICooldownManager.h"
#include "game/core/RootContext.h"
#include "game/economy/PlayerComtext.h"
#include "game/managers/Manager.h"
#include "game/managers/ManagerControl.h"
#include "game/managers/ManagerWindowContext.h"
#include "game/ui/MainMenuController.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 3000;  // 100 s of game: within every manager's 600 s play

std::vector<game::Manager*> Figures() {
    auto& city = *game::CityController::instance;
    std::vector<game::Manager*> out{city.Bank->manager, city.Storage->manager};
    for (auto* f : city.Floors) out.push_back(f->manager);
    return out;
}

// Seconds per frame over n frames.
double FrameSeconds(app::SimRunner& sim, int n) {
    const auto t0 = Clock::now();
    sim.RunFrames(n);
    return std::chrono::duration<double>(Clock::now() - t0).count() / n;
}

void BM_FullCityFrameWithManagersPlaying(benchmark::State& state) {
    for (auto _ : state) {
        double plain = 0, managed = 0;
        int timers = 0;
        {
            std::ostringstream out, err;
            app::SimRunner sim(out, err);
            sim.EnsureStarted();
            bench::GrowFullCity([&](int frames) { sim.RunFrames(frames); });
            plain = FrameSeconds(sim, kFrames);
        }
        {
            std::ostringstream out, err;
            app::SimRunner sim(out, err);
            sim.EnsureStarted();
            bench::GrowFullCity([&](int frames) { sim.RunFrames(frames); });
            // The three kinds of the longest play, in turn: Hooligan, Punker, Secretary.
            const int ids[] = {4, 7, 10};
            int i = 0;
            for (game::Manager* m : Figures()) {
                m->Init(game::Manager::GetConfigById(ids[i++ % 3]));
                m->Play();
            }
            sim.RunFrames(30);  // the buff texts have floated up
            managed = FrameSeconds(sim, kFrames);
            for (game::Manager* m : Figures())
                if (!m->cooldownPlay) state.SkipWithError("a manager stopped playing");
            timers = game::CityController::instance->gameObject()
                         .scene()
                         .Find("GameContext")
                         ->GetComponent<game::GameContext>()
                         ->container()
                         .Get<game::ICooldownManager>()
                         ->GetCount();
        }
        state.SetIterationTime(managed);
        state.counters["city_us"] = plain * 1e6;
        state.counters["managers_us"] = managed * 1e6;
        state.counters["ratio"] = plain > 0 ? managed / plain : 0;
        state.counters["timers"] = timers;
    }
}
BENCHMARK(BM_FullCityFrameWithManagersPlaying)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMicrosecond);

// A started city with a manager on the bank and `waiting` more hired onto the roster's pages.
void HireRoster(app::SimRunner& sim, int waiting) {
    sim.EnsureStarted();
    sim.RunFrames(30);
    game::PlayerComtext::instance->SetCoins(1e300);
    // Hired through the view-model alone: the window has never shown a card.
    auto& roster = *game::RootContext::Instance->ManagerWindow.Get();
    roster.Init(game::CityController::instance->Bank->manager);
    for (int i = 0; i <= waiting; ++i) roster.BuyManager();
    sim.RunFrames(1);
}

double Microseconds(Clock::time_point t0) {
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

void BM_OpenRosterWith100Managers(benchmark::State& state) {
    double first = 0, pages = 0, again = 0;
    std::size_t rows = 0, built = 0;
    for (auto _ : state) {  // manual time: only the opening counts
        std::ostringstream out, err;
        app::SimRunner sim(out, err);
        HireRoster(sim, 100);
        auto& bank = *game::CityController::instance->Bank->manager;

        // The tap on the figure: the window, its first page's rows built and bound.
        auto t0 = Clock::now();
        bank.OnClick();
        const double open = Microseconds(t0);
        state.SetIterationTime(open / 1e6);
        first += open;
        // The other two pages shown for the first time: their rows built and bound too.
        game::ManagerControl& control = *game::ManagerControl::Instance();
        t0 = Clock::now();
        control.OnChangePage(game::ManagerType::SpeedLoad);
        control.OnChangePage(game::ManagerType::Price);
        pages += Microseconds(t0);
        // Closed and opened again on the largest page: every row bound again, none built.
        game::MainMenuController::Instance->BackToRoot();
        t0 = Clock::now();
        bank.OnClick();
        again += Microseconds(t0);
        rows = game::RootContext::Instance->ManagerWindow.Get()->ItemsAll.Count();
        built = 0;
        for (engine::Grid* grid : control.tables)
            built += grid->gameObject().GetComponent<engine::BindItems>()->rows().size();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["first_open_us"] = first / n;
    state.counters["two_more_pages_us"] = pages / n;
    state.counters["reopen_us"] = again / n;
    state.counters["waiting"] = static_cast<double>(rows);
    state.counters["rows_built"] = static_cast<double>(built);
}
BENCHMARK(BM_OpenRosterWith100Managers)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

void BM_DragRosterListWith100Managers(benchmark::State& state) {
    std::ostringstream out, err;
    app::SimRunner sim(out, err);
    HireRoster(sim, 100);
    game::CityController::instance->Bank->manager->OnClick();
    game::ManagerControl& control = *game::ManagerControl::Instance();
    control.OnChangePage(game::ManagerType::Price);  // the longest page
    sim.RunFrames(30);
    engine::Engine& e = sim.engine();
    const engine::ScreenInfo screen = engine::Camera::FindMain(e.scene())->screen();
    const engine::CanvasRect view = engine::WidgetRaycaster::RectOf(*control.scrollView, screen);
    const float k = engine::WidgetRaycaster::PixelsPerUnit(screen);
    const engine::Vec3 centre{(view.x + view.width * 0.5f) * k, (view.y + view.height * 0.5f) * k,
                              0};
    control.scrollView->inertia = false;

    // One finger held on the list: first still, then pulling it up 4 units a frame and back
    // down again; let go far from where it went down (a drag, no tap). The same frames count the
    // city's own allocations (clients come and go) either way.
    double scrolled = 0;
    auto count = [&](bool moving, int frames) {
        const std::size_t a0 = bench::allocations.load();
        for (int i = 0; i < frames; ++i) {
            const float dy =
                moving ? 4.0f * static_cast<float>(i % 100 < 50 ? i % 50 : 50 - i % 50) : 0.0f;
            const float before = control.scrollView->scroll().y;
            e.input().TouchMove(1, {centre.x, centre.y + dy * k, 0});
            sim.RunFrames(1);
            scrolled += std::abs(control.scrollView->scroll().y - before);
        }
        return static_cast<double>(bench::allocations.load() - a0) / frames;
    };
    double still = 0, moving = 0;
    for (auto _ : state) {
        e.input().TouchDown(1, centre);
        sim.RunFrames(1);
        still = count(false, 300);
        scrolled = 0;
        const auto t0 = Clock::now();
        moving = count(true, 300);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count() / 300);
        e.input().TouchUp(1, {centre.x, centre.y + 100 * k, 0});
        sim.RunFrames(1);
    }
    state.counters["allocs_per_frame_still"] = still;
    state.counters["allocs_per_frame_moving"] = moving;
    state.counters["extra_allocs_per_frame"] = moving - still;
    state.counters["scrolled_units_per_frame"] = scrolled / 300;
    state.counters["list_scroll_max"] = control.scrollView->MaxScroll().y;
}
BENCHMARK(BM_DragRosterListWith100Managers)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
