#include "game/monetisation/PlayAdsGet.h"

#include "game/core/RootContext.h"
#include "game/economy/PassiveIncomeContext.h"

namespace game {

PlayAdsGet::~PlayAdsGet() {
    if (instance == this) instance = nullptr;
}

void PlayAdsGet::OnEnable() { instance = this; }

void PlayAdsGet::OnClick() { ShowVideo(); }

engine::Routine PlayAdsGet::Applay() {
    for (int i = 0; i < kFrameEnds; ++i) co_await engine::EndOfFrame();
    if (PassiveIncomeContext* window =
            RootContext::Instance ? RootContext::Instance->PassiveIncomeWindow.Get() : nullptr)
        window->Get2XOnClick();
}

}  // namespace game
