#pragma once
// The sound player: short cues over a few channels taken in turn, so overlapping cues do not
// cut each other off, and the background music. The "Sound" setting ("on" or "off", absent
// means "on") silences both; it is read at every cue. Under it, the player's music and effects
// switches (PlayerSettings) silence each on its own.
//
// Scene values: the clip table, the music, the channels and the listener are made at creation
// when the scene did not preset them (the game's synthesised cues and loop, kChannelCount
// channels, a listener at the origin).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/storage/SettingsStore.h"
#include "game/ui/AudioClipType.h"
#include "game/ui/SoundType.h"

namespace engine {
class GameObject;
}

namespace game {

class SoundManager : public engine::Component, public engine::Injectable {
    // First, so it goes last: every source below plays on it.
    std::shared_ptr<engine::AudioDevice> device_;

  public:
    static constexpr std::string_view kSoundKey = "Sound";
    static constexpr int kChannelCount = 4;
    static constexpr float kMusicVolume = 0.45f;

    // The scene's sound player, set when it first becomes active; null while there is none.
    inline static SoundManager* instance = nullptr;

    ~SoundManager() override;

    void Inject(engine::Container& container) override;

    // A cue at full volume. Nothing when sound or the effects are off (and no channel is taken).
    virtual void Play(SoundType soundType);
    // Full volume up to maxDistance from the listener, falling as 1/distance beyond.
    virtual void Play3D(SoundType soundType, float maxDistance, engine::GameObject* target);
    // Applies the setting: the music and every channel enabled when "on", disabled otherwise;
    // the music also needs its switch on, the channels the effects switch.
    void ChackSound();
    // The next channel in turn (null without channels).
    std::shared_ptr<engine::AudioSource> GetChenal();

    // Whether the store says "on" (absent counts as "on"; only the exact text does).
    static bool IsSoundOn(const engine::SettingsStore* settings);
    bool IsSoundOn() const { return IsSoundOn(settings_.get()); }
    // Whether a cue would play now: sound and effects on.
    bool CuesOn() const;

    // The game's cue table and music loop, synthesised once for the whole run.
    static const std::vector<game::AudioClipType>& GameClips();
    static std::shared_ptr<const engine::AudioClip> GameMusic();

    std::shared_ptr<engine::AudioSource> music;
    // The channel used last; may be preset, even to a source outside `chenals`.
    std::shared_ptr<engine::AudioSource> other;
    // Searched in order; the first row with the asked cue wins.
    std::vector<game::AudioClipType> AudioClipType;
    // Where the listener stands; positioned cues measure their distance from it.
    engine::GameObject* AudioListener = nullptr;
    std::vector<std::shared_ptr<engine::AudioSource>> chenals;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    // Sets the clip of the first matching row on the channel and starts it.
    void PlayOn(engine::AudioSource& channel, SoundType soundType, float volume);

    std::shared_ptr<engine::SettingsStore> settings_;
    bool published_ = false;
};

}  // namespace game
