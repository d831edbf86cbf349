#pragma once
// The player's settings beyond the master sound switch, read from and written to the settings
// store (keys in game/services/PlayerSettingKeys.h): music and effects (each "on" or "off",
// absent on, and only heard while "Sound" is on), reduced motion (nothing glides, flies or
// fades in: things appear where they end), low power (no shadows in 3D; the frame rate stays
// at the 30 frames per second the game always holds), and the presentation the game starts in.
// Without a store everything reads as its default and nothing is kept.
#include <optional>
#include <string_view>

namespace engine {
class Scene;
class SettingsStore;
}  // namespace engine

namespace game {

class PlayerSettings {
  public:
    static bool MusicOn(const engine::SettingsStore* settings);
    static bool EffectsOn(const engine::SettingsStore* settings);
    static bool ReducedMotion(const engine::SettingsStore* settings);
    static bool LowPower(const engine::SettingsStore* settings);
    // The presentation chosen in the settings, if the player chose one.
    static std::optional<bool> Presentation3d(const engine::SettingsStore* settings);

    // Each stores the value and saves the store (a short file; the choice survives a crash).
    static void SetMusic(engine::SettingsStore* settings, bool on);
    static void SetEffects(engine::SettingsStore* settings, bool on);
    static void SetReducedMotion(engine::SettingsStore* settings, bool on);
    static void SetLowPower(engine::SettingsStore* settings, bool on);
    static void SetPresentation3d(engine::SettingsStore* settings, bool is3d);

    // Shadows of every light of the scene off in low power, on otherwise.
    static void ApplyLowPower(engine::Scene& scene, bool lowPower);

  private:
    static bool OnOff(const engine::SettingsStore* settings, std::string_view key);
    static void SetOnOff(engine::SettingsStore* settings, std::string_view key, bool on);
    static void SetFlag(engine::SettingsStore* settings, std::string_view key, bool on);
};

}  // namespace game
