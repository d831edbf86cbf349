/*
 * Holds a clip's samples and converts between float and 16-bit form. A clip is either given its
 * samples or gets a render function that EnsureRendered runs on first use, under renderLock_, with
 * done_ telling readers that the samples are ready. ReleaseRendered drops them and clears done_,
 * so the next use renders again. Float samples pass through Sanitize before anyone reads them.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::atomic<std::uint64_t> nextClipId{1};

int CheckedRate(const std::string& name, int sampleRate) {
    if (sampleRate > 0) return sampleRate;
    Log::Error("AudioClip \"" + name + "\": sample rate " + std::to_string(sampleRate) +
               " is not positive; using 44100");
    return 44100;
}

}  // namespace

// Members are initialized in the order they are declared: CheckedRate reads name_ because the
// parameter has already been moved from, and count_ is taken once floats_ is filled.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(CheckedRate(name_, sampleRate)),
      isFloat_(true),
      floats_(std::move(samples)),
      count_(floats_.size()),
      id_(nextClipId.fetch_add(1)) {
    Sanitize();
}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Render render)
    : name_(std::move(name)),
      sampleRate_(CheckedRate(name_, sampleRate)),
      isFloat_(true),
      count_(sampleCount),
      id_(nextClipId.fetch_add(1)),
      render_(std::move(render)) {}

bool AudioClip::rendered() const { return !render_ || done_.load(std::memory_order_acquire); }

void AudioClip::EnsureRendered() const {
    if (!render_ || done_.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> lock(renderLock_);
    // Another thread may have rendered while this one waited. Relaxed is enough here, as the mutex
    // already orders the two.
    if (done_.load(std::memory_order_relaxed)) return;
    floats_ = render_();
    if (floats_.size() != count_) {
        Log::Error("AudioClip \"" + name_ + "\": rendered " + std::to_string(floats_.size()) +
                   " samples for " + std::to_string(count_) + "; cut or padded with silence");
        floats_.resize(count_, 0.0f);
    }
    Sanitize();
    // Set last, so a thread that reads true with acquire also sees the finished samples. If
    // render_ throws, the flag stays false and the next use tries again.
    done_.store(true, std::memory_order_release);
}

void AudioClip::ReleaseRendered() const {
    if (!render_) return;
    std::lock_guard<std::mutex> lock(renderLock_);
    done_.store(false, std::memory_order_relaxed);
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<float>().swap(floats_);
}

void AudioClip::Sanitize() const {
    std::size_t bad = 0;
    for (float& s : floats_) {
        if (!std::isfinite(s)) {
            s = 0.0f;
            ++bad;
        }
    }
    if (bad > 0) {
        Log::Error("AudioClip \"" + name_ + "\": " + std::to_string(bad) +
                   " samples were not finite and are silenced");
    }
}

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(CheckedRate(name_, sampleRate)),
      isFloat_(false),
      pcm16_(std::move(samples)),
      count_(pcm16_.size()),
      id_(nextClipId.fetch_add(1)) {}

float AudioClip::SampleAt(std::size_t i) const {
    EnsureRendered();
    if (isFloat_) return floats_[i];
    // -32768 becomes exactly -1, and 32767 lands just below 1.
    return static_cast<float>(pcm16_[i]) / 32768.0f;
}

std::vector<std::int16_t> AudioClip::ToPcm16() const {
    if (!isFloat_) return pcm16_;
    EnsureRendered();
    std::vector<std::int16_t> out(floats_.size());
    for (std::size_t i = 0; i < floats_.size(); ++i) {
        const float s = std::clamp(floats_[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps 1.0 within 16 bits; -1.0 becomes -32767.
        out[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return out;
}

}  // namespace engine
