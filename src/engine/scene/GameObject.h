#pragma once
#include <cstdint>
// A scene object: a name, an active flag, a transform and its components. Created and owned
// by a Scene; never delete one yourself, call scene.Destroy(obj).
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    // The template this object was made from (empty when built by hand); Instantiate of this
    // object runs that template again.
    const std::string& templateName() const { return templateName_; }

    Scene& scene() const { return *scene_; }
    // Increases with every object made; the scene's object list is in this order.
    std::uint64_t creationOrder() const { return order_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const;
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    // Its own flag, and whether it and all its parents are active (what ticking looks at).
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // True once scene.Destroy was called on it or an ancestor; it goes at the end of the frame.
    bool IsDestroying() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (o->destroying_) return true;
        return false;
    }

    // Adds a component, constructed from args. If the object is active it is woken (Awake) and
    // enabled (OnEnable) before this returns; otherwise when it first becomes active.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // The first component that is a T. Widgets and views ask for the same few types every
    // frame, so the object remembers its last answers until its component list changes.
    template <typename T>
    T* GetComponent() const {
        const void* key = &lookupKey_<T>;
        for (const Lookup& l : lookups_)
            if (l.type == key) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        Lookup& slot = lookups_[nextLookup_];
        nextLookup_ = static_cast<std::uint8_t>((nextLookup_ + 1) % kLookups);
        // void* keeps a cross-cast's adjusted address (T may be an interface, not a Component).
        slot = {key, const_cast<void*>(static_cast<const void*>(found))};
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first; inactive objects are skipped unless
    // asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Every T on this object and its descendants, in the same order as GetComponentInChildren
    // visits them.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // The same into a vector the caller keeps (cleared first): no allocation once it is big
    // enough, for code that asks often.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        CollectInChildren(out, includeInactive);
    }
    // This object first, then its parents upward; inactive objects are skipped unless asked.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent())
            if (includeInactive || o->activeInHierarchy_)
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const PooledVector<std::unique_ptr<Component>>& components() const { return components_; }
    // Direct child by name, or nullptr.
    GameObject* FindChild(const std::string& childName) const;

  private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    // One address per looked-up type, the key of the lookup cache (writable, so no linker
    // folds two of them into one).
    template <typename T>
    static inline char lookupKey_ = 0;
    struct Lookup {
        const void* type = nullptr;
        void* found = nullptr;
    };
    static constexpr int kLookups = 3;
    // Forgets the remembered lookups: the component list changed.
    void ForgetLookups() {
        for (Lookup& l : lookups_) l = {};
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }

    Scene* scene_;
    std::string templateName_;
    Transform transform_;
    PooledVector<std::unique_ptr<Component>> components_;
    mutable Lookup lookups_[kLookups];
    mutable std::uint8_t nextLookup_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    std::uint64_t order_ = 0;  // creation order; the scene's object list is sorted by it
    // Set while a template builds the object: nothing inside wakes before it is complete.
    bool suspended_ = false;
    bool destroying_ = false;
};

}  // namespace engine
