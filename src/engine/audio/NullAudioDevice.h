#pragma once
// The device of headless runs: plays nothing, but keeps every voice's state and lets
// "playing" run out as Pump advances time, so tests can assert on what was heard.
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
  public:
    // One record per sound that actually started.
    struct PlayRecord {
        VoiceId voice;
        std::string clip;
        float volume;  // the voice's volume when it started
        bool loop;
        double at;  // device time when it started
    };

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetEnabled(VoiceId voice, bool enabled) override;
    bool IsPlaying(VoiceId voice) const override;
    void Pump(double deltaSeconds) override;

    // For tests and the sim's state dump.
    const std::vector<PlayRecord>& history() const { return history_; }
    double now() const { return now_; }
    float VolumeOf(VoiceId voice) const;
    bool IsEnabled(VoiceId voice) const;
    // The clip the voice plays or last played; null if none.
    std::shared_ptr<const AudioClip> ClipOf(VoiceId voice) const;
    // Seconds into the clip; 0 when stopped.
    double PositionOf(VoiceId voice) const;
    // Voices created and not destroyed.
    std::size_t voiceCount() const;

  private:
    struct Voice {
        bool alive = true;
        bool enabled = true;
        bool playing = false;
        bool loop = false;
        float volume = 1.0f;
        double position = 0.0;
        std::shared_ptr<const AudioClip> clip;
    };
    Voice* Find(VoiceId voice, const char* what);
    const Voice* Find(VoiceId voice, const char* what) const;

    std::vector<Voice> voices_;  // voice id k lives at index k - 1
    std::vector<PlayRecord> history_;
    double now_ = 0.0;
};

}  // namespace engine
