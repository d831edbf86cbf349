/*
 * Hands out reusable copies of named templates and takes them back by deactivating them. A spawn
 * picks a cache by template name or component kind; the cache walks its slots for an inactive
 * copy, and the pool places it, activates it and records it in activeCachedObjects. That map also
 * decides a give-back: an object with an entry returns under the pool, one without is destroyed. A
 * marker added to each copy reports its destruction, so the cache can drop the slot. A cache must
 * be initialized before use, since that sets the scene and pool its handles resolve through.
 */
#include "game/ui/GOPool.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/util/TypeName.h"
#include "game/ui/BasePoolEffect.h"
#include "game/ui/PoolItem.h"

namespace game {

using engine::GameObject;
using engine::Handle;

// ---- ObjectCache ----

GOPool* GOPool::ObjectCache::ResolvePool() const {
    // Null until Initialize has set the scene, and again once the pool is gone.
    return scene_ ? scene_->Resolve(Pool) : nullptr;
}

GameObject* GOPool::ObjectCache::Resolve(Handle<GameObject> h) const {
    GameObject* o = scene_ ? scene_->Resolve(h) : nullptr;
    // A copy marked for destruction goes at the end of the frame: it counts as gone already.
    return o && !o->IsDestroying() ? o : nullptr;
}

GameObject* GOPool::ObjectCache::InstantiateCopy(engine::Vec3 position, engine::Quat rotation) {
    GOPool* pool = ResolvePool();
    if (!pool) return nullptr;
    GameObject* copy = scene_->Instantiate(template_, position, rotation, &pool->gameObject());
    if (!copy) return nullptr;
    auto* marker = copy->AddComponent<PoolItem>();
    // The handler captures a handle to the pool and not this cache: caches live in a vector and
    // move when it grows, so a captured cache pointer would go stale.
    marker->onDestroyAction.Subscribe([owner = engine::HandleOf(pool)](GameObject* destroyed) {
        if (!destroyed) return;
        if (GOPool* p = destroyed->scene().Resolve(owner)) p->RemoveDestroyed(*destroyed);
    });
    // Templates are factories, not objects: the kind is read from the first copy made.
    if (Type.IsNone())
        if (auto* kind = copy->GetComponent<IBasePoolObject>())
            Type = Handle<engine::Component>{dynamic_cast<engine::Component*>(kind)->id()};
    return copy;
}

GameObject* GOPool::ObjectCache::NewCopy() {
    if (GameObject* spare = Resolve(spare_)) {
        // Cleared before it is handed out, so the same copy cannot end up in two slots.
        spare_ = {};
        return spare;
    }
    return InstantiateCopy({}, {});
}

void GOPool::ObjectCache::Initialize(GOPool& pool) {
    // The scene and pool come first, because InstantiateCopy resolves the pool through them and
    // makes nothing without it.
    scene_ = &pool.scene();
    Pool = engine::HandleOf(&pool);
    Type = {};
    objects.clear();
    cacheIndex = 0;
    if (cacheSize < 0) {
        engine::Log::Warning("GOPool: cache of \"" + template_ + "\" has a negative size " +
                             std::to_string(cacheSize) + "; it starts empty");
        cacheSize = 0;
    }
    // Copies rest at the origin; a registered template brings no rotation of its own.
    for (int i = 0; i < cacheSize; ++i) {
        GameObject* copy = InstantiateCopy({}, {});
        // A failed copy still takes a slot, which keeps the slot count equal to cacheSize;
        // GetNextObjectInCache tries again when it reaches the empty slot.
        objects.push_back(engine::HandleOf(copy));
        if (!copy) continue;
        copy->SetActive(false);
        copy->name += std::to_string(i);
    }
}

GameObject* GOPool::ObjectCache::GetNextObjectInCache() {
    // Keep the slot list and the size in step even if the fields were edited by hand.
    if (cacheSize < 0) cacheSize = 0;
    // Slots added here hold empty handles and are filled when the cursor reaches them; slots cut
    // off are forgotten, but their copies are not destroyed.
    objects.resize(static_cast<std::size_t>(cacheSize));
    if (cacheIndex < 0 || cacheIndex >= cacheSize) cacheIndex = 0;

    GameObject* found = nullptr;
    // One lap at most. The cursor stays on an inactive copy when one is found; after a full lap it
    // is back at its start and found is the last copy visited.
    for (int visited = 0; visited < cacheSize; ++visited) {
        auto slot = static_cast<std::size_t>(cacheIndex);
        GameObject* obj = Resolve(objects[slot]);
        if (!obj) {
            engine::Log::Warning("Try spawn of " + template_ +
                                 ", but cached object is destroyed! Instantiate object.");
            GameObject* fresh = NewCopy();
            objects[slot] = engine::HandleOf(fresh);
            Advance();
            return fresh;
        }
        found = obj;
        if (!obj->activeSelf()) break;
        Advance();
    }
    // A fixed cache with every copy out reuses one that is still in use. With 3 slots and the
    // cursor at 1, the lap visits 1, 2, 0, so slot 0 is handed out and the cursor moves to 2; the
    // next call then gives slot 1.
    if (found && (!isDynamic || !found->activeSelf())) {
        Advance();
        return found;
    }

    // Every copy is out (or there is none): one more.
    GameObject* copy = NewCopy();
    if (!copy) return nullptr;
    // Size and slot list grow together. A full cache of 3 becomes 4, and the new copy sits in slot
    // 3 with "3" added to its name.
    ++cacheSize;
    objects.push_back(engine::HandleOf(copy));
    copy->SetActive(false);
    copy->name += std::to_string(cacheSize - 1);
    Advance();
    if (GOPool* pool = ResolvePool()) pool->activeCachedObjects[copy->id()] = true;
    return copy;
}

void GOPool::ObjectCache::UnspawnAll() {
    for (auto h : objects)
        if (GameObject* o = Resolve(h); o && o->activeSelf()) o->SetActive(false);
    cacheIndex = 0;
}

// Matches by id without resolving, because Resolve already treats an object being destroyed as
// gone. The slot is erased, not emptied, so the cache shrinks by one.
bool GOPool::ObjectCache::RemoveFromPool(const GameObject& object) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].id != object.id()) continue;
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
        --cacheSize;
        cacheIndex = cacheSize <= 0 ? 0 : (cacheIndex + 1) % cacheSize;
        return true;
    }
    return false;
}

const IBasePoolObject* GOPool::ObjectCache::PoolKind() {
    if (!scene_) return nullptr;
    // Type is a component handle, so the cast crosses over to the poolable interface; a stale
    // handle resolves to null and falls through to the search.
    if (auto* kind = dynamic_cast<const IBasePoolObject*>(scene_->Resolve(Type))) return kind;
    // The copy the kind was read from is gone: any live copy tells the same.
    bool anyCopy = false;
    for (auto h : objects)
        if (GameObject* o = Resolve(h)) {
            anyCopy = true;
            if (auto* kind = o->GetComponent<IBasePoolObject>()) {
                Type = Handle<engine::Component>{dynamic_cast<engine::Component*>(kind)->id()};
                return kind;
            }
        }
    if (anyCopy) return nullptr;  // the template has no poolable component
    // No copy at all (an empty cache, or every copy destroyed): the kind is still the
    // template's, so a spare copy tells it.
    GameObject* spare = Resolve(spare_);
    if (!spare) {
        spare = InstantiateCopy({}, {});
        if (!spare) return nullptr;
        // Inactive, so it stays hidden and UnspawnActiveChildren passes over it.
        spare->SetActive(false);
        spare_ = engine::HandleOf(spare);
    }
    auto* kind = spare->GetComponent<IBasePoolObject>();
    if (kind) Type = Handle<engine::Component>{dynamic_cast<engine::Component*>(kind)->id()};
    return kind;
}

// ---- GOPool ----

GOPool* GOPool::ResolvedPool() const { return scene().Resolve(Pool); }

// The map is emptied before injection is asked for: OnInject gives back the active children, and
// only those without an entry are destroyed.
void GOPool::OnCreate() {
    Pool = engine::HandleOf(this);
    InitializeCaches();
    activeCachedObjects.clear();
    RequestInjection();
}

void GOPool::InitializeCaches() {
    for (auto& cache : caches) cache.Initialize(*this);
}

void GOPool::Inject(engine::Container& container) {
    // No pool service is bound in the game; asking for an unbound one would be an error.
    if (container.IsBound<game::IGOPoolManager>()) container.Fill(IGOPoolManager);
}

void GOPool::OnInject() {
    RegisterPool();
    UnspawnActiveChildren();
}

void GOPool::RegisterPool() {
    if (IGOPoolManager) IGOPoolManager->SetPool(this);
}

void GOPool::UnspawnActiveChildren() {
    // The children are collected first because Unspawn can destroy or reparent them, which would
    // change the list being walked. Fresh cache copies are inactive and so are left out.
    std::vector<Handle<GameObject>> active;
    for (engine::Transform* child : transform().children())
        if (child->gameObject().activeSelf())
            active.push_back(engine::HandleOf(&child->gameObject()));
    for (auto h : active)
        if (GameObject* o = scene().Resolve(h)) Unspawn(o);
}

GameObject* GOPool::Spawn(const std::string& templateName, engine::Vec3 position,
                          engine::Quat rotation) {
    GOPool* pool = ResolvedPool();
    if (!pool) return nullptr;
    std::size_t index = 0;
    while (index < pool->caches.size() && pool->caches[index].template_ != templateName) ++index;
    if (index == pool->caches.size()) {
        // An unknown name gets a cache that starts with one copy and grows on demand. It can be
        // filled before the move into the vector, as its copies refer to the pool and not to the
        // cache.
        ObjectCache cache(templateName, 1, true);
        cache.Initialize(*pool);
        pool->caches.push_back(std::move(cache));
    }
    GameObject* obj = pool->caches[index].GetNextObjectInCache();
    if (!obj) return nullptr;
    // Placed before activation, so the copy never becomes active at its old position.
    obj->transform().SetPosition(position);
    obj->transform().SetRotation(rotation);
    obj->SetActive(true);
    pool->activeCachedObjects[obj->id()] = true;
    return obj;
}

GameObject* GOPool::SpawnOfKind(KindTest isKind, engine::Vec3 position, engine::Quat rotation,
                                const std::type_info& kind) {
    GOPool* pool = ResolvedPool();
    ObjectCache* cache = nullptr;
    if (pool && isKind)
        for (auto& c : pool->caches)
            if (const IBasePoolObject* k = c.PoolKind(); k && isKind(k)) {
                cache = &c;
                break;
            }
    if (!cache) {
        engine::Log::Warning("GOPool \"" + gameObject().name + "\": no cache holds a " +
                             engine::DemangledName(kind) + "; nothing spawned");
        return nullptr;
    }
    GameObject* obj = cache->GetNextObjectInCache();
    if (!obj) return nullptr;
    obj->transform().SetPosition(position);
    obj->transform().SetRotation(rotation);
    obj->SetActive(true);
    // Recorded before OnSpawn runs, so a copy that gives itself back from there is already known
    // to the pool.
    pool->activeCachedObjects[obj->id()] = true;
    // Only the first component that passes the test gets OnSpawn, even if the copy carries
    // several.
    for (IBasePoolObject* poolable : obj->GetComponents<IBasePoolObject>())
        if (isKind(poolable)) {
            poolable->OnSpawn();
            break;
        }
    return obj;
}

void GOPool::Unspawn(GameObject* object) {
    if (!object) return;
    engine::TryCall(OnUnspawnGO, object);
    GOPool* pool = ResolvedPool();
    // Tests for an entry, not its value, so an object already given back still counts as known. It
    // is asked again at the end because the calls in between can change the map.
    auto known = [&] { return pool && pool->activeCachedObjects.count(object->id()) != 0; };
    if (known()) {
        if (auto* effect = object->GetComponent<BasePoolEffect>()) effect->OnUnSpawn();
        object->SetActive(false);
        pool->activeCachedObjects[object->id()] = false;
        engine::SetInParent(*object, pool->gameObject());
    }
    if (!known()) scene().Destroy(object);
}

void GOPool::UnspawnAll() {
    if (GOPool* pool = ResolvedPool()) {
        // The ids are copied out because a listener may change the map while it is being walked.
        // Ids of destroyed objects resolve to null and are skipped.
        std::vector<engine::ObjectId> keys;
        for (auto& [id, out] : pool->activeCachedObjects) keys.push_back(id);
        for (engine::ObjectId id : keys)
            if (auto* o = dynamic_cast<GameObject*>(scene().ResolveId(id)))
                engine::TryCall(OnUnspawnGO, o);
        pool->activeCachedObjects.clear();
    }
    for (auto& cache : caches) cache.UnspawnAll();
}

GOPool::ObjectCache* GOPool::AddCache(const std::string& templateName, int cacheSize,
                                      bool isDynamic) {
    GOPool* pool = ResolvedPool();
    if (!pool) return nullptr;
    pool->caches.emplace_back(templateName, cacheSize, isDynamic);
    pool->caches.back().Initialize(*pool);
    // Points into the vector, so it holds only until caches next grows or is reordered.
    return &pool->caches.back();
}

void GOPool::RemoveDestroyed(const GameObject& object) {
    GOPool* pool = ResolvedPool();
    if (!pool) return;
    for (auto& cache : pool->caches) cache.RemoveFromPool(object);
}

}  // namespace game
