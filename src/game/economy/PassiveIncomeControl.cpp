/*
 * Copies the texts of the offline-income view-model into the window's labels whenever the window
 * is shown, and lays out its one or two buttons. Inject only notes whether an advertising service
 * is bound; Show turns that into a visible or hidden second button. Labels and buttons left unset
 * are skipped.
 */
#include "game/economy/PassiveIncomeControl.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/core/RootContext.h"
#include "game/services/IAdvertising.h"
#include "game/ui/LocalizedLabel.h"

namespace game {

void PassiveIncomeControl::Inject(engine::Container& container) {
    videos_ = container.IsBound<IAdvertising>();
    injected_ = true;
}

void PassiveIncomeControl::Show() {
    // The menu shows a window before it first wakes: its services are asked for here then.
    if (!injected_) RequestInjection();
    const PassiveIncomeContext* context =
        RootContext::Instance ? RootContext::Instance->PassiveIncomeWindow.Get() : nullptr;
    // Without the root or its view-model the window keeps its former texts and layout.
    if (!context) return;
    if (Time) Time->text = context->Time.Get();
    if (CoinView) CoinView->text = context->CoinView.Get();
    // LimitText takes the key rather than the finished text; the plain label is the fallback.
    if (LimitText) {
        LimitText->key = context->LimitKey();
        LimitText->Refresh();
    } else if (Limit) {
        Limit->text = context->Limit.Get();
    }
    if (Take2xBtn) Take2xBtn->SetActive(videos_);
    if (auto* take = TakeBtn ? TakeBtn->GetComponent<engine::Widget>() : nullptr)
        take->offset.x = videos_ && Take2xBtn ? -kPairOffset : 0.0f;
    if (auto* twice = Take2xBtn ? Take2xBtn->GetComponent<engine::Widget>() : nullptr)
        twice->offset.x = kPairOffset;
}

std::vector<std::pair<std::string, const engine::LabelWidget*>> PassiveIncomeControl::NamedLabels()
    const {
    return {
        {"Title", Title}, {"Text", Text}, {"Time", Time}, {"CoinView", CoinView}, {"Limit", Limit}};
}

}  // namespace game
