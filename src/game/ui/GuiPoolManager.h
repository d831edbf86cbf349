#pragma once
// The label pool service: forwards spawns and give-backs to the pool it was handed.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/Handle.h"
#include "game/ui/IGuiPoolManager.h"

namespace engine {
class Scene;
}

namespace game {

class GuiPoolManager final : public IGuiPoolManager,
                             public std::enable_shared_from_this<GuiPoolManager> {
  public:
    // Stores the pool and listens to its give-backs.
    void SetPool(GOPool* pool) override;
    engine::GameObject* SpawnOfKind(KindTest isKind, engine::Vec3 position,
                                    engine::Quat rotation) override;
    engine::GameObject* SpawnNamedKind(KindTest isKind, const std::type_info& kind,
                                       engine::Vec3 position, engine::Quat rotation) override;
    void Unspawn(engine::GameObject* object) override;
    // A dynamic cache of 10 copies of the template, filled at once.
    void AddCache(const std::string& templateName) override;

    // The stored pool, or null when none was set or it is gone.
    GOPool* GetPool() const;

    engine::Handle<GOPool> pool;

  private:
    // Called for each label freed; a label holds nothing that needs releasing.
    void FreeResources(engine::GameObject* /*object*/) {}

    engine::Scene* scene_ = nullptr;
};

}  // namespace game
