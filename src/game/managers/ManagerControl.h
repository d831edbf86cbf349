#pragma once
// The roster window's control, the informer of the menu state ManagerInfo: it shows one page
// of waiting managers at a time (their cards in a grid inside the scroll view), shows the
// current card only while the building has a manager, and refreshes every card at each fixed
// step while the window is open. The view-model is the root's ManagerWindow, which the
// window's widgets bind to by name ("PriceStr", "CurrentItem.Name", "ItemsSpeed").
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Color.h"
#include "game/managers/ManagerType.h"
#include "game/ui/BaseControlInformer.h"

namespace engine {
class GameObject;
class Grid;
class ScrollView;
class TweenAlpha;
class TweenScale;
}  // namespace engine

namespace game {

class ManagerItemContext;
class ManagerWindowContext;
class PagesManagerBtn;

class ManagerControl : public BaseControlInformer {
  public:
    // The menu's roster control, or null while there is none.
    static ManagerControl* Instance();

    // ---- scene values ----
    engine::Color luser, norm, good;  // the cards' name colours by grade
    engine::Color disableBtn;         // the tabs of the pages not shown
    std::vector<PagesManagerBtn*> pages;
    std::vector<engine::Grid*> tables;  // the pages' card grids
    engine::ScrollView* scrollView = nullptr;
    engine::GameObject* SpeedPageGo = nullptr;
    engine::GameObject* SpeedLoadPageGo = nullptr;
    engine::GameObject* PricePageGo = nullptr;
    engine::TweenScale* tweenScale = nullptr;  // played on the current card at an assignment
    engine::GameObject* CurrentItem = nullptr;
    engine::TweenAlpha* tweenAlpha2 = nullptr;  // the window's opening
    engine::TweenScale* tweenScale2 = nullptr;
    // Shown instead of the current card while the building has no manager.
    engine::GameObject* EmptyItem = nullptr;
    const engine::LabelWidget* Title = nullptr;
    const engine::LabelWidget* PriceLbl = nullptr;  // shows PriceStr

    // ---- run time ----
    std::shared_ptr<ManagerWindowContext> windowContext;

    void Show() override;
    void PlayTween();
    // Tints the tabs and shows the page of the kind (Empty leaves the pages as they are), from
    // its start.
    void SelectPage(ManagerType type);
    // Shows the page and makes it the view-model's page.
    void OnChangePage(ManagerType type);
    // The page shown now; Empty before any.
    ManagerType ShownPage() const;
    // The cards of the page shown, in order.
    std::vector<std::shared_ptr<ManagerItemContext>> ShownCards() const;

    std::vector<std::pair<std::string, const engine::LabelWidget*>> NamedLabels() const override;
    std::optional<std::string> PriceColor() const override;
    // "SelectPageType", "Count", "price", "CurrentItem" (a card or null) and "Items" (the
    // cards of the page shown), each card by its bound properties.
    void WriteBound(engine::JsonWriter& json) const override;

    bool HasFrameHooks() const override { return true; }

  protected:
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    // The view-model, and the window's view bound to it.
    void TakeContext();
    // The current card while the building has a manager, else the empty slot's hint.
    void ShowCurrent();
    void ResetScroll();
    engine::GameObject* PageOf(ManagerType type) const;

    bool started_ = false;  // the first page was chosen
};

}  // namespace game
