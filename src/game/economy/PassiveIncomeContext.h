#pragma once
#include "engine/binding/Property.h"
#include "engine/di/Injectable.h"

namespace game {

// View-model of the offline-income window, held by the root under "PassiveIncomeWindow". It
// has no properties: no window of the game binds to it.
class PassiveIncomeContext : public engine::Context, public engine::Injectable {
  public:
    void OnInject() override {}
};

}  // namespace game
