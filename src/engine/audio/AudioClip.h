#pragma once
// A mono sound held in memory: either float samples in [-1, 1] or 16-bit PCM.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // A rate that is not positive, or float samples that are not finite, are logged and
    // replaced (rate 44100, sample 0) so a bad clip plays as silence instead of noise.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    bool isFloat() const { return isFloat_; }
    std::size_t sampleCount() const { return isFloat_ ? floats_.size() : pcm16_.size(); }
    // Seconds; 0 for an empty clip.
    double length() const { return static_cast<double>(sampleCount()) / sampleRate_; }
    // Unique for the run: devices cache their uploaded buffers under it.
    std::uint64_t id() const { return id_; }

    // The stored samples; the span of the other kind is empty.
    std::span<const float> floatSamples() const { return floats_; }
    std::span<const std::int16_t> pcm16Samples() const { return pcm16_; }

    // Sample i as a float in [-1, 1], whatever the storage.
    float SampleAt(std::size_t i) const;
    // All samples as 16-bit PCM (float samples are clamped and rounded).
    std::vector<std::int16_t> ToPcm16() const;

private:
    std::string name_;
    int sampleRate_;
    bool isFloat_;
    std::vector<float> floats_;
    std::vector<std::int16_t> pcm16_;
    std::uint64_t id_;
};

}  // namespace engine
