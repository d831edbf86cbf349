#pragma once
#include "game/core/ISaveLoad.h"

namespace game {

// Save files arrive with their own feature; until then nothing is written or read.
class SaveLoad final : public ISaveLoad {
  public:
    void Init(engine::Component&, std::shared_ptr<ICooldownManager>) override {}
    void Load() override {}
    void Save() override {}
};

}  // namespace game
