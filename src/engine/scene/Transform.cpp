#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// World position, rotation and scale of a transform, composed from the root down in one walk
// (asking each parent in turn would walk the hierarchy again at every level). The float
// operations are those of composing parent by parent, in the same order.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

constexpr Quat kIdentity{};

// Most of the game's objects are not rotated: skip the quaternion products for them. The only
// difference it can make is the sign of a zero coordinate.
Vec3 Rotate(Quat q, Vec3 v) { return q == kIdentity ? v : q * v; }
Quat Compose(Quat a, Quat b) {
    if (a == kIdentity) return b;
    if (b == kIdentity) return a;
    return a * b;
}

Pose WorldPose(const Transform& t) {
    // Game hierarchies are shallow; a deeper one composes what lies above the first 32 levels
    // first.
    constexpr int kInline = 32;
    const Transform* chain[kInline];
    int depth = 0;
    const Transform* top = &t;
    while (top && depth < kInline) {
        chain[depth++] = top;
        top = top->parent();
    }
    int i = depth - 1;
    Pose pose;
    if (top) {
        pose = WorldPose(*top);
    } else {
        const Transform& root = *chain[i--];
        pose = {root.localPosition, root.localRotation, root.localScale};
    }
    for (; i >= 0; --i) {
        const Transform& c = *chain[i];
        pose.position =
            pose.position + Rotate(pose.rotation, Vec3::Scale(pose.scale, c.localPosition));
        pose.rotation = Compose(pose.rotation, c.localRotation);
        pose.scale = Vec3::Scale(pose.scale, c.localScale);
    }
    return pose;
}

}  // namespace

Vec3 Transform::position() const {
    if (!parent_) return localPosition;
    const Pose p = WorldPose(*parent_);
    return p.position + Rotate(p.rotation, Vec3::Scale(p.scale, localPosition));
}

Quat Transform::rotation() const {
    return parent_ ? Compose(WorldPose(*parent_).rotation, localRotation) : localRotation;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(WorldPose(*parent_).scale, localScale) : localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Pose p = WorldPose(*this);
    return p.position + Rotate(p.rotation, Vec3::Scale(p.scale, local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Pose p = WorldPose(*this);
    Vec3 s = p.scale;
    Vec3 r = Rotate(p.rotation.Inverse(), world - p.position);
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
