#pragma once
// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/util/BlockPool.h"

namespace engine {

class GameObject;
class Transform;

namespace pose_detail {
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
// Bitwise, so writing -0 over 0 (or a NaN) counts as a change, as it would in a composed result.
template <typename T>
inline bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace pose_detail

// A world frame: position, rotation and scale composed through the parents.
struct Pose {
    Vec3 position{};
    Quat rotation{};
    Vec3 scale = Vec3::One();
    Vec3 ToWorld(Vec3 local) const {
        return position + pose_detail::Rotate(rotation, Vec3::Scale(scale, local));
    }
    Vec3 ToLocal(Vec3 world) const {
        const Vec3 r = pose_detail::Rotate(rotation.Inverse(), world - position);
        // A zero scale axis cannot be inverted; keep that coordinate at zero rather than divide
        // by it.
        return {scale.x != 0.0f ? r.x / scale.x : 0.0f, scale.y != 0.0f ? r.y / scale.y : 0.0f,
                scale.z != 0.0f ? r.z / scale.z : 0.0f};
    }
};

// One of a transform's local values. It reads as the value itself (value() for its members);
// assigning a different value marks the transform's world pose, and its descendants', to be
// composed again.
template <typename T>
class LocalValue {
  public:
    LocalValue(Transform& owner, const T& value) : value_(value), owner_(&owner) {}
    LocalValue(const LocalValue&) = delete;
    // Copies the value only: the owner stays.
    LocalValue& operator=(const LocalValue& other) { return *this = other.value_; }
    inline LocalValue& operator=(const T& value);

    operator const T&() const { return value_; }
    const T& value() const { return value_; }

    // One coordinate of a vector.
    void SetX(float v) requires std::is_same_v<T, Vec3> { *this = Vec3{v, value_.y, value_.z}; }
    void SetY(float v) requires std::is_same_v<T, Vec3> { *this = Vec3{value_.x, v, value_.z}; }
    void SetZ(float v) requires std::is_same_v<T, Vec3> { *this = Vec3{value_.x, value_.y, v}; }

  private:
    T value_;
    Transform* owner_;
};

class Transform {
    // First, so that a read of a clean pose touches one cache line.
    mutable bool moved_ = true;  // world_ is stale (a new transform was never composed)
    mutable bool mayHaveCleanChild_ = false;  // a child was composed since this was last marked
    mutable Pose world_;
    Transform* parent_ = nullptr;

  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    LocalValue<Vec3> localPosition{*this, Vec3{}};
    LocalValue<Quat> localRotation{*this, Quat{}};
    LocalValue<Vec3> localScale{*this, Vec3::One()};

    // World-space values, composed through the parents (read from the kept pose).
    Vec3 position() const { return WorldPose().position; }
    Quat rotation() const { return WorldPose().rotation; }
    Vec3 lossyScale() const { return WorldPose().scale; }
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    // Maps a point from this transform's local space to world space and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // The frame an object's local position lives in (its parent's): for code that reads and
    // sets an object's world position in one go. Gives exactly what position() and
    // SetPosition() would. It reads the parent's kept pose in place, so it holds while the
    // parent does not move; across code that might move it, Keep() a copy first.
    struct ParentFrame {
        const Pose* pose = nullptr;  // none at the root
        Pose kept;
        Vec3 ToWorld(Vec3 local) const { return pose ? pose->ToWorld(local) : local; }
        Vec3 ToLocal(Vec3 world) const { return pose ? pose->ToLocal(world) : world; }
        void Keep() {
            if (pose) {
                kept = *pose;
                pose = &kept;
            }
        }
    };
    ParentFrame parentFrame() const {
        ParentFrame frame;
        if (parent_) frame.pose = &parent_->WorldPose();
        return frame;
    }

    Transform* parent() const { return parent_; }
    // Children in sibling order.
    const PooledVector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t i) const {
        return i < children_.size() ? children_[i] : nullptr;
    }
    // Re-parents (nullptr: to the scene root). With worldPositionStays the object keeps its world
    // position and rotation; otherwise its local values are kept. Refuses cycles (logged).
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;
    std::size_t GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

  private:
    friend class Scene;
    template <typename T>
    friend class LocalValue;
    void DetachFromParent();
    // This transform's world pose: the kept one unless it or a parent moved since it was
    // composed (see docs/ENGINE.md, "World poses").
    const Pose& WorldPose() const { return moved_ ? Recompose() : world_; }
    const Pose& Recompose() const;
    // Marks this transform and its descendants to be composed again. A marked transform's
    // descendants are all marked, so the walk stops at one already marked, and it visits the
    // children only if one of them was composed since this was last marked.
    void MarkMoved() {
        if (!moved_) MarkSubtree();
    }
    void MarkSubtree();

    GameObject* owner_;
    PooledVector<Transform*> children_;
};

template <typename T>
inline LocalValue<T>& LocalValue<T>::operator=(const T& value) {
    // Writing the same bits changes nothing a composition could see.
    if (!pose_detail::SameBits(value, value_)) {
        value_ = value;
        owner_->MarkMoved();
    }
    return *this;
}

// Moves obj to target's world position and rotation without changing obj's parent.
void SetInParent(GameObject& obj, const GameObject& target);

}  // namespace engine
