/*
 * Drives one main voice and up to kMaxOneShots extra voices on a shared device. The extra voices
 * are created as overlapping one-shots need them, then reused until the destructor gives them all
 * back. Volume and enabled changes go to every voice, and whether something still plays is asked
 * of the device, not stored here.
 */
#include "engine/audio/AudioSource.h"

#include "engine/log/Log.h"

namespace engine {

AudioSource::AudioSource(AudioDevice& device) : device_(device), voice_(device.CreateVoice()) {}

AudioSource::~AudioSource() {
    for (const OneShot& s : oneShots_) device_.DestroyVoice(s.voice);
    device_.DestroyVoice(voice_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = AudioDevice::ClampVolume(volume);
    device_.SetVolume(voice_, volume_);
    for (const OneShot& s : oneShots_) device_.SetVolume(s.voice, volume_ * s.scale);
}

void AudioSource::SetEnabled(bool enabled) {
    // Without this return, enabling an already enabled source would restart its clip through
    // playOnEnable_.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    device_.SetEnabled(voice_, enabled);
    for (const OneShot& s : oneShots_) device_.SetEnabled(s.voice, enabled);
    // Comes after the flag and the device voice are switched on, since both would otherwise refuse
    // to play.
    if (enabled && playOnEnable_ && clip_) Play();
}

void AudioSource::Play() {
    if (!enabled_) {
        Log::Warning("AudioSource.Play: the source is disabled; enable it first");
        return;
    }
    device_.SetVolume(voice_, volume_);
    device_.Play(voice_, clip_, loop_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!enabled_) {
        Log::Warning("AudioSource.PlayOneShot: the source is disabled; enable it first");
        return;
    }
    if (!clip) return;
    const float scale = AudioDevice::ClampVolume(volumeScale);
    OneShot* slot = nullptr;
    // An idle voice is taken first, then a new one while there is room. With all four busy, the
    // fifth sound replaces slot 0, the sixth slot 1, and after slot 3 the turn returns to 0.
    for (OneShot& s : oneShots_) {
        if (!device_.IsPlaying(s.voice)) {
            slot = &s;
            break;
        }
    }
    if (slot == nullptr && oneShots_.size() < kMaxOneShots) {
        slot = &oneShots_.emplace_back(OneShot{device_.CreateVoice(), scale});
    }
    if (slot == nullptr) {
        slot = &oneShots_[oldestOneShot_];
        oldestOneShot_ = (oldestOneShot_ + 1) % kMaxOneShots;
    }
    // The scale is kept so that SetVolume can recompute this voice later: source volume 0.5 and
    // scale 0.5 give 0.25.
    slot->scale = scale;
    device_.SetVolume(slot->voice, volume_ * scale);
    device_.Play(slot->voice, std::move(clip), false);
}

void AudioSource::Stop() {
    device_.Stop(voice_);
    for (const OneShot& s : oneShots_) device_.Stop(s.voice);
}

bool AudioSource::isPlaying() const {
    if (device_.IsPlaying(voice_)) return true;
    for (const OneShot& s : oneShots_) {
        if (device_.IsPlaying(s.voice)) return true;
    }
    return false;
}

}  // namespace engine
