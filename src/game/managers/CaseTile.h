#pragma once
// One tile of the chip case window, showing one entry of the case: the shop tile (its first),
// which opens the shop, or a chip, which a tap starts on the bank. The window keeps as many
// tiles as the case has entries and binds tile k to entry k. It answers `burgercity sim` to
// "shop" (the shop tile) and "chip:N" (the N-th chip after it).
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/managers/CaseItemContext.h"
#include "game/ui/ButtonName.h"

namespace engine {
class LabelWidget;
class SpriteWidget;
}  // namespace engine

namespace game {

class CaseTile : public engine::Component, public INamedButton {
  public:
    static constexpr const char* kShopIcon = "shopIcon";

    // Shows the entry; index is its place in the case (0: the shop tile).
    void Bind(std::shared_ptr<CaseItemContext> entry, int index);
    void OnClick();
    std::string ShortName() const override;

    const std::shared_ptr<CaseItemContext>& item() const { return item_; }

    // ---- scene values ----
    engine::SpriteWidget* icon = nullptr;
    engine::LabelWidget* timeLbl = nullptr;
    engine::LabelWidget* speedLbl = nullptr;
    engine::LabelWidget* shopLbl = nullptr;

    bool HasFrameHooks() const override { return false; }

  private:
    std::shared_ptr<CaseItemContext> item_;
    int index_ = 0;
};

}  // namespace game
