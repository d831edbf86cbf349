#include "game/ui/BasePoolEffect.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace game {

BasePoolEffect::~BasePoolEffect() {
    // The timer must not outlive the effect.
    if (cooldown_ && CooldownManager) CooldownManager->RemoveCooldown(cooldown_);
}

void BasePoolEffect::Inject(engine::Container& container) {
    // The game binds no effect pool service; asking for an unbound one would be an error.
    if (container.IsBound<IGOPoolManager>()) container.Fill(IgoPoolManager);
    container.Fill(CooldownManager);
}

void BasePoolEffect::OnSpawn() {
    RequestInjection();
    if (!CooldownManager) return;
    // An effect handed out again while still playing starts a fresh life.
    if (cooldown_) CooldownManager->RemoveCooldown(cooldown_);
    auto* particle = scene().Resolve(MainParticle);
    const float life = particle ? particle->duration : 0.0f;
    const engine::Time* time = scene().time();
    const float step = time ? time->fixedDeltaTime() : engine::Time{}.fixedDeltaTime();
    cooldown_ = CooldownManager->AddCooldown(
        life, nullptr,
        [self = engine::HandleOf(this), sc = &scene()] {
            if (auto* e = sc->Resolve(self)) {
                e->cooldown_.reset();
                e->UnSpawn();
            }
        },
        0.0f, step);
}

void BasePoolEffect::UnSpawn() {
    if (IgoPoolManager)
        IgoPoolManager->Unspawn(&gameObject());
    else
        engine::Log::Warning("BasePoolEffect \"" + gameObject().name +
                             "\": no effect pool service bound; not given back");
}

}  // namespace game
