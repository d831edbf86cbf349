#pragma once
// The floating-label pool service handed to every object that shows labels.
#include <string>
#include <typeinfo>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/ui/IBasePoolObject.h"

namespace engine {
class GameObject;
}

namespace game {

class GOPool;

class IGuiPoolManager {
  public:
    using KindTest = bool (*)(const IBasePoolObject*);

    virtual ~IGuiPoolManager() = default;
    virtual void SetPool(GOPool* pool) = 0;
    // A placed, active copy of the first cache whose poolable component passes isKind, with
    // OnSpawn already run; nullptr when no cache matches.
    virtual engine::GameObject* SpawnOfKind(KindTest isKind, engine::Vec3 position,
                                            engine::Quat rotation) = 0;
    // As SpawnOfKind; `kind` names the kind in the warning when no cache matches.
    virtual engine::GameObject* SpawnNamedKind(KindTest isKind, const std::type_info& /*kind*/,
                                               engine::Vec3 position, engine::Quat rotation) {
        return SpawnOfKind(isKind, position, rotation);
    }
    virtual void Unspawn(engine::GameObject* object) = 0;
    virtual void AddCache(const std::string& templateName) = 0;

    // Spawn of a component kind T (GuiLbl, GuiManagerLbl); nullptr (warned) when no cache
    // holds that kind, so callers check.
    template <typename T>
    engine::GameObject* Spawn(engine::Vec3 position, engine::Quat rotation) {
        return SpawnNamedKind(
            [](const IBasePoolObject* o) { return dynamic_cast<const T*>(o) != nullptr; },
            typeid(T), position, rotation);
    }
};

}  // namespace game
