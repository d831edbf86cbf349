#pragma once
// The chip case window: a scrolling grid of tiles, the shop tile first, then every chip the
// player keeps. It follows the case's entries as they come and go, shown or not, and reopens
// at the top with its fade and scale in.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Localization.h"
#include "game/ui/BaseControlInformer.h"

namespace engine {
class Grid;
class ScrollView;
class TweenAlpha;
class TweenScale;
}  // namespace engine

namespace game {

class CaseTile;

class CaseControl : public BaseControlInformer, public engine::Injectable {
  public:
    static constexpr const char* kTileTemplate = "Windows/CaseTile";
    static constexpr const char* kCountKey = "Чипов: {0}";

    void Inject(engine::Container& container) override;
    void OnInject() override {}

    void Show() override;
    void Hide() override;
    // One tile per entry of the case, bound in order; the count and the hint for an empty case.
    void Sync();
    // The tiles in use, in the case's order (the shop tile first).
    std::vector<CaseTile*> Tiles() const;

    std::vector<std::pair<std::string, const engine::LabelWidget*>> NamedLabels() const override;
    // "Count" and "Items": the case's entries with their bound properties.
    void WriteBound(engine::JsonWriter& json) const override;

    // ---- scene values ----
    engine::ScrollView* scrollView = nullptr;
    engine::TweenAlpha* tweenAlpha = nullptr;
    engine::TweenScale* tweenScale = nullptr;
    engine::Grid* grid = nullptr;  // the scroll view's content; the tiles' parent
    engine::LabelWidget* Title = nullptr;
    engine::LabelWidget* CountLbl = nullptr;
    engine::LabelWidget* EmptyLbl = nullptr;  // shown while the case holds no chip

  private:
    void Follow();

    std::shared_ptr<engine::Localization> localization_;
    std::vector<CaseTile*> tiles_;  // created once and kept; the ones past the case hidden
    std::size_t used_ = 0;
    bool following_ = false;
};

}  // namespace game
