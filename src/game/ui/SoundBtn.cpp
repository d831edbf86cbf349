/*
 * Keeps the sprite, soundState and the stored setting in step: a press writes the setting, Rebind
 * reads it back, and the sound player is told last, once the new value is stored.
 */
#include "game/ui/SoundBtn.h"

#include "engine/scene/GameObject.h"
#include "game/ui/SoundManager.h"

namespace game {

void SoundBtn::Inject(engine::Container& container) {
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
}

void SoundBtn::Awake() {
    RequestInjection();
    if (!sprite) sprite = gameObject().GetComponent<engine::SpriteWidget>();
    Rebind();
}

void SoundBtn::Rebind() {
    // Without a store the sound counts as on, so the sprite returns to kOnSprite after a press.
    soundState = SoundManager::IsSoundOn(settings_.get());
    if (sprite) sprite->sprite = soundState ? kOnSprite : kOffSprite;
}

void SoundBtn::OnClick() {
    const bool wasOn = soundState;
    soundState = !soundState;
    if (settings_) {
        settings_->SetString(SoundManager::kSoundKey, wasOn ? "off" : "on");
        settings_->Save();  // a one-line file; the choice survives a crash
    }
    Rebind();
    if (SoundManager::instance) SoundManager::instance->ChackSound();
}

}  // namespace game
