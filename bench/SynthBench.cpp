// Rendering the game's audio: the music loop (should stay well under 100 ms) and the seven
// cues. The clips render on first use of their samples, which the loops force.
#include <benchmark/benchmark.h>

#include "game/sound/Synth.h"

namespace {

void BM_SynthMusic(benchmark::State& state) {
    for (auto _ : state) {
        auto music = game::Synth::MakeMusic();
        benchmark::DoNotOptimize(music->floatSamples().data());
    }
    state.SetLabel("8 bars, 22.05 kHz mono");
}
BENCHMARK(BM_SynthMusic)->Unit(benchmark::kMillisecond);

void BM_SynthAllCues(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < game::kSoundTypeCount; ++i) {
            auto clip = game::Synth::MakeCue(static_cast<game::SoundType>(i));
            benchmark::DoNotOptimize(clip->floatSamples().data());
        }
    }
}
BENCHMARK(BM_SynthAllCues)->Unit(benchmark::kMillisecond);

}  // namespace
