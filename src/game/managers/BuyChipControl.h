#pragma once
// The chip purchase window, bound to the root's purchase view-model: the chip's icon, its
// multiplier, duration and description, and either its buy offer with the price or, once
// bought, the offer to use it at once (the close button leaves it in the case).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Localization.h"
#include "game/ui/BaseControlInformer.h"

namespace engine {
class GameObject;
class SpriteWidget;
}  // namespace engine

namespace game {

class BuyChipContext;

class BuyChipControl : public BaseControlInformer, public engine::Injectable {
  public:
    static constexpr const char* kTimeKey = "Время действия: {0}";

    void Inject(engine::Container& container) override;
    void OnInject() override {}

    void Show() override;
    // Fills every widget from the view-model.
    void Refresh();

    std::vector<std::pair<std::string, const engine::LabelWidget*>> NamedLabels() const override;
    std::vector<std::pair<std::string, const engine::GameObject*>> NamedImages() const override;
    // "isBuy" and "Item", the view-model's chip with its bound properties.
    void WriteBound(engine::JsonWriter& json) const override;

    // ---- scene values ----
    engine::LabelWidget* Title = nullptr;
    engine::SpriteWidget* Icon = nullptr;
    engine::LabelWidget* Speed = nullptr;
    engine::LabelWidget* Time = nullptr;
    engine::LabelWidget* Desc = nullptr;
    engine::LabelWidget* Price = nullptr;   // on the buy button
    engine::LabelWidget* InCase = nullptr;  // "the chip is in your case", once bought
    engine::GameObject* BuyBtn = nullptr;
    engine::GameObject* UseBtn = nullptr;

  private:
    static BuyChipContext* Context();
    void Follow();

    std::shared_ptr<engine::Localization> localization_;
    bool following_ = false;
};

}  // namespace game
