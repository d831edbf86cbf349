#pragma once
// The scene owns every game object (in creation order) and their components, hands out safe
// handles, keeps the templates, and runs the per-frame passes for the Engine.
//
// Objects and components created during a pass join the next pass; Destroy only marks, and
// the marked go in FlushDestroyed at the end of the frame. Only active and enabled components
// are in the pass lists, and a pass lists only those whose class overrides its hook, so
// inactive ones and ones without frame work cost nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/PassList.h"
#include "engine/util/Event.h"

namespace engine {

class InjectionRoot;
class Time;

// Builds a template's content into the (already created, named) root object: components,
// children, local layout. Nothing inside wakes until the factory has returned.
using TemplateFactory = std::function<void(GameObject& root)>;

class Scene {
  public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Ends the scene: every object is destroyed (OnDisable, OnDestroy), then OnUnloaded fires.
    ~Scene();

    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame; the object's children go with it.
    void Destroy(GameObject* object);
    // Removes one component, deferred to the end of the frame.
    void Destroy(Component* component);
    // Destroys everything now (scene end); OnUnloaded fires afterwards.
    void Clear();

    template <typename T>
    T* Resolve(Handle<T> handle) const {
        return dynamic_cast<T*>(ResolveId(handle.id));
    }
    Object* ResolveId(ObjectId id) const;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // The first object with this name, in creation order; nullptr when none.
    GameObject* Find(std::string_view name) const;

    // Templates by name or resource path ("characters/prefub/Cook"); a new registration replaces.
    void RegisterTemplate(std::string name, TemplateFactory factory);
    bool HasTemplate(std::string_view name) const;
    // Position and rotation are world values. Unknown names are logged and give nullptr.
    GameObject* Instantiate(const std::string& templateName, Vec3 position = {}, Quat rotation = {},
                            GameObject* parent = nullptr);
    // A copy of an object: re-runs its template if it came from one, else copies its name,
    // transform, active flag, the components that implement Clone, and its children.
    GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                            GameObject* parent = nullptr);
    // As above, keeping the copied object's local position and rotation under the new parent.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

    // Answers injection requests that find no InjectionRoot up the hierarchy (not owned).
    void SetInjectionRoot(InjectionRoot* root) { injectionRoot_ = root; }
    InjectionRoot* injectionRoot() const { return injectionRoot_; }

    RoutineScheduler& routines() { return routines_; }
    // The frame time of the engine that runs this scene (null for a scene without one).
    const Time* time() const { return time_; }
    void SetTime(const Time* time) { time_ = time; }

    // Frame passes, driven by the Engine.
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void BroadcastApplicationPause(bool paused);
    void FlushDestroyed();

    // Active and enabled components; and of them those the FixedUpdate and Update passes visit.
    std::size_t tickedComponentCount() const { return ticked_.size(); }
    std::size_t fixedUpdateListSize() const { return fixedPass_.size(); }
    std::size_t updateListSize() const { return updatePass_.size(); }
    // Fires after Clear (and at scene end): the place to reset static instances.
    Event<> OnUnloaded;

  private:
    // Frees the objects destroyed since the last sweep and drops them from objects_.
    void SweepObjects();
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

    void AllocateId(Object& object);
    void FreeId(Object& object);
    void AttachComponent(GameObject& owner, std::unique_ptr<Component> component);
    // Brings the object's (and its subtree's) components in line with its activeInHierarchy.
    void RefreshActivation(GameObject& object);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void InsertTicked(Component& c);
    void RemoveTicked(Component& c);
    template <typename Hook>
    void RunPass(PassList& list, Hook hook);
    void DestroyComponentNow(Component& c);
    void DestroyObjectNow(GameObject& root);
    GameObject* BuildFromTemplate(const std::string& name, const TemplateFactory& factory,
                                  GameObject* parent);
    GameObject* CopyObject(const GameObject& original, GameObject* parent);
    void Wake(GameObject& root);

    // Vectors lent to the scene's own walks (which may nest through hooks) and given back
    // with their capacity, so steady frames allocate nothing for them.
    template <typename T>
    class Scratch {
      public:
        explicit Scratch(std::vector<std::vector<T>>& pool) : pool_(pool) {
            if (!pool_.empty()) {
                v.swap(pool_.back());
                pool_.pop_back();
            }
        }
        ~Scratch() {
            v.clear();
            pool_.push_back(std::move(v));
        }
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;
        std::vector<T> v;

      private:
        std::vector<std::vector<T>>& pool_;
    };
    std::vector<std::vector<Component*>> componentScratch_;
    std::vector<std::vector<Transform*>> transformScratch_;
    std::vector<std::vector<GameObject*>> objectScratch_;
    std::vector<std::vector<ObjectId>> idScratch_;
    std::vector<std::size_t> deadScratch_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Slot> slots_{Slot{}};  // slot 0 is "none"
    std::vector<std::uint32_t> freeSlots_;
    std::uint64_t nextOrder_ = 0;
    // Which lists a component is in (Component::passes_).
    static constexpr std::uint8_t kTicked = 1, kFixedPass = 2, kUpdatePass = 4;
    // Live components, in no order (a pause broadcast sorts them); Component::tickedIndex_
    // finds one for a swap-remove.
    std::vector<Component*> ticked_;
    PassList fixedPass_;   // those of them whose class overrides FixedUpdate
    PassList updatePass_;  // those of them whose class overrides Update
    std::vector<ObjectId> pendingStart_;
    std::vector<ObjectId> pendingDestroyObjects_;
    // Creation orders of objects destroyed since the last sweep of objects_.
    std::vector<std::uint64_t> sweptOrders_;
    std::vector<ObjectId> pendingDestroyComponents_;
    std::map<std::string, TemplateFactory, std::less<>> templates_;
    InjectionRoot* injectionRoot_ = nullptr;
    const Time* time_ = nullptr;
    RoutineScheduler routines_;
    bool inPass_ = false;
};

template <typename T>
T* Handle<T>::Get(const Scene& scene) const {
    return scene.Resolve(*this);
}

}  // namespace engine
