#pragma once
// Where sounds go; the backend implements it, headless runs use NullAudioDevice.
#include <string_view>

namespace engine {

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Plays a clip once, by name, at a volume in [0, 1].
    virtual void PlayOneShot(std::string_view clip, float volume) = 0;
    // Master volume in [0, 1] (0 mutes).
    virtual void SetMasterVolume(float volume) = 0;
    virtual void StopAll() = 0;
};

class NullAudioDevice final : public AudioDevice {
  public:
    void PlayOneShot(std::string_view /*clip*/, float /*volume*/) override {}
    void SetMasterVolume(float /*volume*/) override {}
    void StopAll() override {}
};

}  // namespace engine
