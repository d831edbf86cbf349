#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

Scene::~Scene() { Clear(); }

// ---- ids ----

void Scene::AllocateId(Object& object) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    }
    slots_[index].object = &object;
    object.id_ = ObjectId{index, slots_[index].generation};
}

void Scene::FreeId(Object& object) {
    ObjectId id = object.id_;
    if (id.IsNone() || id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;  // zero never names a live object
    freeSlots_.push_back(id.index);
    object.id_ = ObjectId{};
}

Object* Scene::ResolveId(ObjectId id) const {
    if (id.IsNone() || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

// ---- creation ----

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* obj = owned.get();
    AllocateId(*obj);
    obj->order_ = nextOrder_++;
    objects_.push_back(std::move(owned));
    if (parent) {
        obj->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&obj->transform_);
    }
    RefreshActivation(*obj);
    return obj;
}

void Scene::AttachComponent(GameObject& owner, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = &owner;
    c.transform_ = &owner.transform_;
    c.scene_ = owner.scene_;
    c.order_ = nextOrder_++;
    AllocateId(c);
    owner.components_.push_back(std::move(component));
    owner.ForgetLookups();
    if (owner.activeInHierarchy_) ActivateComponent(c);
}

GameObject* Scene::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->name == name) return o.get();
    return nullptr;
}

// ---- activation ----

void Scene::RefreshActivation(GameObject& object) {
    GameObject* parent = object.parent();
    bool want = object.activeSelf_ && !object.suspended_ && (!parent || parent->activeInHierarchy_);
    if (want == object.activeInHierarchy_) return;  // the subtree is already consistent
    object.activeInHierarchy_ = want;
    Scratch<Component*> comps(componentScratch_);
    for (auto& c : object.components_) comps.v.push_back(c.get());
    for (Component* c : comps.v) {
        if (object.activeInHierarchy_ != want)
            break;  // a hook flipped it back and handled the rest
        if (want)
            ActivateComponent(*c);
        else
            DeactivateComponent(*c);
    }
    Scratch<Transform*> children(transformScratch_);
    children.v.assign(object.transform_.children_.begin(), object.transform_.children_.end());
    for (Transform* child : children.v) RefreshActivation(child->gameObject());
}

void Scene::ActivateComponent(Component& c) {
    GameObject& o = *c.owner_;
    if (c.live_ || !o.activeInHierarchy_ || c.IsDestroying()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (c.live_ || !o.activeInHierarchy_ || c.IsDestroying()) return;
    }
    if (!c.enabled_) return;
    c.live_ = true;
    InsertTicked(c);
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(c.id());
    }
    c.OnEnable();
}

void Scene::DeactivateComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    RemoveTicked(c);
    c.OnDisable();
    // An inactive object runs no routines (they are ended, not paused).
    if (!c.owner_->activeInHierarchy_) routines_.StopAll(c);
}

namespace {

constexpr std::uint8_t kOverridesFixedUpdate = 1, kOverridesUpdate = 2;

// Which frame hooks the component's class overrides: the function its vtable holds for the
// hook against the one of a plain Component. GCC gives that address through its bound
// member function extension; elsewhere every component counts as overriding both (the passes
// then call the empty default, which is only slower).
std::uint8_t OverriddenFrameHooks(Component& c, void (Component::*fixedUpdate)(),
                                  void (Component::*update)()) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
    using Fn = void (*)(Component*);
    static Component plain;
    static const Fn plainFixed = reinterpret_cast<Fn>(plain.*fixedUpdate);
    static const Fn plainUpdate = reinterpret_cast<Fn>(plain.*update);
    std::uint8_t hooks = 0;
    if (reinterpret_cast<Fn>(c.*fixedUpdate) != plainFixed) hooks |= kOverridesFixedUpdate;
    if (reinterpret_cast<Fn>(c.*update) != plainUpdate) hooks |= kOverridesUpdate;
    return hooks;
#pragma GCC diagnostic pop
#else
    (void)c;
    (void)fixedUpdate;
    (void)update;
    return kOverridesFixedUpdate | kOverridesUpdate;
#endif
}

}  // namespace

void Scene::InsertTicked(Component& c) {
    if (c.passes_ & kTicked) return;
    c.passes_ |= kTicked;
    c.tickedIndex_ = static_cast<std::uint32_t>(ticked_.size());
    ticked_.push_back(&c);
    if (!c.HasFrameHooks()) return;
    const std::uint8_t hooks = OverriddenFrameHooks(c, &Component::FixedUpdate, &Component::Update);
    if (hooks & kOverridesFixedUpdate) {
        c.passes_ |= kFixedPass;
        fixedPass_.Add(c, c.order_);
    }
    if (hooks & kOverridesUpdate) {
        c.passes_ |= kUpdatePass;
        updatePass_.Add(c, c.order_);
    }
}

void Scene::RemoveTicked(Component& c) {
    if (c.passes_ & kTicked) {
        Component* last = ticked_.back();
        ticked_[c.tickedIndex_] = last;
        last->tickedIndex_ = c.tickedIndex_;
        ticked_.pop_back();
    }
    if (c.passes_ & kFixedPass) fixedPass_.Remove(c, c.order_);
    if (c.passes_ & kUpdatePass) updatePass_.Remove(c, c.order_);
    c.passes_ = 0;
}

// ---- passes ----

void Scene::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    Scratch<ObjectId> batch(idScratch_);
    batch.v.swap(pendingStart_);
    for (ObjectId id : batch.v) {
        auto* c = dynamic_cast<Component*>(ResolveId(id));
        if (!c) continue;
        c->startQueued_ = false;  // if not live now, it is queued again when it becomes live
        if (!c->live_ || c->started_ || c->IsDestroying()) continue;
        c->started_ = true;
        c->Start();
    }
}

// The list is walked in place: what hooks add or remove is applied at the end of the pass, and
// the walk skips what is no longer live, so it visits what a copy of the list would.
template <typename Hook>
void Scene::RunPass(PassList& list, Hook hook) {
    if (inPass_) {
        Log::Error("Scene: a frame pass was started inside another pass; ignored");
        return;
    }
    inPass_ = true;
    const std::vector<PassList::Entry>& entries = list.BeginWalk();
    // Components lie all over memory: ask for the one a few entries ahead while this one runs
    // (a hint only; a removed or null entry costs nothing).
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0, n = entries.size(); i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(entries[i + kAhead].component);
        Component* c = entries[i].component;
        if (!c) continue;
        // Only a pending destruction marks anything, so with none there is no need to walk
        // each component's parents; a hook that destroys makes the rest of the pass check.
        const bool anyMarked =
            !pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty();
        if (c->live_ && c->started_ && !(anyMarked && c->IsDestroying())) hook(*c);
    }
    list.EndWalk();
    inPass_ = false;
}

void Scene::FixedUpdate() {
    RunPass(fixedPass_, [](Component& c) { c.FixedUpdate(); });
}

void Scene::Update() {
    RunPass(updatePass_, [](Component& c) { c.Update(); });
}

void Scene::BroadcastApplicationPause(bool paused) {
    std::vector<Component*> snapshot = ticked_;
    std::sort(snapshot.begin(), snapshot.end(), [](const Component* a, const Component* b) {
        return a->creationOrder() < b->creationOrder();
    });
    for (Component* c : snapshot)
        if (c->live_ && !c->IsDestroying()) c->OnApplicationPause(paused);
}

// ---- destruction ----

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroying_ || &object->scene() != this) return;
    object->destroying_ = true;
    pendingDestroyObjects_.push_back(object->id());
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    pendingDestroyComponents_.push_back(component->id());
}

void Scene::FlushDestroyed() {
    if (pendingDestroyComponents_.empty() && pendingDestroyObjects_.empty()) return;
    // OnDestroy may destroy more; those go in the same flush.
    while (!pendingDestroyComponents_.empty() || !pendingDestroyObjects_.empty()) {
        Scratch<ObjectId> comps(idScratch_);
        comps.v.swap(pendingDestroyComponents_);
        for (ObjectId id : comps.v) {
            auto* c = dynamic_cast<Component*>(ResolveId(id));
            if (c && !c->owner_->IsDestroying())
                DestroyComponentNow(*c);  // else it goes with its object
        }
        Scratch<ObjectId> objs(idScratch_);
        objs.v.swap(pendingDestroyObjects_);
        for (ObjectId id : objs.v)
            if (auto* o = dynamic_cast<GameObject*>(ResolveId(id))) DestroyObjectNow(*o);
    }
    SweepObjects();
}

// One sweep for the whole flush. The list is long and clients go every second, so the dead are
// found by binary search on the creation order instead of by visiting every object.
void Scene::SweepObjects() {
    if (sweptOrders_.empty()) return;
    auto byOrder = [](const std::unique_ptr<GameObject>& o, std::uint64_t order) {
        return o->order_ < order;
    };
    std::vector<std::size_t>& dead = deadScratch_;
    dead.clear();
    for (std::uint64_t order : sweptOrders_) {
        auto it = std::lower_bound(objects_.begin(), objects_.end(), order, byOrder);
        if (it != objects_.end() && (*it)->order_ == order)
            dead.push_back(static_cast<std::size_t>(it - objects_.begin()));
    }
    sweptOrders_.clear();
    if (dead.empty()) return;
    std::sort(dead.begin(), dead.end());
    dead.erase(std::unique(dead.begin(), dead.end()), dead.end());
    std::size_t write = dead.front();
    std::size_t next = 0;
    for (std::size_t read = dead.front(); read < objects_.size(); ++read) {
        if (next < dead.size() && dead[next] == read) {
            ++next;
            continue;
        }
        objects_[write++] = std::move(objects_[read]);
    }
    objects_.resize(write);
}

void Scene::DestroyComponentNow(Component& c) {
    DeactivateComponent(c);
    routines_.StopAll(c);
    if (c.awoken_) c.OnDestroy();
    GameObject& owner = *c.owner_;
    FreeId(c);
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);  // deletes it
    owner.ForgetLookups();
}

void Scene::DestroyObjectNow(GameObject& root) {
    Scratch<GameObject*> tree(objectScratch_);
    std::vector<GameObject*>& subtree = tree.v;
    subtree.push_back(&root);
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* t : subtree[i]->transform_.children_) subtree.push_back(&t->gameObject());

    for (GameObject* o : subtree) {
        o->activeInHierarchy_ = false;
        Scratch<Component*> comps(componentScratch_);
        for (auto& c : o->components_) comps.v.push_back(c.get());
        for (Component* c : comps.v) {
            DeactivateComponent(*c);
            routines_.StopAll(*c);
        }
    }
    for (GameObject* o : subtree) {
        Scratch<Component*> comps(componentScratch_);
        for (auto& c : o->components_) comps.v.push_back(c.get());
        for (Component* c : comps.v)
            if (c->awoken_) c->OnDestroy();
    }
    // Children added by OnDestroy hooks go too.
    subtree.assign(1, &root);
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* t : subtree[i]->transform_.children_) subtree.push_back(&t->gameObject());
    root.transform_.DetachFromParent();
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            routines_.StopAll(*c);
            RemoveTicked(*c);
            FreeId(*c);
        }
        FreeId(*o);
        sweptOrders_.push_back(o->order_);
    }
    // The memory goes in FlushDestroyed's sweep.
}

void Scene::Clear() {
    for (auto& o : objects_)
        if (!o->parent()) Destroy(o.get());
    FlushDestroyed();
    // Objects made by OnDestroy hooks during the teardown are dropped without hooks.
    while (!objects_.empty()) {
        for (auto& o : objects_)
            if (!o->parent()) Destroy(o.get());
        FlushDestroyed();
    }
    routines_.StopEverything();
    pendingStart_.clear();
    TryCall(OnUnloaded);
}

// ---- templates ----

void Scene::RegisterTemplate(std::string name, TemplateFactory factory) {
    if (!factory) {
        Log::Warning("Scene.RegisterTemplate: empty factory for \"" + name + "\" ignored");
        return;
    }
    templates_[std::move(name)] = std::move(factory);
}

bool Scene::HasTemplate(std::string_view name) const {
    return templates_.find(name) != templates_.end();
}

GameObject* Scene::BuildFromTemplate(const std::string& name, const TemplateFactory& factory,
                                     GameObject* parent) {
    GameObject* root = CreateGameObject(name, parent);
    root->templateName_ = name;
    root->suspended_ = true;
    RefreshActivation(*root);
    TemplateFactory keep = factory;  // the factory may register templates and so move the map
    keep(*root);
    return root;  // still suspended: the caller wakes it once placed
}

GameObject* Scene::CopyObject(const GameObject& original, GameObject* parent) {
    GameObject* copy;
    auto tpl =
        original.templateName_.empty() ? templates_.end() : templates_.find(original.templateName_);
    if (tpl != templates_.end()) {
        copy = BuildFromTemplate(original.templateName_, tpl->second, parent);
        copy->name = original.name;
    } else {
        copy = CreateGameObject(original.name, parent);
        copy->suspended_ = true;
        RefreshActivation(*copy);
        for (auto& c : original.components_) {
            if (auto clone = c->Clone())
                AttachComponent(*copy, std::move(clone));
            else
                Log::Warning("Scene.Instantiate: " + c->TypeName() + " on \"" + original.name +
                             "\" cannot be copied and was left out; override Clone or make the "
                             "object from a template");
        }
        for (Transform* child : original.transform_.children_) {
            GameObject* c = CopyObject(child->gameObject(), copy);
            c->suspended_ = false;  // the copy's root keeps the whole subtree asleep
        }
    }
    copy->transform_.localPosition = original.transform_.localPosition;
    copy->transform_.localRotation = original.transform_.localRotation;
    copy->transform_.localScale = original.transform_.localScale;
    copy->activeSelf_ = original.activeSelf_;
    return copy;
}

void Scene::Wake(GameObject& root) {
    root.suspended_ = false;
    RefreshActivation(root);
}

GameObject* Scene::Instantiate(const std::string& templateName, Vec3 position, Quat rotation,
                               GameObject* parent) {
    auto it = templates_.find(templateName);
    if (it == templates_.end()) {
        Log::Error("Scene.Instantiate: no template \"" + templateName +
                   "\"; register it with RegisterTemplate first");
        return nullptr;
    }
    GameObject* root = BuildFromTemplate(templateName, it->second, parent);
    root->transform_.SetPosition(position);
    root->transform_.SetRotation(rotation);
    Wake(*root);
    return root;
}

GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent) {
    GameObject* copy = CopyObject(original, parent);
    Wake(*copy);
    return copy;
}

GameObject* Scene::Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                               GameObject* parent) {
    GameObject* copy = CopyObject(original, parent);
    copy->transform_.SetPosition(position);
    copy->transform_.SetRotation(rotation);
    Wake(*copy);
    return copy;
}

}  // namespace engine
