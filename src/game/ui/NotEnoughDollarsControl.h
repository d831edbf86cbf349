#pragma once
// The window that tells the player the dollars do not suffice (construction finished at once,
// chips, coin offers). Its button to the shop shows only once the game has a shop window.
#include "game/ui/BaseControlInformer.h"

namespace engine {
class GameObject;
}

namespace game {

class NotEnoughDollarsControl : public BaseControlInformer {
public:
    void Show() override;
    std::vector<std::pair<std::string, const engine::LabelWidget*>> NamedLabels() const override;

    // Scene values.
    const engine::LabelWidget* Title = nullptr;
    const engine::LabelWidget* Text = nullptr;
    engine::GameObject* ShopBtn = nullptr;
};

}  // namespace game
