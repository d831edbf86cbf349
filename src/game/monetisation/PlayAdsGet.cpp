/*
 * Ties the button to the offline-income window: the press notes the offer, and the reward has that
 * window pay and then closes all windows.
 */
#include "game/monetisation/PlayAdsGet.h"

#include "game/core/RootContext.h"
#include "game/economy/PassiveIncomeContext.h"
#include "game/ui/MainMenuController.h"

namespace game {

PlayAdsGet::~PlayAdsGet() {
    // Another button may have been enabled since, so only its own entry is cleared.
    if (instance == this) instance = nullptr;
}

void PlayAdsGet::OnEnable() { instance = this; }

namespace {
PassiveIncomeContext* Offer() {
    return RootContext::Instance ? RootContext::Instance->PassiveIncomeWindow.Get() : nullptr;
}
}  // namespace

void PlayAdsGet::OnClick() {
    const PassiveIncomeContext* window = Offer();
    // A note of the press, 0 without a window; Applay does not read it when paying.
    Add = window ? window->Add : 0.0;
    ShowVideo();
}

engine::Routine PlayAdsGet::Applay() {
    for (int i = 0; i < kFrameEnds; ++i) co_await engine::EndOfFrame();
    // The window credits its offer once, however often it is asked.
    if (PassiveIncomeContext* window = Offer()) window->Get2XOnClick();
    if (MainMenuController::Instance) MainMenuController::Instance->BackToRoot();
}

}  // namespace game
