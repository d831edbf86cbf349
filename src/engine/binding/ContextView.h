#pragma once
// The root view object of a window tree: holds the context its widgets bind to by name.
#include <memory>

#include "engine/binding/Property.h"
#include "engine/scene/Component.h"
#include "engine/util/Event.h"

namespace engine {

class ContextView : public Component {
  public:
    void SetContext(std::shared_ptr<Context> context) {
        context_ = std::move(context);
        TryCall(OnContextChanged);
    }
    Context* context() const { return context_.get(); }
    const std::shared_ptr<Context>& sharedContext() const { return context_; }
    // Resolves a binding name ("Player.CoinView") against the held context.
    BindableBase* Find(std::string_view path) const {
        return context_ ? context_->Find(path) : nullptr;
    }
    Event<> OnContextChanged;

    bool HasFrameHooks() const override { return false; }

  private:
    std::shared_ptr<Context> context_;
};

}  // namespace engine
