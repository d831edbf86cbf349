#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

inline bool IsIdentity(const Quat& q) {
    return q.w == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f;
}

// Most of the game's objects are not rotated: skip the quaternion products for them. The only
// difference it can make is the sign of a zero coordinate.
inline Vec3 Rotate(const Quat& q, Vec3 v) { return IsIdentity(q) ? v : q * v; }
inline Quat Compose(const Quat& a, const Quat& b) {
    if (IsIdentity(a)) return b;
    if (IsIdentity(b)) return a;
    return a * b;
}

// The world frame composed from the root down in one walk (asking each parent in turn would
// walk the hierarchy again at every level). The float operations are those of composing
// parent by parent, in the same order.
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
        pose.position = pose.ToWorld(c.localPosition);
        pose.rotation = Compose(pose.rotation, c.localRotation);
        pose.scale = Vec3::Scale(pose.scale, c.localScale);
    }
    return pose;
}

}  // namespace

Vec3 Pose::ToWorld(Vec3 local) const {
    return position + Rotate(rotation, Vec3::Scale(scale, local));
}

Vec3 Pose::ToLocal(Vec3 world) const {
    const Vec3 r = Rotate(rotation.Inverse(), world - position);
    // A zero scale axis cannot be inverted; keep that coordinate at zero rather than divide by it.
    return {scale.x != 0.0f ? r.x / scale.x : 0.0f, scale.y != 0.0f ? r.y / scale.y : 0.0f,
            scale.z != 0.0f ? r.z / scale.z : 0.0f};
}

Transform::ParentFrame Transform::parentFrame() const {
    return parent_ ? ParentFrame{false, WorldPose(*parent_)} : ParentFrame{};
}

Vec3 Transform::position() const { return parentFrame().ToWorld(localPosition); }

Quat Transform::rotation() const {
    return parent_ ? Compose(WorldPose(*parent_).rotation, localRotation) : localRotation;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(WorldPose(*parent_).scale, localScale) : localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return WorldPose(*this).ToWorld(local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const { return WorldPose(*this).ToLocal(world); }

void Transform::SetPosition(Vec3 world) { localPosition = parentFrame().ToLocal(world); }

void Transform::SetRotation(Quat world) {
    localRotation = parent_ ? Compose(WorldPose(*parent_).rotation.Inverse(), world) : world;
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
