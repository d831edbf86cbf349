/*
 * Passes spawns, give-backs and new caches on to the stored label pool. The pool is resolved
 * through its scene on every call, so a destroyed pool counts as none. SetPool must come first;
 * without a pool, spawns return null and requests end in a warning.
 */
#include "game/ui/GuiPoolManager.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/util/TypeName.h"
#include "game/ui/GOPool.h"

namespace game {

// The service must already be owned by a shared_ptr, or weak_from_this is empty and the handler
// does nothing.
void GuiPoolManager::SetPool(GOPool* p) {
    pool = engine::HandleOf(p);
    // The handle can only be resolved through a scene, so both are set and cleared together.
    scene_ = p ? &p->scene() : nullptr;
    if (!p) return;
    // The pool may outlive the service: the handler holds it weakly.
    p->OnUnspawnGO.Subscribe([self = weak_from_this()](engine::GameObject* object) {
        if (auto s = self.lock()) s->FreeResources(object);
    });
}

GOPool* GuiPoolManager::GetPool() const { return scene_ ? scene_->Resolve(pool) : nullptr; }

engine::GameObject* GuiPoolManager::SpawnOfKind(KindTest isKind, engine::Vec3 position,
                                                engine::Quat rotation) {
    // The base interface stands in as the kind's name, which only shows in the warning.
    return SpawnNamedKind(isKind, typeid(IBasePoolObject), position, rotation);
}

engine::GameObject* GuiPoolManager::SpawnNamedKind(KindTest isKind, const std::type_info& kind,
                                                   engine::Vec3 position, engine::Quat rotation) {
    GOPool* p = GetPool();
    if (!p) {
        engine::Log::Warning("GuiPoolManager: no label pool set; no " +
                             engine::DemangledName(kind) + " spawned");
        return nullptr;
    }
    return p->SpawnOfKind(isKind, position, rotation, kind);
}

void GuiPoolManager::Unspawn(engine::GameObject* object) {
    if (GOPool* p = GetPool()) {
        p->Unspawn(object);
        return;
    }
    if (object)
        engine::Log::Warning("GuiPoolManager: no label pool set; \"" + object->name +
                             "\" was not given back");
}

void GuiPoolManager::AddCache(const std::string& templateName) {
    if (GOPool* p = GetPool()) {
        p->AddCache(templateName, 10, true);
        return;
    }
    engine::Log::Warning("GuiPoolManager: no label pool set; no cache for \"" + templateName +
                         "\"");
}

}  // namespace game
