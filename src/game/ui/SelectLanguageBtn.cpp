/*
 * Turns a press into a language name, hands it to the localisation table if one was injected, and
 * then sends the menu back.
 */
#include "game/ui/SelectLanguageBtn.h"

#include "engine/ui/Localization.h"
#include "game/ui/MainMenuController.h"

namespace game {

void SelectLanguageBtn::Inject(engine::Container& container) {
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
}

// Unknown is the signal to use `other`, so `other` is ignored whenever Language has a different
// value.
std::string SelectLanguageBtn::LanguageName() const {
    return Language == engine::SystemLanguage::Unknown
               ? other
               : std::string(engine::SystemLanguageName(Language));
}

void SelectLanguageBtn::OnClick() {
    if (localization_) localization_->SetLanguage(LanguageName());
    if (MainMenuController::Instance) MainMenuController::Instance->Back();
}

}  // namespace game
