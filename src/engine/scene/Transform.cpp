#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

using pose_detail::Compose;

// Composes from the parent's pose with the same float operations, in the same order, as
// walking down from the root each time would, so the kept values are exactly those. Only the
// marked levels are composed: up from this one to the first unmarked parent, then back down
// without recursion (hierarchies are shallow; above the first 32 levels it recurses once per 32).
const Pose& Transform::Recompose() const {
    constexpr int kInline = 32;
    const Transform* chain[kInline];
    int depth = 0;
    const Transform* top = this;
    while (top && top->moved_ && depth < kInline) {
        chain[depth++] = top;
        top = top->parent_;
    }
    // top is the first unmarked parent, a marked one past the inline chain, or none.
    const Pose* parentPose = top ? &top->WorldPose() : nullptr;
    for (int i = depth - 1; i >= 0; --i) {
        const Transform& t = *chain[i];
        if (t.parent_) t.parent_->mayHaveCleanChild_ = true;
        if (parentPose) {
            t.world_.position = parentPose->ToWorld(t.localPosition);
            t.world_.rotation = Compose(parentPose->rotation, t.localRotation);
            t.world_.scale = Vec3::Scale(parentPose->scale, t.localScale);
        } else {
            t.world_ = {t.localPosition, t.localRotation, t.localScale};
        }
        t.moved_ = false;
        parentPose = &t.world_;
    }
    return world_;
}

void Transform::MarkSubtree() {
    moved_ = true;
    if (!mayHaveCleanChild_) return;
    mayHaveCleanChild_ = false;
    for (Transform* child : children_) child->MarkMoved();
}

Vec3 Transform::TransformPoint(Vec3 local) const { return WorldPose().ToWorld(local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const { return WorldPose().ToLocal(world); }

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->WorldPose().ToLocal(world) : world;
}

void Transform::SetRotation(Quat world) {
    localRotation = parent_ ? Compose(parent_->WorldPose().rotation.Inverse(), world) : world;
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
    MarkMoved();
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
    MarkMoved();  // composed under another parent now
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
