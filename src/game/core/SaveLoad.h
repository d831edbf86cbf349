#pragma once
#include "game/core/ISaveLoad.h"

namespace game {

// The save service the application object calls on start, pause and resume. This game keeps
// no saved games: it writes and reads nothing, and each start is a new city.
class SaveLoad final : public ISaveLoad {
  public:
    void Init(engine::Component&, std::shared_ptr<ICooldownManager>) override {}
    void Load() override {}
    void Save() override {}
};

}  // namespace game
