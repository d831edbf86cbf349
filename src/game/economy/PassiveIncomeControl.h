#pragma once
// The offline-income window (menu state PassiveIncome): the time away, the coins earned, the
// link that held them back, and the button that takes them. Where the game has videos to show,
// the button that doubles them through a video stands beside it; without, it stays hidden.
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "game/ui/BaseControlInformer.h"

namespace engine {
class GameObject;
class LabelWidget;
}  // namespace engine

namespace game {

class LocalizedLabel;

class PassiveIncomeControl : public BaseControlInformer, public engine::Injectable {
  public:
    // The two buttons' centres, side by side; the take button alone stands in the middle.
    static constexpr float kPairOffset = 120.0f;

    void Inject(engine::Container& container) override;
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
    engine::GameObject* Take2xBtn = nullptr;  // shown with an advertising service

  private:
    bool injected_ = false;
    bool videos_ = false;
};

}  // namespace game
