#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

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

// Stamps are unique across all transforms, so a child composed under one parent never takes
// another parent's pose for the one it saw.
std::uint64_t nextStamp = 0;

// Bitwise, so a sign of zero or a NaN written into a local value counts as a change, as it
// would in the composed result.
template <typename T>
inline bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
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

// Composes from the parent's pose with the same float operations, in the same order, as
// walking down from the root each time would, so the cached values are exactly those. The
// chain is checked from the root down without recursion (hierarchies are shallow; above the
// first 32 levels it recurses once per 32).
const Pose& Transform::WorldPose() const {
    constexpr int kInline = 32;
    const Transform* chain[kInline];
    int depth = 0;
    const Transform* top = this;
    while (top && depth < kInline) {
        chain[depth++] = top;
        top = top->parent_;
    }
    const Pose* parentPose = top ? &top->WorldPose() : nullptr;
    for (int i = depth - 1; i >= 0; --i) {
        const Transform& t = *chain[i];
        const std::uint64_t parentStamp = t.parent_ ? t.parent_->stamp_ : 0;
        const Locals now{t.localPosition, t.localRotation, t.localScale};
        if (t.stamp_ == 0 || t.parentStamp_ != parentStamp ||
            !SameBits(now.position, t.composedFrom_.position) ||
            !SameBits(now.rotation, t.composedFrom_.rotation) ||
            !SameBits(now.scale, t.composedFrom_.scale)) {
            if (parentPose) {
                t.world_.position = parentPose->ToWorld(t.localPosition);
                t.world_.rotation = Compose(parentPose->rotation, t.localRotation);
                t.world_.scale = Vec3::Scale(parentPose->scale, t.localScale);
            } else {
                t.world_ = {t.localPosition, t.localRotation, t.localScale};
            }
            t.composedFrom_ = now;
            t.parentStamp_ = parentStamp;
            t.stamp_ = ++nextStamp;
        }
        parentPose = &t.world_;
    }
    return world_;
}

Transform::ParentFrame Transform::parentFrame() const {
    return parent_ ? ParentFrame{false, parent_->WorldPose()} : ParentFrame{};
}

// The parent's pose read in place (no copy of the frame).
Vec3 Transform::position() const {
    return parent_ ? parent_->WorldPose().ToWorld(localPosition) : localPosition;
}

Quat Transform::rotation() const {
    return parent_ ? Compose(parent_->WorldPose().rotation, localRotation) : localRotation;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->WorldPose().scale, localScale) : localScale;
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
