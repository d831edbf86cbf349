#pragma once
// A shop button that sells one chip kind: a tap shows that chip in the purchase window over
// the shop. It answers `burgercity sim` to "buyChip:ID".
#include <string>

#include "engine/scene/Component.h"
#include "game/ui/ButtonName.h"

namespace engine {
class LabelWidget;
class SpriteWidget;
}  // namespace engine

namespace game {

class BuyChip : public engine::Component, public INamedButton {
  public:
    int Id = 0;  // the chip kind it sells

    void OnClick();
    std::string ShortName() const override { return "buyChip:" + std::to_string(Id); }

    // What the button shows of its chip (scene values).
    engine::SpriteWidget* icon = nullptr;
    engine::LabelWidget* speedLbl = nullptr;
    engine::LabelWidget* timeLbl = nullptr;
    engine::LabelWidget* priceLbl = nullptr;

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
