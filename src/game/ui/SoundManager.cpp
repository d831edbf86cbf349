/*
 * Plays the game's cues and looping music through a fixed set of audio sources that follow the
 * stored sound settings. Awake gets the device first, builds whatever was not preset on it, and
 * applies the settings before starting the music. A cue then passes the CuesOn check, takes the
 * next channel from GetChenal and is started by PlayOn. Whoever changes a sound setting must call
 * ChackSound, since the sources are enabled and disabled only there.
 */
#include "game/ui/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/NullAudioDevice.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/sound/Synth.h"
#include "game/ui/PlayerSettings.h"

namespace game {

SoundManager::~SoundManager() {
    // Only the manager that is still published clears the pointer, so destroying an older one does
    // not unpublish its successor.
    if (instance == this) instance = nullptr;
    // The sources free their voices on the device, which must still be there.
    other.reset();
    music.reset();
    chenals.clear();
}

void SoundManager::Inject(engine::Container& container) {
    if (container.IsBound<engine::AudioDevice>()) container.Fill(device_);
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
}

// Sound counts as on without a store or a stored value. Any stored text other than exactly "on"
// means off.
bool SoundManager::IsSoundOn(const engine::SettingsStore* settings) {
    return !settings || settings->GetString(kSoundKey, "on") == "on";
}

const std::vector<game::AudioClipType>& SoundManager::GameClips() {
    // The cues are synthesised on the first call and shared by later ones. The cast needs the
    // SoundType values to run from 0 to kSoundTypeCount - 1 without gaps.
    static const std::vector<game::AudioClipType> clips = [] {
        std::vector<game::AudioClipType> out;
        for (int i = 0; i < kSoundTypeCount; ++i)
            out.push_back({static_cast<SoundType>(i), Synth::MakeCue(static_cast<SoundType>(i))});
        return out;
    }();
    return clips;
}

std::shared_ptr<const engine::AudioClip> SoundManager::GameMusic() {
    static const std::shared_ptr<const engine::AudioClip> clip = Synth::MakeMusic();
    return clip;
}

void SoundManager::Awake() {
    RequestInjection();
    // The sources below are built on *device_, so it must not be null from here on. The silent
    // device keeps the rest of the class free of device checks.
    if (!device_) {
        engine::Log::Warning("SoundManager: no audio device bound; playing into a silent one");
        device_ = std::make_shared<engine::NullAudioDevice>();
    }
    if (chenals.empty())
        for (int i = 0; i < kChannelCount; ++i)
            chenals.push_back(std::make_shared<engine::AudioSource>(*device_));
    if (AudioClipType.empty()) AudioClipType = GameClips();
    if (!music) {
        music = std::make_shared<engine::AudioSource>(*device_);
        music->SetClip(GameMusic());
        music->SetLoop(true);
        music->SetVolume(kMusicVolume);
        // Switching sound back on starts the loop again.
        music->SetPlayOnEnable(true);
    }
    if (!AudioListener) {
        AudioListener = scene().CreateGameObject("AudioListener", &gameObject());
        AudioListener->transform().localPosition = {};
    }
    // Must run before the check below, so that music switched off in the settings does not start.
    // It begins later, when ChackSound enables the source, because of SetPlayOnEnable.
    ChackSound();
    if (music->enabled() && music->clip()) music->Play();
}

void SoundManager::OnEnable() {
    // Publishing happens once per manager: disabling and enabling an older one does not take
    // `instance` back from a newer one.
    if (published_) return;
    published_ = true;
    instance = this;
}

void SoundManager::ChackSound() {
    // The master switch overrules the other two: with it off, music and effects are both disabled
    // whatever their own settings say.
    const bool on = IsSoundOn();
    // Music and effects each have a switch of their own under the master one.
    if (music) music->SetEnabled(on && PlayerSettings::MusicOn(settings_.get()));
    const bool effects = on && PlayerSettings::EffectsOn(settings_.get());
    for (auto& c : chenals)
        if (c) c->SetEnabled(effects);
}

bool SoundManager::CuesOn() const {
    return IsSoundOn() && PlayerSettings::EffectsOn(settings_.get());
}

// Hands out channels in turn, with `other` as the cursor: three channels A, B, C are given as A,
// B, C, A. It does not look for an idle one, so a cue may take over a channel that is still
// playing.
std::shared_ptr<engine::AudioSource> SoundManager::GetChenal() {
    if (!other) {
        if (chenals.empty()) return nullptr;
        other = chenals.front();
        return other;
    }
    const auto it = std::find(chenals.begin(), chenals.end(), other);
    if (it == chenals.end()) return other;  // a preset outside the list: the cursor stays
    const auto next = std::next(it) == chenals.end() ? chenals.begin() : std::next(it);
    other = *next;
    return other;
}

void SoundManager::PlayOn(engine::AudioSource& channel, SoundType soundType, float volume) {
    for (const auto& row : AudioClipType) {
        if (row.SoundType != soundType) continue;
        channel.SetClip(row.clip);
        // Set for every cue because channels are shared: otherwise a faint Play3D cue would leave
        // the next Play on that channel faint.
        channel.SetVolume(volume);
        channel.Play();
        return;
    }
    // A cue without a clip plays nothing; the channel was still taken.
}

void SoundManager::Play(SoundType soundType) {
    // Checked before a channel is taken, so muted cues do not move the cursor.
    if (!CuesOn()) return;
    if (auto channel = GetChenal()) PlayOn(*channel, soundType, 1.0f);
}

void SoundManager::Play3D(SoundType soundType, float maxDistance, engine::GameObject* target) {
    if (!CuesOn()) return;
    // A missing listener stands at the origin; a missing target at the listener.
    const engine::Vec3 from =
        AudioListener ? AudioListener->transform().position() : engine::Vec3{};
    const engine::Vec3 to = target ? target->transform().position() : from;
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    // An offset of (12, 16, 0) gives distance 20, and with maxDistance 5 the volume is 5 / 20 =
    // 0.25. For a maxDistance of 0 or more, the comparison also keeps distance 0 away from the
    // division.
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Full volume within maxDistance (also at distance 0), 1/distance beyond.
    const float volume =
        distance <= maxDistance ? 1.0f : std::clamp(maxDistance / distance, 0.0f, 1.0f);
    if (auto channel = GetChenal()) PlayOn(*channel, soundType, volume);
}

}  // namespace game
