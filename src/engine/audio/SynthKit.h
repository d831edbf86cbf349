#pragma once
// Building blocks of the synthesiser: oscillators, envelopes, noise and filters, all plain
// arithmetic so that the same build renders the same samples every time.
#include <cstdint>
#include <vector>

namespace engine::synth {

// Sine of a phase given in cycles (any real; wraps), from a table with linear interpolation:
// exact enough for sound and several times cheaper than std::sin.
float Sine(double cycles);
// Triangle in [-1, 1], phase in cycles.
float Triangle(double cycles);
// A square softened by keeping only its odd harmonics below `maxHarmonic` and below
// the Nyquist frequency: no aliasing, and a mellow tone.
float SoftSquare(double cycles, double frequency, int sampleRate, int maxHarmonic);

// A sine of fixed frequency by the two-term recurrence y[n+1] = 2 cos(w) y[n] - y[n-1]:
// one multiply a sample, for the long sustained partials that dominate the render time.
// Starts at phase 0; in double so it stays on pitch and level over a whole note.
class SineOsc {
  public:
    SineOsc(double frequency, int sampleRate);
    float Next() {
        const double y = k_ * y1_ - y2_;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

  private:
    double k_, y1_, y2_;
};

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double MidiToHz(double note);

// Attack, decay, sustain level, release; times in seconds. The note is held for `gate`
// seconds and has fully faded `release` seconds later.
struct Adsr {
    float attack;
    float decay;
    float sustain;
    float release;
    float Level(float t, float gate) const;
    float Length(float gate) const { return gate + release; }
};

inline float Adsr::Level(float t, float gate) const {
    if (t < 0.0f) return 0.0f;
    auto held = [this](float u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0f - (1.0f - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < gate) return held(t);
    const float r = (t - gate) / release;
    if (r >= 1.0f) return 0.0f;
    const float fall = 1.0f - r;
    return held(gate) * fall * fall;  // quadratic tail: softer than a straight line
}

// Deterministic white noise in [-1, 1] (xorshift32).
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    float Next();
    // Uniform in [lo, hi].
    float Range(float lo, float hi);

  private:
    std::uint32_t state_;
};

// First-order low-pass.
class OnePole {
  public:
    OnePole(double cutoffHz, int sampleRate);
    float Process(float x) {
        y_ += a_ * (x - y_);
        return y_;
    }

  private:
    float a_;
    float y_ = 0.0f;
};

// Chamberlin state-variable filter; its cutoff may change every sample (for sweeps).
// Stable for cutoffs below about a sixth of the sample rate.
class StateVariable {
  public:
    StateVariable(int sampleRate, float damping) : sampleRate_(sampleRate), q_(damping) {}
    void Process(float x, double cutoffHz);
    float low() const { return low_; }
    float band() const { return band_; }
    float high() const { return high_; }

  private:
    int sampleRate_;
    float q_;
    float low_ = 0.0f, band_ = 0.0f, high_ = 0.0f;
};

// Scales the samples so that the largest magnitude is `peak` (no-op on silence).
void NormalizePeak(std::vector<float>& samples, float peak);
// Linear fade in over `inSeconds` and out over `outSeconds`: no click at either end.
void FadeEdges(std::vector<float>& samples, int sampleRate, float inSeconds, float outSeconds);

}  // namespace engine::synth
