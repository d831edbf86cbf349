// Cost of one floating label's life outside its fade (spawn, Init, give back) through the
// label pool, against making and destroying a fresh copy of the template for it.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "engine/Engine.h"
#include "game/core/ApplicationManager.h"
#include "game/core/GameContext.h"
#include "game/scenes/LabelPoolTemplates.h"
#include "game/ui/GuiLbl.h"
#include "game/ui/GuiPool.h"

namespace {

// Sets up the small scene that both benchmarks share, creating the game context, then the label
// pool, then the application manager through which labels are spawned. Both give a label the same
// text and colour and then release it; one takes it from the pool, the other instantiates the
// template every time. Comparing their time and allocations per label shows what pooling saves.
struct LabelScene {
    engine::VirtualClock clock;
    // Must stay declared after the clock, since members are initialised in declaration order and
    // the engine is built from it.
    engine::Engine eng{clock};
    game::ApplicationManager* app = nullptr;
    LabelScene() {
        eng.scene()
            .CreateGameObject("GameContext")
            ->AddComponent<game::GameContext>(eng, std::make_shared<engine::ApplicationSettings>());
        game::CreateLabelPool(eng.scene());
        app = eng.scene()
                  .CreateGameObject("ApplicationManager")
                  ->AddComponent<game::ApplicationManager>();
    }
};

void BM_PooledAmountLabel(benchmark::State& state) {
    LabelScene s;
    // Read after the scene is built, so setup allocations are left out.
    std::size_t before = bench::allocations.load();
    for (auto _ : state) {
        auto* lbl = s.app->GuiPoolManager->Spawn<game::GuiLbl>({0, 50, 0}, {})
                        ->GetComponent<game::GuiLbl>();
        lbl->Init(lbl->AddManyColor, "+12.5K", 3.0f);
        // Giving the label back in every iteration lets the next spawn reuse it.
        lbl->ForceUnSpawn();
    }
    // The total is divided by the iterations, so 3000 allocations over 1000 labels would be
    // reported as 3.
    state.counters["allocs/label"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load() - before),
                           benchmark::Counter::kAvgIterations);
    state.counters["copies"] = game::GuiPool::guiPool->caches[0].cacheSize;
}
BENCHMARK(BM_PooledAmountLabel);

void BM_FreshAmountLabel(benchmark::State& state) {
    LabelScene s;
    std::size_t before = bench::allocations.load();
    for (auto _ : state) {
        auto* lbl = s.eng.scene().Instantiate("GuiLbl", {0, 50, 0})->GetComponent<game::GuiLbl>();
        // This label does not come through the pool's Spawn, so the hook is called by hand before
        // Init.
        lbl->OnSpawn();
        lbl->Init(lbl->AddManyColor, "+12.5K", 3.0f);
        lbl->ForceUnSpawn();  // not the pool's: destroyed
        s.eng.scene().FlushDestroyed();
    }
    state.counters["allocs/label"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load() - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FreshAmountLabel);

}  // namespace
