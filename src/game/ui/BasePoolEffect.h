#pragma once
// A pooled particle effect: plays for the duration of its main particle system, then gives
// itself back through the pool service.
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/ICooldownItem.h"
#include "game/core/ICooldownManager.h"
#include "game/ui/IBasePoolObject.h"
#include "game/ui/IGOPoolManager.h"

namespace game {

class BasePoolEffect : public engine::Component, public engine::Injectable, public IBasePoolObject {
  public:
    ~BasePoolEffect() override;

    std::shared_ptr<IGOPoolManager> IgoPoolManager;
    std::shared_ptr<ICooldownManager> CooldownManager;
    engine::Handle<engine::ParticleSystem> MainParticle;

    void Inject(engine::Container& container) override;
    void OnInject() override {}
    // Injected again, then lives as long as the main particle system runs.
    void OnSpawn() override;
    // Called by the pool just before the effect is deactivated.
    virtual void OnUnSpawn() {}
    virtual void UnSpawn();

  protected:
    // First activation: ask for the services.
    void Start() override { RequestInjection(); }

  private:
    std::shared_ptr<ICooldownItem> cooldown_;
};

}  // namespace game
