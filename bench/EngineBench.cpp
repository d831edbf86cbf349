// Frame cost of the engine loop: many objects, most of them inactive (as pooled labels are).
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

// Measures the engine loop with a component that nudges its own position in both update hooks, so
// a ticking object does a little real work. One benchmark runs frames over mostly inactive
// objects, one over many waiting routines, and one creates and destroys a small template without
// running frames.
class Mover : public engine::Component {
  protected:
    void Update() override {
        auto& p = transform().localPosition;
        p.SetX(p.value().x + 0.01f);
    }
    void FixedUpdate() override {
        auto& p = transform().localPosition;
        p.SetY(p.value().y + 0.01f);
    }
};

void BM_FrameWithInactiveObjects(benchmark::State& state) {
    engine::VirtualClock clock;
    engine::Engine eng(clock);
    const auto total = static_cast<int>(state.range(0));
    for (int i = 0; i < total; ++i) {
        auto* o = eng.scene().CreateGameObject("o");
        o->AddComponent<Mover>();
        // With 1000 objects 100 stay active, and with 10000 it is 1000.
        if (i % 10 != 0) o->SetActive(false);  // one in ten ticks
    }
    for (auto _ : state) eng.RunFrame(1.0 / 30);
    state.counters["objects"] = total;
}
BENCHMARK(BM_FrameWithInactiveObjects)->Arg(1000)->Arg(10000);

// The loop never ends, so the number of routines stays constant. At 30 frames a second each wakes
// about every 15 frames and otherwise just waits.
engine::Routine Waiter() {
    for (;;) co_await engine::WaitSeconds(0.5f);
}

void BM_FrameWithRoutines(benchmark::State& state) {
    engine::VirtualClock clock;
    engine::Engine eng(clock);
    auto* host = eng.scene().CreateGameObject("host")->AddComponent<Mover>();
    for (int i = 0; i < state.range(0); ++i) host->StartRoutine(Waiter());
    for (auto _ : state) eng.RunFrame(1.0 / 30);
}
BENCHMARK(BM_FrameWithRoutines)->Arg(1000);

void BM_InstantiateAndDestroy(benchmark::State& state) {
    engine::VirtualClock clock;
    engine::Engine eng(clock);
    // Registered once, outside the timing. Each copy is a root with one child, so an iteration
    // creates two objects and two components.
    eng.scene().RegisterTemplate("client", [](engine::GameObject& root) {
        root.AddComponent<Mover>();
        root.scene().CreateGameObject("model", &root)->AddComponent<Mover>();
    });
    for (auto _ : state) {
        auto* c = eng.scene().Instantiate("client", {1, 2, 0});
        eng.scene().Destroy(c);
        // No frame runs in this loop, so the flush is called by hand to keep each copy's removal
        // within its own iteration.
        eng.scene().FlushDestroyed();
    }
}
BENCHMARK(BM_InstantiateAndDestroy);

}  // namespace
