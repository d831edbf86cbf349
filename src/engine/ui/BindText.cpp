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
    bound_->view = HandleOf(view);
    bound_->viewToken = view->OnContextChanged.Subscribe([this] { Rebind(); });
    Rebind();
}

void BindText::OnDisable() {
    bound_->binding.Unbind();
    // The view may already be gone when the scene ends; then so is its event.
    if (auto* view = scene().Resolve(bound_->view))
        view->OnContextChanged.Unsubscribe(bound_->viewToken);
    bound_->view = {};
    bound_->viewToken = 0;
}

void BindText::Rebind() {
    auto* view = scene().Resolve(bound_->view);
    if (!view || !view->sharedContext()) {
        bound_->binding.Unbind();
        return;
    }
    bound_->binding.Bind(view->sharedContext(), path,
                         [this](BindableBase* member) { Show(member); });
}

void BindText::Show(BindableBase* member) {
    if (!member) return;  // not there yet: the label keeps what it shows
    const std::string* text = AsStringProperty(member);
    if (!text) {
        if (!bound_->warned)
            Log::Warning("BindText \"" + path + "\" on " + gameObject().name +
                         ": the name is not a string property");
        bound_->warned = true;
        return;
    }
    if (label) label->text = *text;
}

}  // namespace engine
