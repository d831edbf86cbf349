#pragma once
// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
#include <cstdint>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/util/BlockPool.h"

namespace engine {

class GameObject;

// A world frame: position, rotation and scale composed through the parents.
struct Pose {
    Vec3 position{};
    Quat rotation{};
    Vec3 scale = Vec3::One();
    Vec3 ToWorld(Vec3 local) const;
    Vec3 ToLocal(Vec3 world) const;
};

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition{};
    Quat localRotation{};
    Vec3 localScale = Vec3::One();

    // World-space values, composed through the parents.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    // Maps a point from this transform's local space to world space and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // The frame an object's local position lives in (its parent's), computed once: for code
    // that reads and sets an object's world position in one go without walking its parents
    // for each. Gives exactly what position() and SetPosition() would.
    struct ParentFrame {
        bool root = true;
        Pose pose;
        Vec3 ToWorld(Vec3 local) const { return root ? local : pose.ToWorld(local); }
        Vec3 ToLocal(Vec3 world) const { return root ? world : pose.ToLocal(world); }
    };
    ParentFrame parentFrame() const;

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
    void DetachFromParent();
    // This transform's world pose, recomputed only when its local values or a parent's pose
    // changed since it was last composed (see docs/ENGINE.md, "World poses").
    const Pose& WorldPose() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    PooledVector<Transform*> children_;

    // The cache. The local values are plain fields anyone may write, so a change is found by
    // comparing them with the copy the pose was composed from; a parent's recomputation gives
    // it a new stamp, which its children see.
    struct Locals {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    mutable Pose world_;
    mutable Locals composedFrom_;
    mutable std::uint64_t stamp_ = 0;        // 0: never composed
    mutable std::uint64_t parentStamp_ = 0;  // the parent's stamp it was composed with
};

// Moves obj to target's world position and rotation without changing obj's parent.
void SetInParent(GameObject& obj, const GameObject& target);

}  // namespace engine
