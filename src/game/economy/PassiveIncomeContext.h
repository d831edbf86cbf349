#pragma once
#include "engine/binding/Property.h"
#include "engine/di/Injectable.h"

namespace game {

// View-model of the offline-income window; its properties arrive with that window.
class PassiveIncomeContext : public engine::Context, public engine::Injectable {
  public:
    void OnInject() override {}
};

}  // namespace game
