#pragma once
// Shows a view-model's string property in a label, by binding name:
//
//   auto* coins = hud.CreateGameObject("Coins", hudRoot);
//   coins->AddComponent<LabelWidget>();
//   coins->AddComponent<BindText>("Player.CoinView");
//
// The name is resolved against the context of the nearest ContextView up the hierarchy when
// the object becomes active, and again when that view gets another context. Until the name
// resolves the label keeps its text; after that it follows every change of the property.
#include <cstdint>
#include <string>

#include "engine/binding/ContextView.h"
#include "engine/binding/PathBinding.h"
#include "engine/scene/CloneByCopy.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Widget.h"

namespace engine {

class BindText : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    BindText() = default;
    explicit BindText(std::string bindingPath) : path(std::move(bindingPath)) {}

    // Binding name under the view's context, e.g. "Player.CoinView".
    std::string path;
    // The label written to; the object's own LabelWidget when left null (a copy finds its own).
    NotCopied<LabelWidget*> label;

    // Whether the name currently resolves to a string property.
    bool bound() const { return AsStringProperty(bound_->binding.target()) != nullptr; }

    bool HasFrameHooks() const override { return false; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Rebind();
    void Show(BindableBase* member);

    // What this object is bound to; a copy binds afresh.
    struct Bound {
        Handle<ContextView> view;
        std::uint32_t viewToken = 0;
        PathBinding binding;
        bool warned = false;
    };
    NotCopied<Bound> bound_;
};

}  // namespace engine
