// The upgrade window's costs. The wallet's coin event refreshes, in a full city (30 floors),
// every building's level-up markers and the open upgrade window: per coin event, with a
// balance that buys a few levels (a game in progress) and one that buys every level (1e300,
// the markers then count up to 800 levels per building). Then the window's Bind alone on the
// max step at level 1 with 1e300 coins, which sums the prices of up to 798 levels twice (the
// count, then the price).
#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>

#include "FullCity.h"
#include "app/SimRunner.h"
#include "engine/util/Event.h"
#include "game/buildings/Floor.h"
#include "game/city/CityController.h"
#include "game/economy/OpenUpgrateBtn.h"
#include "game/economy/PlayerComtext.h"
#include "game/economy/UpgradeFloorControl.h"
#include "game/ui/MainMenuController.h"

namespace {

game::UpgradeFloorControl& OpenWindowOn(app::SimRunner& sim, game::Floor& floor) {
    floor.gameObject().GetComponentInChildren<game::OpenUpgrateBtn>(true)->OnClick();
    sim.RunFrames(1);
    return *dynamic_cast<game::UpgradeFloorControl*>(
        game::MainMenuController::Instance->GetInformer(game::MainMenuState::UpgradeFloor));
}

void BM_CoinEventRefresh(benchmark::State& state) {
    std::ostringstream out, err;
    app::SimRunner sim(out, err);
    sim.EnsureStarted();
    bench::GrowFullCity([&](int frames) { sim.RunFrames(frames); });
    auto& city = *game::CityController::instance;
    auto& wallet = *game::PlayerComtext::instance;
    OpenWindowOn(sim, *city.Floors.front()).SetSpeed(state.range(1));
    // A balance of a few levels of the first floors, or of everything.
    wallet.SetCoins(state.range(0) == 0 ? 1e5 : 1e300);
    for (auto _ : state) engine::TryCall(wallet.OnChangeCoin);
    state.counters["listeners"] = static_cast<double>(wallet.OnChangeCoin.Count());
}
BENCHMARK(BM_CoinEventRefresh)
    ->Args({0, -1})
    ->Args({1, -1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_BindMaxStepAtLevelOne(benchmark::State& state) {
    std::ostringstream out, err;
    app::SimRunner sim(out, err);
    sim.EnsureStarted();
    sim.RunFrames(30);
    auto& window = OpenWindowOn(sim, *game::CityController::instance->Floors.front());
    window.SetSpeed(-1);
    game::PlayerComtext::instance->SetCoins(1e300);
    for (auto _ : state) window.Bind();
    state.counters["levels"] = window.PendingUpgrade(1e300).first;
}
BENCHMARK(BM_BindMaxStepAtLevelOne)->Unit(benchmark::kMicrosecond);

}  // namespace
