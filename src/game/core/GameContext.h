#pragma once
// Hosts the composition root and answers the scene's injection requests.
#include <memory>

#include "engine/di/InjectionRoot.h"
#include "engine/scene/Component.h"
#include "game/core/Main.h"

namespace game {

class GameContext : public engine::Component, public engine::InjectionRoot {
  public:
    GameContext(engine::Engine& engine, std::shared_ptr<engine::ApplicationSettings> appSettings);
    ~GameContext() override;

    void InjectInto(engine::Injectable& target) override { main.container->Inject(target); }
    engine::Container& container() { return *main.container; }

    Main main;

  protected:
    void Awake() override;
};

}  // namespace game
