/*
 * Plays the rating prompt's opening and decides from two stored values whether the menu should
 * offer it.
 */
#include "game/ui/SetRatingControl.h"

#include "engine/storage/SettingsStore.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/OpeningTweens.h"
#include "game/ui/PlayerSettings.h"

namespace game {

void SetRatingControl::Inject(engine::Container& container) {
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
    // Set even when no settings store was bound, so Show does not ask again on each opening.
    injected_ = true;
}

void SetRatingControl::Show() {
    // The menu shows a window before it first wakes: its services are asked for here then.
    if (!injected_) RequestInjection();
    PlayOpening({tweenAlpha, tweenScale}, PlayerSettings::ReducedMotion(settings_.get()));
}

// With IsSetRaiting unset, a countStart of 1 gives false and 2 gives true. Without a store the
// answer is false.
bool SetRatingControl::MayAsk(const engine::SettingsStore* settings) {
    return settings && settings->GetInt(kIsSetRaiting, 0) == 0 &&
           settings->GetInt(kCountStart, 0) > 1;
}

void SetRatingControl::AskAfterOfflineIncome(const engine::SettingsStore* settings) {
    if (MayAsk(settings) && MainMenuController::Instance)
        MainMenuController::Instance->ChangeState(MainMenuState::SetRating, true, false);
}

}  // namespace game
