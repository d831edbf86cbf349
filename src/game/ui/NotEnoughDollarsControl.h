#pragma once
// The window that tells the player the dollars do not suffice (construction finished at once,
// chips, coin offers). Its button to the shop shows when the menu has a shop window that is not
// open already, with OK beside it; otherwise OK stands in the middle.
#include "game/ui/BaseControlInformer.h"

namespace engine {
class GameObject;
class SpriteWidget;
}  // namespace engine

namespace game {

class NotEnoughDollarsControl : public BaseControlInformer {
  public:
    static constexpr float kOkAside = 115.0f;
    void Show() override;
    std::vector<std::pair<std::string, const engine::LabelWidget*>> NamedLabels() const override;

    // Scene values.
    const engine::LabelWidget* Title = nullptr;
    const engine::LabelWidget* Text = nullptr;
    engine::GameObject* ShopBtn = nullptr;
    // Closes the window; it moves aside when the shop's button shows.
    engine::SpriteWidget* OkBtn = nullptr;
};

}  // namespace game
