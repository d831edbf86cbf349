/*
 * Keeps the object's own flag and name lookup here, and leaves hierarchy links to its Transform
 * and activation and attachment to its Scene.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::parent() const {
    Transform* p = transform_.parent();
    return p ? &p->gameObject() : nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    transform_.SetParent(newParent ? &newParent->transform() : nullptr, worldPositionStays);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Stored before the refresh, which reads it. Under an inactive parent only this flag changes:
    // activeInHierarchy_ stays false and no hooks run.
    activeSelf_ = active;
    scene_->RefreshActivation(*this);
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (Transform* c : transform_.children())
        if (c->gameObject().name == childName) return &c->gameObject();
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    scene_->AttachComponent(*this, std::move(component));
}

}  // namespace engine
