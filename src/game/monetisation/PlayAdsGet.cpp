#include "game/monetisation/PlayAdsGet.h"

#include "game/core/RootContext.h"
#include "game/economy/PassiveIncomeContext.h"
#include "game/economy/PlayerComtext.h"
#include "game/ui/MainMenuController.h"

namespace game {

PlayAdsGet::~PlayAdsGet() {
    if (instance == this) instance = nullptr;
}

void PlayAdsGet::OnEnable() { instance = this; }

void PlayAdsGet::OnClick() {
    const PassiveIncomeContext* window =
        RootContext::Instance ? RootContext::Instance->PassiveIncomeWindow.Get() : nullptr;
    Add = window ? window->Add : 0.0;
    ShowVideo();
}

engine::Routine PlayAdsGet::Applay() {
    for (int i = 0; i < kFrameEnds; ++i) co_await engine::EndOfFrame();
    MainMenuController* menu = MainMenuController::Instance;
    if (menu) menu->BoomCoin({});
    if (PlayerComtext::instance) PlayerComtext::instance->ChangeCoins(Add * 2.0);
    if (menu) menu->BackToRoot();
}

}  // namespace game
