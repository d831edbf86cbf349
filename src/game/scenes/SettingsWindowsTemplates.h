#pragma once
// The small windows of the settings: the settings themselves, the language choice, the rating
// prompt, the question about the ads and the saved game's export and import. Each registers its
// row on the menu.
namespace engine {
class Scene;
}

namespace game::menu {

inline constexpr const char* kSettingsWindow = "Settings";
inline constexpr const char* kSelectLanguageWindow = "SelectLanguage";
inline constexpr const char* kSetRatingWindow = "SetRating";
inline constexpr const char* kAdExperienceWindow = "AdExperience";
inline constexpr const char* kSaveTransferWindow = "SaveTransfer";

void CreateSettingsWindow(engine::Scene& scene);
void CreateSelectLanguageWindow(engine::Scene& scene);
void CreateSetRatingWindow(engine::Scene& scene);
void CreateAdExperienceWindow(engine::Scene& scene);
void CreateSaveTransferWindow(engine::Scene& scene);

}  // namespace game::menu
