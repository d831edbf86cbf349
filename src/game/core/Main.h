#pragma once
// The composition root: the container with the game's three shared services.
#include <memory>

#include "engine/Engine.h"
#include "engine/app/ApplicationSettings.h"
#include "engine/di/Container.h"

namespace game {

class Main {
  public:
    // The engine's own services (clock, time, random, input, settings, audio, scene) and the
    // application settings are bound as ready instances, then the game's services, lazily.
    Main(engine::Engine& engine, std::shared_ptr<engine::ApplicationSettings> appSettings);

    std::shared_ptr<engine::Container> container;
};

}  // namespace game
