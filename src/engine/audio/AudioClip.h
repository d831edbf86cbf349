#pragma once
// A mono sound held in memory: either float samples in [-1, 1] or 16-bit PCM.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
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
    // Float samples made on first use of them (a clip nothing hears costs nothing to make);
    // the length is known before. A render giving another count is logged and cut or padded
    // with silence to sampleCount.
    using Render = std::function<std::vector<float>()>;
    AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Render render);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    bool isFloat() const { return isFloat_; }
    std::size_t sampleCount() const { return count_; }
    // Seconds; 0 for an empty clip.
    double length() const { return static_cast<double>(sampleCount()) / sampleRate_; }
    // Unique for the run: devices cache their uploaded buffers under it.
    std::uint64_t id() const { return id_; }

    // The stored samples; the span of the other kind is empty.
    std::span<const float> floatSamples() const {
        EnsureRendered();
        return floats_;
    }
    std::span<const std::int16_t> pcm16Samples() const { return pcm16_; }

    // Sample i as a float in [-1, 1], whatever the storage.
    float SampleAt(std::size_t i) const;
    // All samples as 16-bit PCM (float samples are clamped and rounded).
    std::vector<std::int16_t> ToPcm16() const;
    // Whether the samples exist yet (false only for a render-on-use clip not used so far, or
    // released since).
    bool rendered() const;
    // A render-on-use clip gives its samples back (a device that copied them into its own
    // buffer needs them no more); they are made again, the same, if asked for. Spans taken
    // from floatSamples() before are invalid after. Nothing for a clip given its samples.
    void ReleaseRendered() const;

  private:
    void EnsureRendered() const;
    void Sanitize() const;

    std::string name_;
    int sampleRate_;
    bool isFloat_;
    mutable std::vector<float> floats_;
    std::vector<std::int16_t> pcm16_;
    std::size_t count_;
    std::uint64_t id_;
    Render render_;  // empty for a clip given its samples
    mutable std::mutex renderLock_;
    mutable std::atomic<bool> done_{false};
};

}  // namespace engine
