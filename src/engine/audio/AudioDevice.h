#pragma once
// What the engine needs of a sound output. The engine layer never talks to an audio API:
// a backend implements this interface (OpenAL on the desktop, nothing when headless).
//
// A voice is one channel that plays one clip at a time, at a volume, optionally looping.
// Positions and distance are not the device's business: the game computes the volume.
//
// Contract, for every implementation:
// - CreateVoice never fails; a device out of resources hands out a voice that stays silent.
// - Play starts the clip from its beginning, replacing whatever the voice was playing.
//   A null or empty clip stops the voice. Play on a disabled voice does nothing.
// - SetEnabled(false) stops the voice and makes it ignore Play until enabled again.
// - IsPlaying is what the device reports now: false once a non-looping clip has ended.
// - Pump runs once a frame with the frame's unscaled delta time (seconds).
// - Calls with an unknown voice id are logged and ignored.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// 0 means "no voice".
using VoiceId = std::uint32_t;

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    virtual VoiceId CreateVoice() = 0;
    // Stops the voice and frees it; the id is not reused.
    virtual void DestroyVoice(VoiceId voice) = 0;

    virtual void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Linear gain, clamped to 0..1; applies at once, also to a voice already playing.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetEnabled(VoiceId voice, bool enabled) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;

    virtual void Pump(double deltaSeconds) = 0;

    // The volume rule every device applies: clamped to 0..1; NaN is logged and taken as 0.
    static float ClampVolume(float volume);
};

}  // namespace engine
