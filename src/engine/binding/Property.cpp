/*
 * Looks up dotted names recursively, each context resolving the first part and passing the
 * remainder to its child.
 */
#include "engine/binding/Property.h"

namespace engine {

BindableBase* Context::Find(std::string_view path) {
    auto dot = path.find('.');
    auto head = path.substr(0, dot);
    auto it = members_.find(head);
    if (it == members_.end()) return nullptr;
    if (dot == std::string_view::npos) return it->second;
    Context* child = it->second->AsContext();
    return child ? child->Find(path.substr(dot + 1)) : nullptr;
}

std::vector<std::string> Context::Names() const {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted, not in registration order.
    for (auto& [name, _] : members_) out.push_back(name);
    return out;
}

}  // namespace engine
