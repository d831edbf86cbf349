/*
 * Handles the rating press in a fixed order: store the flag, leave the window, open the store
 * page.
 */
#include "game/ui/SetRaitingBtn.h"

#include "engine/storage/SettingsStore.h"
#include "game/services/Accounts.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/SetRatingControl.h"

namespace game {

void SetRaitingBtn::Inject(engine::Container& container) {
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
    if (container.IsBound<engine::ApplicationSettings>()) container.Fill(appSettings_);
}

std::string SetRaitingBtn::GetLinck() { return std::string(accounts::kStorePage); }

void SetRaitingBtn::OnClick() {
    if (settings_) {
        settings_->SetInt(SetRatingControl::kIsSetRaiting, 1);
        // Saved before OpenURL, so the flag is kept even if the player does not return. It records
        // the press, not an actual rating.
        settings_->Save();
    }
    if (MainMenuController::Instance) MainMenuController::Instance->Back();
    if (appSettings_) appSettings_->OpenURL(GetLinck());
}

}  // namespace game
