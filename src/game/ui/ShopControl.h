#pragma once
// The shop: a scrolling list of offers bought with dollars, a day of passive income
// (`BuyCoins`) at its start and the boost chips (`BuyChip` buttons) at its end. It covers
// the whole screen (the menu rests the city's camera while it shows) and always reopens at
// its start.
#include <string>
#include <utility>
#include <vector>

#include "game/ui/BaseControlInformer.h"

namespace engine {
class Camera;
class GameObject;
class ScrollView;
}  // namespace engine

namespace game {

class BuyChip;
class BuyCoins;

class ShopControl : public BaseControlInformer {
  public:
    // The stand-in camera takes the screen the city's camera knew.
    void Show() override;
    // Scrolls the list to its chips end.
    void ShowChips();
    // Puts the list back at its start.
    void Hide() override;

    std::vector<std::pair<std::string, const engine::LabelWidget*>> NamedLabels() const override;
    std::vector<std::pair<std::string, const engine::GameObject*>> NamedImages() const override;
    // "offers": each chip button with what it shows, and "coins": each coin offer.
    void WriteBound(engine::JsonWriter& json) const override;

    // ---- scene values ----
    engine::ScrollView* scrollView = nullptr;
    // Clears the screen behind the shop while the city's camera rests.
    engine::Camera* backdrop = nullptr;
    const engine::LabelWidget* Title = nullptr;
    std::vector<const BuyCoins*> coinOffers;
    std::vector<const BuyChip*> chipOffers;
    // The rewarded video's card of the doubling chip, hidden: that chip comes from the head-up
    // display's video button.
    const engine::GameObject* PlayAds = nullptr;
};

}  // namespace game
