#pragma once
// The offline-income window (menu state PassiveIncome): the time away, the coins earned, the
// link that held them back, and the button that takes them. The button that doubles them
// (through a video) stays hidden.
#include "game/ui/BaseControlInformer.h"

namespace engine {
class GameObject;
class LabelWidget;
}  // namespace engine

namespace game {

class LocalizedLabel;

class PassiveIncomeControl : public BaseControlInformer {
  public:
    // Fills the labels from the view-model (RootContext's PassiveIncomeWindow).
    void Show() override;
    std::vector<std::pair<std::string, const engine::LabelWidget*>> NamedLabels() const override;

    // ---- scene values ----
    engine::LabelWidget* Title = nullptr;
    engine::LabelWidget* Text = nullptr;
    engine::LabelWidget* Time = nullptr;
    engine::LabelWidget* CoinView = nullptr;
    engine::LabelWidget* Limit = nullptr;
    LocalizedLabel* LimitText = nullptr;  // on Limit's object: the weakest link's key
    engine::GameObject* TakeBtn = nullptr;
    engine::GameObject* Take2xBtn = nullptr;  // hidden
};

}  // namespace game
