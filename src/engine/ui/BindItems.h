#pragma once
// Shows an observable collection of view-models as rows: one copy of the row template per
// item under this object, each row's ContextView holding its item, so that the binders inside
// the row (BindText, BindSprite, ...) show that item. It follows the collection by name like
// every binder (BindMember.h):
//
//   auto* grid = scene.CreateGameObject("Cards", content)->AddComponent<Grid>();
//   grid->gameObject().AddComponent<BindItems>("ManagerWindow.ItemsSpeed", "ManagerCard");
//
// Rows are made as the collection first grows and kept for the whole life of the object:
// a row beyond the collection's length is hidden, and reused when it grows again, so a list
// that is shown again or changes its items creates nothing. A row is handed its item only when
// the item differs, and with a Grid on this object the rows are laid out at once.
#include <string>
#include <vector>

#include "engine/ui/BindMember.h"

namespace engine {

class GameObject;

class BindItems : public BindMember {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    BindItems() = default;
    BindItems(std::string bindingPath, std::string rowTemplateName)
        : BindMember(std::move(bindingPath)), rowTemplate(std::move(rowTemplateName)) {}

    // The template each row is a copy of; its root carries a ContextView (one is added if not).
    std::string rowTemplate;

    // Rows made so far, shown or not, in item order.
    const std::vector<GameObject*>& rows() const { return rows_.get(); }
    // Rows showing an item now.
    std::size_t shownRows() const { return shown_; }

  protected:
    bool Show(BindableBase& member) override;
    const char* KindName() const override { return "a collection"; }

  private:
    NotCopied<std::vector<GameObject*>> rows_;
    std::size_t shown_ = 0;
};

}  // namespace engine
