#pragma once
// A pool of ready copies of templates: short-lived objects are taken from a cache and given
// back instead of being created and destroyed one by one.
//
// Every operation works on `Pool` (the pool that really holds the caches, normally the pool
// itself). Copies are children of the pool object. Objects are kept as safe handles, so a
// copy destroyed by someone else is noticed instead of followed.
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/util/Event.h"
#include "game/ui/IBasePoolObject.h"
#include "game/ui/IGOPoolManager.h"

namespace engine {
class Scene;
}

namespace game {

class GOPool : public engine::Component, public engine::Injectable {
  public:
    using KindTest = bool (*)(const IBasePoolObject*);

    // The copies of one template.
    class ObjectCache {
      public:
        ObjectCache() = default;
        explicit ObjectCache(std::string templateName, int size = 10, bool dynamic = true)
            : template_(std::move(templateName)), cacheSize(size), isDynamic(dynamic) {}

        // Name of the registered template this cache copies.
        std::string template_;
        // The first poolable component of a copy (taken from the first copy made); how a
        // spawn by kind finds the cache.
        engine::Handle<engine::Component> Type;
        int cacheSize = 10;
        bool isDynamic = true;
        int cacheIndex = 0;  // cyclic cursor into objects
        std::vector<engine::Handle<engine::GameObject>> objects;
        engine::Handle<GOPool> Pool;

        // Makes cacheSize inactive copies under the pool.
        void Initialize(GOPool& pool);
        // An inactive copy if there is one; else a new copy (dynamic) or the copy in the
        // slot before the cursor's start, still in use (not dynamic). A destroyed copy met on
        // the way is replaced (with a warning) and handed out. Null only if the template
        // cannot be instantiated or the pool is gone.
        engine::GameObject* GetNextObjectInCache();
        // Deactivates every active copy and puts the cursor back to 0.
        void UnspawnAll();
        // Forgets a destroyed copy; true if this cache held it.
        bool RemoveFromPool(const engine::GameObject& object);
        // The cache's poolable component, refreshed from a live copy if the one it was read
        // from is gone; null when the template has none. A cache without a live copy reads
        // it from a spare copy, which becomes the cache's next new copy.
        const IBasePoolObject* PoolKind();

      private:
        GOPool* ResolvePool() const;
        engine::GameObject* Resolve(engine::Handle<engine::GameObject> h) const;
        engine::GameObject* InstantiateCopy(engine::Vec3 position, engine::Quat rotation);
        // A new copy at the origin: the spare if there is one, else a fresh instance.
        engine::GameObject* NewCopy();
        void Advance() { cacheIndex = cacheSize > 0 ? (cacheIndex + 1) % cacheSize : 0; }

        engine::Scene* scene_ = nullptr;
        engine::Handle<engine::GameObject> spare_;  // inactive, in no slot
    };

    struct IdLess {
        bool operator()(engine::ObjectId a, engine::ObjectId b) const {
            return a.index != b.index ? a.index < b.index : a.generation < b.generation;
        }
    };

    GOPool() = default;
    explicit GOPool(std::vector<ObjectCache> configured) : caches(std::move(configured)) {}

    // Pool service this pool registers with (only when one is bound).
    std::shared_ptr<game::IGOPoolManager> IGOPoolManager;
    engine::Handle<GOPool> Pool;
    std::vector<ObjectCache> caches;
    // Every object handed out at least once: true while out, false once given back.
    std::map<engine::ObjectId, bool, IdLess> activeCachedObjects;
    // Raised with every object given back, before anything happens to it.
    engine::Event<engine::GameObject*> OnUnspawnGO;

    // The pool that holds the caches (null if it is gone).
    GOPool* ResolvedPool() const;

    // A copy of the template at this world position and rotation, active; a template no
    // cache holds gets a dynamic cache of one. OnSpawn is not called here.
    engine::GameObject* Spawn(const std::string& templateName, engine::Vec3 position,
                              engine::Quat rotation);
    // A copy from the first cache whose poolable component is a T, placed, active, with
    // OnSpawn run on it; null (warned) when no cache holds a T.
    template <typename T>
    engine::GameObject* Spawn(engine::Vec3 position, engine::Quat rotation) {
        return SpawnOfKind(
            [](const IBasePoolObject* o) { return dynamic_cast<const T*>(o) != nullptr; }, position,
            rotation, typeid(T));
    }
    // `kind` only names the kind in the warning.
    engine::GameObject* SpawnOfKind(KindTest isKind, engine::Vec3 position, engine::Quat rotation,
                                    const std::type_info& kind = typeid(IBasePoolObject));
    // Gives an object back; one the pool never handed out is destroyed.
    void Unspawn(engine::GameObject* object);
    void UnspawnAll();
    // Appends a cache for this template and fills it at once.
    ObjectCache* AddCache(const std::string& templateName, int cacheSize = 10,
                          bool isDynamic = true);

    // Hands the pool to its pool service.
    virtual void RegisterPool();
    void Inject(engine::Container& container) override;
    // Registers, then gives back (destroys) the active children the pool never handed out.
    void OnInject() override;

  protected:
    void Awake() override { OnCreate(); }
    // Creation: Pool := this, caches filled, map emptied, then injection is asked for.
    virtual void OnCreate();
    void InitializeCaches();
    void UnspawnActiveChildren();

  private:
    friend class ObjectCache;
    // A copy of one of this pool's caches was destroyed.
    void RemoveDestroyed(const engine::GameObject& object);
};

}  // namespace game
