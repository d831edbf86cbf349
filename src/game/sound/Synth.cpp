#include "game/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/SynthKit.h"
#include "engine/log/Log.h"

namespace game {

namespace {

using engine::AudioClip;
using engine::Log;
using namespace engine::synth;

// A mix buffer. A looping track wraps what runs past its end onto its start.
struct Track {
    int rate;
    std::vector<float> s;
    bool wrap = false;

    Track(int sampleRate, double seconds, bool wraps)
        : rate(sampleRate),
          s(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0f),
          wrap(wraps) {}

    std::size_t Index(double seconds) const {
        return static_cast<std::size_t>(std::lround(seconds * rate));
    }
    // Adds v at index i, which may run past the end by less than one length.
    void Add(std::size_t i, float v) {
        const std::size_t n = s.size();
        if (i >= n) {
            if (!wrap) return;
            i -= n;
            if (i >= n) return;
        }
        s[i] += v;
    }
};

// Each cue's length; its clip's sample count is known from it before anything is rendered.
constexpr double CueSeconds(SoundType cue) {
    switch (cue) {
        case SoundType::PlayManager:
            return 1.05;
        case SoundType::Click:
            return 0.05;
        case SoundType::BoomEffect:
            return 0.75;
        case SoundType::Fail:
            return 0.78;
        case SoundType::Upgrade:
            return 0.9;
        case SoundType::buyManager:
            return 0.7;
        case SoundType::coin:
            return 0.45;
    }
    return 0.0;
}

std::size_t SampleCount(int rate, double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

struct Partial {
    double ratio;     // of the fundamental
    float amplitude;  // relative
    float decay;      // scales the tone's decay time (upper partials die sooner)
};

// A struck tone (bell, mallet, pluck): a short linear attack, then every partial decays
// exponentially; the last 20 ms fade to zero so the cut is silent.
void AddStruck(Track& t, double start, double hz, float length, float attack, float tau,
               std::initializer_list<Partial> partials, float gain) {
    const std::size_t first = t.Index(start);
    const std::size_t n = static_cast<std::size_t>(length * t.rate);
    const std::size_t attackN = std::max<std::size_t>(1, static_cast<std::size_t>(attack * t.rate));
    const std::size_t fadeN = std::min(n, static_cast<std::size_t>(0.02f * t.rate));
    struct Partial1 {
        SineOsc osc;
        float amp;
        float env;
        float mul;
    };
    std::vector<Partial1> osc;
    osc.reserve(partials.size());
    for (const Partial& p : partials) {
        if (hz * p.ratio >= 0.45 * t.rate) continue;  // above what the rate can carry
        const float decayN = tau * p.decay * static_cast<float>(t.rate);
        osc.push_back(
            {SineOsc(hz * p.ratio, t.rate), p.amplitude * gain, 1.0f, std::exp(-1.0f / decayN)});
    }
    for (std::size_t i = 0; i < n; ++i) {
        float v = 0.0f;
        for (Partial1& o : osc) {
            v += o.amp * o.env * o.osc.Next();
            o.env *= o.mul;
        }
        if (i < attackN) v *= static_cast<float>(i) / static_cast<float>(attackN);
        if (i + fadeN >= n) v *= static_cast<float>(n - i) / static_cast<float>(fadeN + 1);
        t.Add(first + i, v);
    }
}

enum class Wave { Sine, Warm, Triangle, Square };

// A held tone under an ADSR envelope, optionally gliding to `endHz` over its length and
// rounded off by a low-pass (cutoff 0: none).
void AddHeld(Track& t, double start, double hz, double endHz, float gate, Adsr env, Wave wave,
             int harmonics, double lowPassHz, float gain) {
    const std::size_t first = t.Index(start);
    const float length = env.Length(gate);
    const std::size_t n = static_cast<std::size_t>(length * t.rate);
    const double glide = std::pow(endHz / hz, 1.0 / static_cast<double>(n));
    OnePole lp(lowPassHz > 0.0 ? lowPassHz : 1.0, t.rate);
    SineOsc fundamental(hz, t.rate), second(2.0 * hz, t.rate);  // for steady sines
    const bool steady = endHz == hz;
    double phase = 0.0;
    double f = hz;
    const float dt = 1.0f / static_cast<float>(t.rate);
    for (std::size_t i = 0; i < n; ++i) {
        float v = 0.0f;
        switch (wave) {
            case Wave::Sine:
                v = steady ? fundamental.Next() : Sine(phase);
                break;
            case Wave::Warm:
                v = steady ? fundamental.Next() + 0.15f * second.Next()
                           : Sine(phase) + 0.15f * Sine(2.0 * phase);
                break;
            case Wave::Triangle:
                v = Triangle(phase);
                break;
            case Wave::Square:
                v = SoftSquare(phase, f, t.rate, harmonics);
                break;
        }
        if (lowPassHz > 0.0) v = lp.Process(v);
        t.Add(first + i, gain * env.Level(static_cast<float>(i) * dt, gate) * v);
        phase += f / t.rate;
        if (phase >= 1.0) phase -= 1.0;
        f *= glide;
    }
}

// A short burst of noise: linear attack, exponential decay; low-passed at `lowHz` and, when
// `highPass` is set, with that low part removed (a bright hiss instead of a thud).
void AddNoiseHit(Track& t, double start, float length, float attack, float tau, double lowHz,
                 bool highPass, float gain, std::uint32_t seed) {
    Noise noise(seed);
    OnePole lp(lowHz, t.rate);
    const std::size_t first = t.Index(start);
    const std::size_t n = static_cast<std::size_t>(length * t.rate);
    const std::size_t attackN = std::max<std::size_t>(1, static_cast<std::size_t>(attack * t.rate));
    const std::size_t fadeN = std::min(n, static_cast<std::size_t>(0.01f * t.rate));
    const float mul = std::exp(-1.0f / (tau * static_cast<float>(t.rate)));
    float env = 1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const float x = noise.Next();
        const float low = lp.Process(x);
        float v = (highPass ? x - low : low) * env * gain;
        env *= mul;
        if (i < attackN) v *= static_cast<float>(i) / static_cast<float>(attackN);
        if (i + fadeN >= n) v *= static_cast<float>(n - i) / static_cast<float>(fadeN + 1);
        t.Add(first + i, v);
    }
}

std::shared_ptr<const AudioClip> Finish(const char* name, Track& t) {
    FadeEdges(t.s, t.rate, 0.002f, 0.005f);
    NormalizePeak(t.s, Synth::kPeak);
    return std::make_shared<const AudioClip>(name, t.rate, std::move(t.s));
}

constexpr Partial kBell[] = {{1.0, 1.0f, 1.0f}, {2.0, 0.25f, 0.6f}, {3.0, 0.08f, 0.4f}};

std::shared_ptr<const AudioClip> Coin() {
    // Two partials a twelfth apart give the metallic brightness; the upper one dies first.
    Track t(Synth::kCueSampleRate, CueSeconds(SoundType::coin), false);
    AddStruck(t, 0.0, MidiToHz(88), 0.45f, 0.002f, 0.09f, {{1.0, 1.0f, 1.0f}, {3.0, 0.45f, 0.45f}},
              0.8f);
    return Finish("coin", t);
}

std::shared_ptr<const AudioClip> Click() {
    // A tiny falling blip over a breath of filtered noise: soft enough to hear a hundred times.
    Track t(Synth::kCueSampleRate, CueSeconds(SoundType::Click), false);
    AddHeld(t, 0.0, 1900.0, 1100.0, 0.012f, {0.0015f, 0.01f, 0.0f, 0.02f}, Wave::Sine, 1, 0.0,
            0.8f);
    AddNoiseHit(t, 0.0, 0.03f, 0.001f, 0.004f, 3000.0, false, 0.5f, 0x51u);
    return Finish("Click", t);
}

std::shared_ptr<const AudioClip> BoomEffect() {
    // A soft pop, then sparkles scattered over half a second, getting fainter.
    Track t(Synth::kCueSampleRate, CueSeconds(SoundType::BoomEffect), false);
    AddNoiseHit(t, 0.0, 0.2f, 0.003f, 0.04f, 900.0, false, 0.9f, 0xB00Au);
    AddHeld(t, 0.0, 220.0, 90.0, 0.05f, {0.003f, 0.05f, 0.3f, 0.1f}, Wave::Sine, 1, 0.0, 0.5f);
    Noise rnd(0x5EA4u);
    for (int k = 0; k < 16; ++k) {
        const double at = 0.02 + 0.45 * k / 16.0 + rnd.Range(0.0f, 0.02f);
        const double hz = rnd.Range(2400.0f, 5200.0f);
        const float fall = 1.0f - static_cast<float>(k) / 20.0f;
        AddStruck(t, at, hz, 0.2f, 0.002f, rnd.Range(0.03f, 0.06f),
                  {{1.0, 1.0f, 1.0f}, {2.0, 0.2f, 0.5f}}, 0.35f * fall);
    }
    AddNoiseHit(t, 0.0, 0.6f, 0.01f, 0.18f, 5000.0, true, 0.12f, 0x5B1Cu);
    return Finish("BoomEffect", t);
}

std::shared_ptr<const AudioClip> Fail() {
    // D4, A3, then F3 sagging a little: a gentle "oh no", never harsh.
    Track t(Synth::kCueSampleRate, CueSeconds(SoundType::Fail), false);
    const Adsr env{0.01f, 0.08f, 0.65f, 0.08f};
    AddHeld(t, 0.00, MidiToHz(62), MidiToHz(62), 0.14f, env, Wave::Square, 7, 1400.0, 0.6f);
    AddHeld(t, 0.18, MidiToHz(57), MidiToHz(57), 0.14f, env, Wave::Square, 7, 1400.0, 0.6f);
    AddHeld(t, 0.36, MidiToHz(53), MidiToHz(53) * 0.94, 0.3f, {0.01f, 0.1f, 0.6f, 0.1f},
            Wave::Square, 7, 1200.0, 0.6f);
    return Finish("Fail", t);
}

std::shared_ptr<const AudioClip> Upgrade() {
    // C5 E5 G5 C6 E6 in quick succession; the top note rings.
    Track t(Synth::kCueSampleRate, CueSeconds(SoundType::Upgrade), false);
    const int notes[] = {72, 76, 79, 84, 88};
    for (int k = 0; k < 5; ++k) {
        const bool last = k == 4;
        AddStruck(t, 0.065 * k, MidiToHz(notes[k]), last ? 0.9f - 0.26f : 0.3f, 0.003f,
                  last ? 0.2f : 0.08f, {kBell[0], kBell[1], kBell[2]}, 0.45f);
        AddHeld(t, 0.065 * k, MidiToHz(notes[k]), MidiToHz(notes[k]), 0.04f,
                {0.003f, 0.03f, 0.4f, 0.05f}, Wave::Triangle, 1, 0.0, 0.15f);
    }
    return Finish("Upgrade", t);
}

std::shared_ptr<const AudioClip> BuyManager() {
    // G5 then C6 over E5: a marimba-like "ta-da".
    Track t(Synth::kCueSampleRate, CueSeconds(SoundType::buyManager), false);
    const Partial mallet[] = {{1.0, 1.0f, 1.0f}, {4.0, 0.15f, 0.3f}};
    AddStruck(t, 0.0, MidiToHz(79), 0.2f, 0.003f, 0.1f, {mallet[0], mallet[1]}, 0.6f);
    AddStruck(t, 0.15, MidiToHz(84), 0.55f, 0.003f, 0.16f, {mallet[0], mallet[1]}, 0.6f);
    AddStruck(t, 0.15, MidiToHz(76), 0.55f, 0.003f, 0.14f, {mallet[0], mallet[1]}, 0.35f);
    return Finish("buyManager", t);
}

std::shared_ptr<const AudioClip> PlayManager() {
    // Noise swept up through a band-pass (the "whoosh"), landing on a short brass-like chord.
    Track t(Synth::kCueSampleRate, CueSeconds(SoundType::PlayManager), false);
    {
        Noise noise(0x60u);
        StateVariable svf(t.rate, 0.7f);
        const Adsr env{0.28f, 0.02f, 1.0f, 0.08f};
        const std::size_t n = static_cast<std::size_t>(env.Length(0.3f) * t.rate);
        for (std::size_t i = 0; i < n; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(n);
            svf.Process(noise.Next(), 300.0 * std::pow(12.0, u));
            t.Add(i, 0.5f * env.Level(static_cast<float>(i) / t.rate, 0.3f) * svf.band());
        }
    }
    const Adsr stab{0.01f, 0.05f, 0.6f, 0.06f};
    const Adsr hold{0.015f, 0.12f, 0.7f, 0.22f};
    for (int note : {67, 72, 76}) {
        AddHeld(t, 0.3, MidiToHz(note), MidiToHz(note), 0.07f, stab, Wave::Square, 9, 2500.0,
                0.22f);
    }
    for (int note : {72, 76, 79, 84}) {
        AddHeld(t, 0.44, MidiToHz(note), MidiToHz(note), 0.36f, hold, Wave::Square, 9, 2500.0,
                0.2f);
    }
    return Finish("PlayManager", t);
}

// --- music -------------------------------------------------------------------------------

struct Note {
    float beat;    // from the start of the bar
    float length;  // beats
    int midi;
};

// One bar of the tune: its chord (root first, as MIDI notes an octave below middle C up) and
// its melody.
struct Bar {
    int chord[3];
    std::vector<Note> melody;
};

const std::vector<Bar>& Tune() {
    // C, Am, F, G, C, Am, Dm, G: the last G leads back into the first C.
    static const std::vector<Bar> bars = {
        {{48, 52, 55}, {{0, 1, 76}, {1, 1, 79}, {2, 1.5f, 84}, {3.5f, 0.5f, 79}}},
        {{45, 48, 52}, {{0, 1, 81}, {1, 0.5f, 79}, {1.5f, 0.5f, 76}, {2, 2, 72}}},
        {{41, 45, 48}, {{0, 1, 77}, {1, 1, 81}, {2, 1, 84}, {3, 1, 81}}},
        {{43, 47, 50}, {{0, 1.5f, 79}, {1.5f, 0.5f, 74}, {2, 1, 71}, {3, 1, 74}}},
        {{48, 52, 55}, {{0, 0.5f, 76}, {0.5f, 0.5f, 79}, {1, 1, 84}, {2, 1, 88}, {3, 1, 86}}},
        {{45, 48, 52}, {{0, 1, 84}, {1, 1, 81}, {2, 1, 76}, {3, 1, 79}}},
        {{38, 41, 45}, {{0, 1, 77}, {1, 0.5f, 81}, {1.5f, 0.5f, 86}, {2, 1, 84}, {3, 1, 81}}},
        {{43, 47, 50}, {{0, 1, 83}, {1, 1, 79}, {2, 1.5f, 74}}},
    };
    return bars;
}

std::shared_ptr<const AudioClip> RenderMusic() {
    const int rate = Synth::kMusicSampleRate;
    const double beat = static_cast<double>(Synth::kMusicSamplesPerBeat) / rate;
    const double bar = beat * Synth::kMusicBeatsPerBar;
    Track t(rate, bar * Synth::kMusicBars, true);
    t.s.resize(static_cast<std::size_t>(Synth::kMusicSamplesPerBeat) * Synth::kMusicBeatsPerBar *
               Synth::kMusicBars);

    const Adsr pad{0.3f, 0.6f, 0.7f, 0.45f};
    const Adsr bass{0.006f, 0.12f, 0.55f, 0.08f};
    const int walk[4] = {0, 7, 12, 7};  // root, fifth, octave, fifth
    std::uint32_t seed = 1;
    const auto& bars = Tune();
    for (int b = 0; b < Synth::kMusicBars; ++b) {
        const Bar& cur = bars[static_cast<std::size_t>(b)];
        const double at = b * bar;
        for (int note : cur.chord) {
            AddHeld(t, at, MidiToHz(note + 12), MidiToHz(note + 12), static_cast<float>(bar - 0.15),
                    pad, Wave::Warm, 1, 0.0, 0.07f);
        }
        for (int k = 0; k < Synth::kMusicBeatsPerBar; ++k) {
            const int root = cur.chord[0] - 12 + walk[k];
            AddHeld(t, at + k * beat, MidiToHz(root), MidiToHz(root),
                    static_cast<float>(beat * 0.5), bass, Wave::Triangle, 1, 0.0, 0.3f);
            AddNoiseHit(t, at + (k + 0.5) * beat, 0.07f, 0.002f, 0.018f, 6000.0, true, 0.09f,
                        seed++);
        }
        for (const Note& m : cur.melody) {
            const float ring = static_cast<float>(m.length * beat) + 0.35f;
            AddStruck(t, at + m.beat * beat, MidiToHz(m.midi), ring, 0.006f, 0.32f,
                      {kBell[0], kBell[1], kBell[2]}, 0.2f);
        }
    }
    NormalizePeak(t.s, Synth::kPeak);
    return std::make_shared<const AudioClip>("music", rate, std::move(t.s));
}

std::shared_ptr<const AudioClip> RenderCue(SoundType cue) {
    switch (cue) {
        case SoundType::PlayManager:
            return PlayManager();
        case SoundType::Click:
            return Click();
        case SoundType::BoomEffect:
            return BoomEffect();
        case SoundType::Fail:
            return Fail();
        case SoundType::Upgrade:
            return Upgrade();
        case SoundType::buyManager:
            return BuyManager();
        case SoundType::coin:
            return Coin();
    }
    return nullptr;
}

// A clip that renders itself the first time its samples are asked for.
std::shared_ptr<const AudioClip> OnUse(const char* name, int rate, std::size_t count,
                                       std::shared_ptr<const AudioClip> (*render)(SoundType),
                                       SoundType cue) {
    return std::make_shared<const AudioClip>(name, rate, count, [render, cue] {
        const std::shared_ptr<const AudioClip> clip = render(cue);
        const auto samples = clip->floatSamples();
        return std::vector<float>(samples.begin(), samples.end());
    });
}

}  // namespace

std::shared_ptr<const AudioClip> Synth::MakeMusic() {
    const std::size_t count =
        static_cast<std::size_t>(kMusicSamplesPerBeat) * kMusicBeatsPerBar * kMusicBars;
    return OnUse(
        "music", kMusicSampleRate, count, [](SoundType) { return RenderMusic(); },
        SoundType::Click);
}

std::shared_ptr<const AudioClip> Synth::MakeCue(SoundType cue) {
    const char* name = CueName(cue);
    if (*name == '\0') {
        Log::Error("Synth.MakeCue: unknown cue " + std::to_string(static_cast<int>(cue)));
        return nullptr;
    }
    return OnUse(name, kCueSampleRate, SampleCount(kCueSampleRate, CueSeconds(cue)), RenderCue,
                 cue);
}

const char* Synth::CueName(SoundType cue) {
    switch (cue) {
        case SoundType::PlayManager:
            return "PlayManager";
        case SoundType::Click:
            return "Click";
        case SoundType::BoomEffect:
            return "BoomEffect";
        case SoundType::Fail:
            return "Fail";
        case SoundType::Upgrade:
            return "Upgrade";
        case SoundType::buyManager:
            return "buyManager";
        case SoundType::coin:
            return "coin";
    }
    return "";
}

}  // namespace game
