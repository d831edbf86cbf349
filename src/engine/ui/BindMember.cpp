/*
 * Ties a widget to a named member through the nearest view above it. Enabling subscribes to the
 * view's context changes and binds at once; each change leads to Rebind, and the binding reports
 * the member to Apply, which lets the subclass show it. Disabling undoes both.
 */
#include "engine/ui/BindMember.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void BindMember::OnEnable() {
    auto* view = gameObject().GetComponentInParent<ContextView>();
    if (!view) {
        Log::Warning(std::string(TypeName()) + " \"" + path + "\" on " + gameObject().name +
                     ": no ContextView above it; put the widget under one");
        return;
    }
    bound_->view = HandleOf(view);
    bound_->viewToken = view->OnContextChanged.Subscribe([this] { Rebind(); });
    // The view may already hold a context, for which no change event would come.
    Rebind();
}

void BindMember::OnDisable() {
    bound_->binding.Unbind();
    // Must be cleared with the binding: Rebind returns early on an equal context, so enabling
    // again under the same one would otherwise stay unbound.
    bound_->context = nullptr;
    bound_->accepted = false;
    // The view may already be gone when the scene ends; then so is its event.
    if (auto* view = scene().Resolve(bound_->view))
        view->OnContextChanged.Unsubscribe(bound_->viewToken);
    bound_->view = {};
    bound_->viewToken = 0;
}

void BindMember::Rebind() {
    auto* view = scene().Resolve(bound_->view);
    if (!view || !view->sharedContext()) {
        bound_->binding.Unbind();
        bound_->context = nullptr;
        bound_->accepted = false;
        return;
    }
    if (bound_->context == view->context()) return;  // handed the same context again
    bound_->context = view->context();
    bound_->binding.Bind(view->sharedContext(), path,
                         [this](BindableBase* member) { Apply(member); });
}

void BindMember::Apply(BindableBase* member) {
    if (!member) {  // not there yet: the widget keeps what it shows
        bound_->accepted = false;
        return;
    }
    bound_->accepted = Show(*member);
    // The flag is not reset on disable or rebind, so one binder warns once at most.
    if (!bound_->accepted && !bound_->warned) {
        Log::Warning(std::string(TypeName()) + " \"" + path + "\" on " + gameObject().name +
                     ": the name is not " + KindName());
        bound_->warned = true;
    }
}

}  // namespace engine
