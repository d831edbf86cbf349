// Rendering the game's audio at start: the music loop (should stay well under 100 ms) and
// the seven cues.
#include <benchmark/benchmark.h>

#include "engine/audio/Synth.h"

namespace {

void BM_SynthMusic(benchmark::State& state) {
    for (auto _ : state) {
        auto music = engine::Synth::MakeMusic();
        benchmark::DoNotOptimize(music);
    }
    state.SetLabel("8 bars, 22.05 kHz mono");
}
BENCHMARK(BM_SynthMusic)->Unit(benchmark::kMillisecond);

void BM_SynthAllCues(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < engine::kSynthCueCount; ++i) {
            auto clip = engine::Synth::MakeCue(static_cast<engine::SynthCue>(i));
            benchmark::DoNotOptimize(clip);
        }
    }
}
BENCHMARK(BM_SynthAllCues)->Unit(benchmark::kMillisecond);

}  // namespace
