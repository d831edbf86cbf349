/*
 * Resolves services by type and creates them on first request. Binding fills a map keyed by
 * interface type; GetErased returns the stored instance or runs the binding's factory, which may
 * ask the container for further services. Construction comes first, then storing, then injection.
 */
#include "engine/di/Container.h"

#include "engine/log/Log.h"

namespace engine {

void Container::LogError(const std::string& typeName, const std::string& what) {
    engine::Log::Error("Container: " + typeName + ": " + what);
}

void Container::Store(std::type_index type, Binding binding) {
    auto it = bindings_.find(type);
    if (it != bindings_.end()) {
        engine::Log::Warning("Container: " + binding.name +
                             " was bound already; the new binding replaces it");
        // Objects already handed out live on with their holders; later requests see the new
        // binding.
        it->second = std::move(binding);
        return;
    }
    bindings_.emplace(type, std::move(binding));
}

std::shared_ptr<void> Container::GetErased(std::type_index type, const std::string& name) {
    auto it = bindings_.find(type);
    if (it == bindings_.end()) {
        LogError(name, "not bound; call Bind<" + name + ", Impl>() or BindInstance<" + name +
                           ">() first");
        return nullptr;
    }
    Binding& b = it->second;
    // Bindings made by BindInstance return here, so their empty create function is not called.
    if (b.instance) return b.instance;
    // If A's constructor asks for B and B's asks for A, the second request for A ends here instead
    // of recursing forever.
    if (b.creating) {
        LogError(name,
                 "asked for while it is being created (a cycle of constructors); get it in "
                 "OnInject instead");
        return nullptr;
    }
    b.creating = true;
    Created made = b.create(*this);
    // `it` stays valid: std::map nodes do not move when other bindings are added meanwhile.
    b.creating = false;
    b.instance = made.instance;
    // Stored before injection, so services that refer to each other find this one.
    if (made.injectable) Inject(*made.injectable);
    return made.instance;
}

void Container::Inject(Injectable& target) {
    target.Inject(*this);
    target.OnInject();
}

}  // namespace engine
