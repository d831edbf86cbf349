/*
 * Computes sound samples one at a time and then shapes finished buffers in place. Sine and
 * Triangle depend only on the phase passed in, and SoftSquare is a sum of Sine calls over one
 * shared table, built on first use. The recurrence oscillator, the noise and the filters carry
 * state between calls, so each needs its own object per stream and one call per sample, in order.
 */
#include "engine/audio/SynthKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr int kTableSize = 4096;

// The extra last entry lets interpolation read table[i + 1] even from the last interval.
const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) {
            t[i] = static_cast<float>(std::sin(kTwoPi * i / kTableSize));
        }
        return t;
    }();
    return table;
}

// Fractional part; truncation is a single instruction where std::floor is a library call
// on baseline x86-64.
double Wrap(double cycles) {
    // Truncation rounds toward zero, so negatives need floor: -0.25 - (-1) gives 0.75. The upper
    // bound keeps the integer cast in range.
    if (cycles >= 0.0 && cycles < 9.0e15)
        return cycles - static_cast<double>(static_cast<std::int64_t>(cycles));
    return cycles - std::floor(cycles);
}

}  // namespace

float Sine(double cycles) {
    const auto& table = SineTable();
    const double wrapped = Wrap(cycles);
    const double x = wrapped * kTableSize;
    int i = static_cast<int>(x);
    if (i >= kTableSize) i = kTableSize - 1;  // wrapped can round up to 1.0
    const float frac = static_cast<float>(x - i);
    return table[i] + (table[i + 1] - table[i]) * frac;
}

float Triangle(double cycles) {
    const float p = static_cast<float>(Wrap(cycles));
    return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
}

float SoftSquare(double cycles, double frequency, int sampleRate, int maxHarmonic) {
    const double nyquist = 0.5 * sampleRate;
    float sum = 0.0f;
    // At 44100 Hz a 5000 Hz tone keeps harmonics 1 and 3; the 5th, 25000 Hz, is past 22050 and
    // ends the loop.
    for (int k = 1; k <= maxHarmonic && k * frequency < nyquist; k += 2) {
        sum += Sine(cycles * k) / static_cast<float>(k);
    }
    return sum * 0.9f;  // keeps the Gibbs overshoot inside [-1, 1]
}

SineOsc::SineOsc(double frequency, int sampleRate) {
    const double w = kTwoPi * frequency / sampleRate;
    k_ = 2.0 * std::cos(w);
    // These are the samples at steps -1 and -2, so the first Next() yields sin(0) = 0.
    y1_ = std::sin(-w);
    y2_ = std::sin(-2.0 * w);
}

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;  // 24 bits -> [-1, 1)
}

float Noise::Range(float lo, float hi) { return lo + (hi - lo) * 0.5f * (Next() + 1.0f); }

OnePole::OnePole(double cutoffHz, int sampleRate)
    : a_(static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate))) {}

void StateVariable::Process(float x, double cutoffHz) {
    const float f = static_cast<float>(2.0 * std::sin(kTwoPi * 0.5 * cutoffHz / sampleRate_));
    // The order matters: low takes the previous band, high the new low, and band the new high.
    low_ += f * band_;
    high_ = x - low_ - q_ * band_;
    band_ += f * high_;
}

void NormalizePeak(std::vector<float>& samples, float peak) {
    float max = 0.0f;
    for (float s : samples) max = std::max(max, std::fabs(s));
    // Silence would otherwise divide by zero.
    if (max <= 0.0f) return;
    const float gain = peak / max;
    for (float& s : samples) s *= gain;
}

void FadeEdges(std::vector<float>& samples, int sampleRate, float inSeconds, float outSeconds) {
    const std::size_t n = samples.size();
    const auto fadeIn = std::min(n, static_cast<std::size_t>(inSeconds * sampleRate));
    const auto fadeOut = std::min(n, static_cast<std::size_t>(outSeconds * sampleRate));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    }
    // Runs backwards from the end, so the last sample becomes exactly 0. In a buffer shorter than
    // both fades together, the overlapping samples are scaled twice.
    for (std::size_t i = 0; i < fadeOut; ++i) {
        samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
}

}  // namespace engine::synth
