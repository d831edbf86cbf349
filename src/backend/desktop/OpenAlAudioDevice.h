#pragma once
// The desktop sound output, on OpenAL Soft. One OpenAL source per voice, one buffer per
// clip (uploaded on first play as 16-bit mono and kept for the device's life). Sources are
// listener-relative at the origin: the game sets the volume itself, distance plays no part.
//
// Without a usable output (no device, no context) it logs one warning and behaves exactly
// as engine::NullAudioDevice, so the game runs the same with or without a sound card.
// The sound libraries' own messages on standard error (OpenAL Soft's, ALSA's) are silenced
// unless the environment variable BURGERCITY_AUDIO_LOG is set to anything but "0".
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace backend {

class OpenAlAudioDevice final : public engine::AudioDevice {
  public:
    // deviceName: an OpenAL device name, or null for the system's default output.
    explicit OpenAlAudioDevice(const char* deviceName = nullptr);
    ~OpenAlAudioDevice() override;
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

    // Whether a real OpenAL output is open (false: acting as the null device).
    bool isOpen() const;

    engine::VoiceId CreateVoice() override;
    void DestroyVoice(engine::VoiceId voice) override;
    void Play(engine::VoiceId voice, std::shared_ptr<const engine::AudioClip> clip,
              bool loop) override;
    void Stop(engine::VoiceId voice) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    void SetEnabled(engine::VoiceId voice, bool enabled) override;
    bool IsPlaying(engine::VoiceId voice) const override;
    void Pump(double deltaSeconds) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace backend
