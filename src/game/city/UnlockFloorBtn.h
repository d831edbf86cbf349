#pragma once
// The button on the next free plot that buys the next floor: its coin price, white while the
// coins cover it and red otherwise, and the caption "Новый ресторан". A tap on the plot buys.
#include <memory>

#include "engine/render/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class CityController;

class UnlockFloorBtn : public engine::Component, public engine::ITapHandler {
  public:
    static constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kRed{1.0f, 0.3f, 0.25f, 1.0f};

    CityController* city = nullptr;
    // Coin price of the next floor.
    double Price = 0.0;
    // The id of the floor this button buys (the current number of floors + 1).
    int maxId = 0;
    engine::Label* unlockPriceLbl = nullptr;
    engine::Label* txt = nullptr;  // the caption, localised by its own LocalizedLabel

    ~UnlockFloorBtn() override;

    void Init(CityController* city, int maxId);
    void OnClick();
    void OnTap() override { OnClick(); }
    void UpdatePriceColor();
    // Whether the coins cover the price (the label is white).
    bool IsAffordable() const;

    bool HasFrameHooks() const override { return false; }

  protected:
    void OnDestroy() override;

  private:
    void Subscribe();
    engine::Routine SubscribeLater();

    std::uint32_t coinToken_ = 0;
};

}  // namespace game
