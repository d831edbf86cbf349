#pragma once
// A sound emitter as the game sees it: a clip, a volume, a loop flag and an enabled flag,
// over voices of an AudioDevice. The scene layer wraps it in a component.
//
// Play() plays `clip` on the source's own voice, restarting it. PlayOneShot() layers a
// clip on top on a few extra voices, so one-shots overlap instead of cutting each other;
// their volume is the source's volume times their own scale.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioSource {
  public:
    // The device must outlive the source.
    explicit AudioSource(AudioDevice& device);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Takes effect at the next Play(); what plays now goes on.
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }

    float volume() const { return volume_; }
    // Clamped to 0..1; applies at once, one-shots included.
    void SetVolume(float volume);

    bool loop() const { return loop_; }
    // Takes effect at the next Play().
    void SetLoop(bool loop) { loop_ = loop; }

    bool enabled() const { return enabled_; }
    // Disabling silences everything the source plays. Enabling starts `clip` again when
    // playOnEnable is set (background music switched back on).
    void SetEnabled(bool enabled);
    bool playOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool on) { playOnEnable_ = on; }

    // A disabled source ignores these (with a warning: enable it first).
    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // Stops the main voice and every one-shot.
    void Stop();
    // Whether the device still plays anything of this source.
    bool isPlaying() const;

  private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    // At most this many one-shots overlap; past that they replace one another in turn.
    static constexpr std::size_t kMaxOneShots = 4;

    AudioDevice& device_;
    VoiceId voice_;
    std::vector<OneShot> oneShots_;
    std::size_t oldestOneShot_ = 0;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool enabled_ = true;
    bool playOnEnable_ = false;
};

}  // namespace engine
