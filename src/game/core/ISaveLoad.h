#pragma once
// The save service: writes the game to its files and runs the multi-frame load routine.
#include <memory>

namespace engine {
class Component;
}

namespace game {

class ICooldownManager;

class ISaveLoad {
  public:
    virtual ~ISaveLoad() = default;
    // routineHost runs the load routine's frames; timers is the shared timer service.
    virtual void Init(engine::Component& routineHost, std::shared_ptr<ICooldownManager> timers) = 0;
    virtual void Load() = 0;
    virtual void Save() = 0;
};

}  // namespace game
