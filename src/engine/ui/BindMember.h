#pragma once
// What every binder of a widget to a view-model member shares: the binding name, resolved
// against the context of the nearest ContextView up the hierarchy when the object becomes
// active and again whenever that view gets another context (a list row handed another item).
// Until the name resolves the widget keeps what it shows; after that it follows every change.
//
//   auto* name = card.CreateGameObject("Name", root);
//   name->AddComponent<LabelWidget>();
//   name->AddComponent<BindText>("Name");
//   name->AddComponent<BindColor>("NameColor");
//
// Each kind writes one member type into its own object's widget: BindText a string into a
// label, BindSprite a string into a sprite widget, BindColor a colour into a label or sprite
// widget, BindFill a float into a progress bar, BindActive a bool into whether a child object
// (by name) is shown. A member of another type is warned about once and left alone.
#include <cstdint>
#include <string>

#include "engine/binding/ContextView.h"
#include "engine/binding/PathBinding.h"
#include "engine/scene/CloneByCopy.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class BindMember : public Component {
  public:
    BindMember() = default;
    explicit BindMember(std::string bindingPath) : path(std::move(bindingPath)) {}

    // Binding name under the view's context, e.g. "Player.CoinView" or, in a list row, "Name".
    std::string path;

    // Whether the name currently resolves to a member of the kind this binder shows.
    bool bound() const { return bound_->accepted; }

    bool HasFrameHooks() const override { return false; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

    // Shows the member in the widget; false when it is not of this binder's kind.
    virtual bool Show(BindableBase& member) = 0;
    // The member kind, for the warning ("a string property").
    virtual const char* KindName() const = 0;

  private:
    void Rebind();
    void Apply(BindableBase* member);

    // What this object is bound to; a copy binds afresh.
    struct Bound {
        Handle<ContextView> view;
        std::uint32_t viewToken = 0;
        PathBinding binding;
        Context* context = nullptr;  // the one bound to, so a repeated hand-over costs nothing
        bool accepted = false;
        bool warned = false;
    };
    NotCopied<Bound> bound_;
};

}  // namespace engine
