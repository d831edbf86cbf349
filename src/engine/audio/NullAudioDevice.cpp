/*
 * Simulates voices without sound: Play marks a voice as playing, and Pump moves its position until
 * the clip's length is reached. Calls that take a voice id go through Find, which turns an id into
 * its slot or logs and returns null, so each caller has a quiet fallback. Time moves only in Pump,
 * so without it a started clip never ends by itself.
 */
#include "engine/audio/NullAudioDevice.h"

#include <cmath>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

VoiceId NullAudioDevice::CreateVoice() {
    voices_.emplace_back();
    // The size after adding is the id: the first voice gets 1, leaving 0 free to mean no voice.
    return static_cast<VoiceId>(voices_.size());
}

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice, const char* what) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice, what));
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice, const char* what) const {
    // The zero test must come before the index, as voice - 1 would wrap around for an unsigned 0.
    if (voice == 0 || voice > voices_.size() || !voices_[voice - 1].alive) {
        Log::Warning(std::string("AudioDevice.") + what + ": unknown voice " +
                     std::to_string(voice) + " (create it with CreateVoice)");
        return nullptr;
    }
    return &voices_[voice - 1];
}

void NullAudioDevice::DestroyVoice(VoiceId voice) {
    if (Voice* v = Find(voice, "DestroyVoice")) {
        *v = Voice{};
        // A fresh Voice starts alive, so the flag is cleared after the reset, which also lets go
        // of the clip. The slot stays in the vector, so later ids keep their index and none is
        // reused.
        v->alive = false;
    }
}

void NullAudioDevice::Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop) {
    Voice* v = Find(voice, "Play");
    if (v == nullptr || !v->enabled) return;
    v->clip = std::move(clip);
    v->loop = loop;
    v->position = 0.0;
    // A null or empty clip still replaces the old one but leaves the voice stopped and adds no
    // history record. Pump relies on this: a playing voice has a clip of non-zero length.
    v->playing = v->clip != nullptr && v->clip->sampleCount() > 0;
    if (v->playing) history_.push_back({voice, v->clip->name(), v->volume, loop, now_});
}

void NullAudioDevice::Stop(VoiceId voice) {
    if (Voice* v = Find(voice, "Stop")) {
        v->playing = false;
        v->position = 0.0;
    }
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice, "SetVolume")) v->volume = ClampVolume(volume);
}

void NullAudioDevice::SetEnabled(VoiceId voice, bool enabled) {
    Voice* v = Find(voice, "SetEnabled");
    if (v == nullptr) return;
    v->enabled = enabled;
    if (!enabled) {
        v->playing = false;
        v->position = 0.0;
    }
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice, "IsPlaying");
    return v != nullptr && v->playing;
}

void NullAudioDevice::Pump(double deltaSeconds) {
    // The negated comparison catches NaN along with negatives, and isfinite catches infinity. A
    // refused delta changes neither now_ nor the positions.
    if (!(deltaSeconds >= 0.0) || !std::isfinite(deltaSeconds)) {
        Log::Warning("AudioDevice.Pump: delta " + std::to_string(deltaSeconds) +
                     " is not a finite non-negative time; ignored");
        return;
    }
    now_ += deltaSeconds;
    for (Voice& v : voices_) {
        if (!v.playing) continue;
        v.position += deltaSeconds;
        const double length = v.clip->length();
        if (v.position < length) continue;
        if (v.loop) {
            // Keeps the overshoot, even across several rounds: in a 2 s clip, position 2.2 becomes
            // 0.2 and 4.5 becomes 0.5.
            v.position = std::fmod(v.position, length);
        } else {
            v.playing = false;
            v.position = 0.0;
        }
    }
}

float NullAudioDevice::VolumeOf(VoiceId voice) const {
    const Voice* v = Find(voice, "VolumeOf");
    // An unknown voice reads as silent, after Find has logged it.
    return v != nullptr ? v->volume : 0.0f;
}

bool NullAudioDevice::IsEnabled(VoiceId voice) const {
    const Voice* v = Find(voice, "IsEnabled");
    return v != nullptr && v->enabled;
}

std::shared_ptr<const AudioClip> NullAudioDevice::ClipOf(VoiceId voice) const {
    const Voice* v = Find(voice, "ClipOf");
    return v != nullptr ? v->clip : nullptr;
}

double NullAudioDevice::PositionOf(VoiceId voice) const {
    const Voice* v = Find(voice, "PositionOf");
    return v != nullptr ? v->position : 0.0;
}

std::size_t NullAudioDevice::voiceCount() const {
    std::size_t n = 0;
    // Destroyed voices keep their slots, so the vector's size would count too many.
    for (const Voice& v : voices_) n += v.alive ? 1 : 0;
    return n;
}

}  // namespace engine
