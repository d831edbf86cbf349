#include "game/economy/PassiveIncomeControl.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/core/RootContext.h"
#include "game/ui/LocalizedLabel.h"

namespace game {

void PassiveIncomeControl::Show() {
    const PassiveIncomeContext* context =
        RootContext::Instance ? RootContext::Instance->PassiveIncomeWindow.Get() : nullptr;
    if (!context) return;
    if (Time) Time->text = context->Time.Get();
    if (CoinView) CoinView->text = context->CoinView.Get();
    if (LimitText) {
        LimitText->key = context->LimitKey();
        LimitText->Refresh();
    } else if (Limit) {
        Limit->text = context->Limit.Get();
    }
    if (Take2xBtn) Take2xBtn->SetActive(false);
}

std::vector<std::pair<std::string, const engine::LabelWidget*>> PassiveIncomeControl::NamedLabels()
    const {
    return {
        {"Title", Title}, {"Text", Text}, {"Time", Time}, {"CoinView", CoinView}, {"Limit", Limit}};
}

}  // namespace game
