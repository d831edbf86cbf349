/*
 * Turns the stored settings into typed values and back. On/off choices are kept as words, flags as
 * 0 or 1 and the presentation as "3d" or "2d"; a setter writes its value and saves at once.
 * Nothing is cached here, so a getter tells what the store holds at the time of the call. Storing
 * low power does not touch the lights: ApplyLowPower has to be called for that.
 */
#include "game/ui/PlayerSettings.h"

#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "game/services/PlayerSettingKeys.h"

namespace game {

bool PlayerSettings::OnOff(const engine::SettingsStore* settings, std::string_view key) {
    // As "Sound": absent is on, and only the exact text "on" is.
    return !settings || settings->GetString(key, "on") == "on";
}

void PlayerSettings::SetOnOff(engine::SettingsStore* settings, std::string_view key, bool on) {
    if (!settings) return;
    settings->SetString(key, on ? "on" : "off");
    settings->Save();
}

// Readers take 0 or an absent key as false and any other number as true, so both flags start off.
void PlayerSettings::SetFlag(engine::SettingsStore* settings, std::string_view key, bool on) {
    if (!settings) return;
    settings->SetInt(key, on ? 1 : 0);
    settings->Save();
}

bool PlayerSettings::MusicOn(const engine::SettingsStore* s) { return OnOff(s, settings::kMusic); }
bool PlayerSettings::EffectsOn(const engine::SettingsStore* s) {
    return OnOff(s, settings::kEffects);
}
bool PlayerSettings::ReducedMotion(const engine::SettingsStore* s) {
    return s && s->GetInt(settings::kReducedMotion, 0) != 0;
}
bool PlayerSettings::LowPower(const engine::SettingsStore* s) {
    return s && s->GetInt(settings::kLowPower, 0) != 0;
}

// Has three outcomes: true, false, or empty when there is no store or the text is neither word.
// Callers must test for a value before using the bool.
std::optional<bool> PlayerSettings::Presentation3d(const engine::SettingsStore* s) {
    if (!s) return std::nullopt;
    const std::string v = s->GetString(settings::kPresentation);
    if (v == "3d") return true;
    if (v == "2d") return false;
    return std::nullopt;
}

void PlayerSettings::SetMusic(engine::SettingsStore* s, bool on) {
    SetOnOff(s, settings::kMusic, on);
}
void PlayerSettings::SetEffects(engine::SettingsStore* s, bool on) {
    SetOnOff(s, settings::kEffects, on);
}
void PlayerSettings::SetReducedMotion(engine::SettingsStore* s, bool on) {
    SetFlag(s, settings::kReducedMotion, on);
}
void PlayerSettings::SetLowPower(engine::SettingsStore* s, bool on) {
    SetFlag(s, settings::kLowPower, on);
}
void PlayerSettings::SetPresentation3d(engine::SettingsStore* s, bool is3d) {
    if (!s) return;
    s->SetString(settings::kPresentation, is3d ? "3d" : "2d");
    s->Save();
}

void PlayerSettings::ApplyLowPower(engine::Scene& scene, bool lowPower) {
    // Every light alike, so no choice rests on which is found first.
    for (const auto& object : scene.objects())
        if (auto* light = object->GetComponent<engine::Light>()) light->shadows = !lowPower;
}

}  // namespace game
