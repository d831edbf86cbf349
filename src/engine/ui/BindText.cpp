/*
 * Copies a view-model string into a label. OnEnable finds the ContextView above the object and
 * subscribes to its context changes; Rebind then points binding_ at the current context, with Show
 * as the callback that writes the text. OnDisable drops both the binding and the subscription.
 */
#include "engine/ui/BindText.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void BindText::OnEnable() {
    if (!label) label = gameObject().GetComponent<LabelWidget>();
    auto* view = gameObject().GetComponentInParent<ContextView>();
    if (!view) {
        Log::Warning("BindText \"" + path + "\" on " + gameObject().name +
                     ": no ContextView above it; put the label under one");
        return;
    }
    view_ = HandleOf(view);
    viewToken_ = view->OnContextChanged.Subscribe([this] { Rebind(); });
    // The subscription only covers later changes, so a context that is already there has to be
    // bound here.
    Rebind();
}

void BindText::OnDisable() {
    binding_.Unbind();
    // The view may already be gone when the scene ends; then so is its event.
    if (auto* view = scene().Resolve(view_)) view->OnContextChanged.Unsubscribe(viewToken_);
    view_ = {};
    viewToken_ = 0;
}

void BindText::Rebind() {
    auto* view = scene().Resolve(view_);
    // Without a view or context the binding is released, but the label's text is not touched.
    if (!view || !view->sharedContext()) {
        binding_.Unbind();
        return;
    }
    binding_.Bind(view->sharedContext(), path, [this](BindableBase* member) { Show(member); });
}

void BindText::Show(BindableBase* member) {
    if (!member) return;  // not there yet: the label keeps what it shows
    const std::string* text = AsStringProperty(member);
    if (!text) {
        // warned_ is never reset, so a component logs this once, however often Show runs.
        if (!warned_)
            Log::Warning("BindText \"" + path + "\" on " + gameObject().name +
                         ": the name is not a string property");
        warned_ = true;
        return;
    }
    if (label) label->text = *text;
}

}  // namespace engine
