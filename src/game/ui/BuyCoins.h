#pragma once
// The shop's offer of a day of passive income for dollars. Its figure is the day's coins at
// the rate of the moment the offer shows; a press pays the price and credits the day's coins
// at the rate of the press, with a coin burst from the button.
#include <cstdint>

#include "engine/scene/Component.h"
#include "game/ui/ButtonName.h"

namespace engine {
class GameObject;
class LabelWidget;
}  // namespace engine

namespace game {

class BuyCoins : public engine::Component {
  public:
    static constexpr double kDay = 86400.0;  // seconds of passive income an offer sells

    engine::LabelWidget* countLbl = nullptr;
    std::int32_t price = 500;
    // Where the coin burst starts: a point that follows the button in the user interface's
    // world.
    engine::GameObject* fromBoom = nullptr;

    // The day's coins at the wallet's rate now.
    static double DayOfIncome();
    // Fills countLbl.
    void Refresh();
    // Pays and credits, or opens the not-enough-dollars window over the shop.
    void OnClick();

    bool HasFrameHooks() const override { return false; }

  protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace game
