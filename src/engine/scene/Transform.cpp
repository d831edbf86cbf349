#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale) : localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return position() + rotation() * Vec3::Scale(lossyScale(), local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 s = lossyScale();
    Vec3 r = rotation().Inverse() * (world - position());
    // A zero scale axis cannot be inverted; keep that coordinate at zero rather than divide by it.
    return {s.x != 0.0f ? r.x / s.x : 0.0f, s.y != 0.0f ? r.y / s.y : 0.0f,
            s.z != 0.0f ? r.z / s.z : 0.0f};
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quat world) {
    localRotation = parent_ ? parent_->rotation().Inverse() * world : world;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("Transform.SetParent: \"" + owner_->name +
                   "\" cannot become a child of its own descendant \"" + newParent->owner_->name +
                   "\"; detach that descendant first");
        return;
    }
    if (newParent && &newParent->owner_->scene() != &owner_->scene()) {
        Log::Error("Transform.SetParent: \"" + owner_->name +
                   "\" and its new parent live in different scenes");
        return;
    }
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    owner_->scene().RefreshActivation(*owner_);
}

std::size_t Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<std::size_t>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& c = parent_->children_;
    std::erase(c, this);
    c.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    auto& c = parent_->children_;
    std::erase(c, this);
    c.insert(c.begin(), this);
}

void SetInParent(GameObject& obj, const GameObject& target) {
    obj.transform().SetPosition(target.transform().position());
    obj.transform().SetRotation(target.transform().rotation());
}

}  // namespace engine
