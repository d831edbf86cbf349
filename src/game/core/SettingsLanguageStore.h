/*
 * Adapts the settings store to the engine's language store; with a null settings pointer, loading
 * gives nothing and saving does nothing.
 */
#pragma once
// Keeps the chosen language in the settings store under "Language".
#include <memory>

#include "engine/storage/SettingsStore.h"
#include "engine/ui/LanguageStore.h"

namespace game {

class SettingsLanguageStore final : public engine::LanguageStore {
  public:
    static constexpr const char* kKey = "Language";

    explicit SettingsLanguageStore(std::shared_ptr<engine::SettingsStore> settings)
        : settings_(std::move(settings)) {}

    std::optional<std::string> Load() override {
        // A missing key gives nullopt, not an empty string, so the caller can tell that no
        // language was ever stored.
        if (!settings_ || !settings_->HasKey(kKey)) return std::nullopt;
        return settings_->GetString(kKey);
    }
    void Save(const std::string& language) override {
        if (!settings_) return;
        // Set before Save, so that the save includes the new value.
        settings_->SetString(kKey, language);
        settings_->Save();
    }

  private:
    std::shared_ptr<engine::SettingsStore> settings_;
};

}  // namespace game
