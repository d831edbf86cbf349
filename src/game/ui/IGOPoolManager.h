#pragma once
// A pool service for pooled effects: a pool registers with it when the container binds one.
// The game binds none, so its pools register nowhere.
#include <cstdint>
#include <string>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/ui/IBasePoolObject.h"

namespace engine {
class GameObject;
}

namespace game {

class GOPool;

class IGOPoolManager {
  public:
    using KindTest = bool (*)(const IBasePoolObject*);

    virtual ~IGOPoolManager() = default;
    virtual void SetPool(GOPool* pool) = 0;
    virtual engine::GameObject* SpawnOfKind(KindTest isKind, engine::Vec3 position,
                                            engine::Quat rotation) = 0;
    virtual void Unspawn(engine::GameObject* object) = 0;
    virtual void AddCache(const std::string& templateName) = 0;
    virtual engine::GameObject* SpawnItem(std::int16_t id, engine::Vec3 position) = 0;

    template <typename T>
    engine::GameObject* Spawn(engine::Vec3 position, engine::Quat rotation) {
        return SpawnOfKind(
            [](const IBasePoolObject* o) { return dynamic_cast<const T*>(o) != nullptr; }, position,
            rotation);
    }
};

}  // namespace game
