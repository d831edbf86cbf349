/*
 * Carries out an answer in one call: the event is logged, the value stored and the menu taken back
 * one window. A step whose service or menu is absent is skipped without stopping the others.
 */
#include "game/monetisation/AdExperienceAnswer.h"

#include "engine/storage/SettingsStore.h"
#include "game/services/IAnalytics.h"
#include "game/ui/MainMenuController.h"

namespace game {

void AdExperienceAnswer::Inject(engine::Container& container) {
    if (container.IsBound<IAnalytics>()) container.Fill(analytics_);
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
}

void AdExperienceAnswer::Answer(std::string_view event, int value) {
    if (analytics_) analytics_->LogEvent(event, IAnalytics::kLocation, event);
    if (settings_) {
        settings_->SetInt(kKey, value);
        settings_->Save();
    }
    if (MainMenuController::Instance) MainMenuController::Instance->Back();
}

}  // namespace game
