#pragma once
// Behaviour attached to a GameObject. Override the hooks you need; the scene calls them:
//   Awake            once, when the object is first active (right in AddComponent if it is)
//   OnEnable         each time it becomes active and enabled
//   Start            once, before its first FixedUpdate or Update
//   FixedUpdate      every fixed step, Update every frame (active and enabled only)
//   OnApplicationPause(true/false) when the app goes to the background and comes back
//   OnDisable        each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy        once, at the end of the frame in which it was destroyed (if it was awake)
#include <cstdint>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    // False only before the component is added to an object (in its constructor, or a Clone
    // not yet added).
    bool attached() const { return owner_ != nullptr; }
    // Kept at attachment (a component never changes objects): walkers ask every frame.
    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    // The component's own switch; ticking also needs the object active in the hierarchy.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    // True once this component or its object was destroyed; it goes at the end of the frame.
    bool IsDestroying() const;

    // Runs the routine up to its first co_await; later parts run on later frames. Refused (logged)
    // while the object is inactive.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // Asks for services: the first InjectionRoot found on this object or up its parents
    // injects this component, else the scene's root; with neither, a warning is logged.
    // The component must also derive from Injectable. Synchronous: OnInject has run on return.
    void RequestInjection();

    // A copy for Instantiate(original) of objects not made from a template; none by default.
    // `return CloneByCopy(*this);` (scene/CloneByCopy.h) copies every field.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Readable type name for log lines.
    std::string TypeName() const;

    // False keeps a component out of both frame passes. Not needed for speed: a pass lists
    // only the components whose class overrides its hook (Update, FixedUpdate), so track
    // points, sprites and labels cost nothing per frame anyway. Asked each time the component
    // goes live; its other hooks run as usual.
    virtual bool HasFrameHooks() const { return true; }
    // Increases with every component made; the passes run in this order.
    std::uint64_t creationOrder() const { return order_; }

  protected:
    // Takes nothing of the copied object's scene state: the copy is not attached, enabled, not
    // awake and runs no routines, as a component just made (see CloneByCopy.h).
    Component(const Component& original) : Object(original) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class Scene;
    friend class RoutineScheduler;
    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's
    Scene* scene_ = nullptr;          // the owner's
    std::uint64_t order_ = 0;         // creation order: ticks run in it
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable called without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    std::uint32_t tickedIndex_ = 0;  // its place in the scene's list of live components
    std::uint8_t passes_ = 0;        // the scene's pass lists it is in (Scene::kTicked...)
    // Its routines not yet stopped: most components have none, and then stopping them (at
    // every deactivation and destruction) needs no walk over the scheduler's entries.
    std::uint32_t routineCount_ = 0;
};

}  // namespace engine
