#pragma once
#include "engine/binding/Property.h"
#include "engine/di/Injectable.h"

namespace game {

// View-model of the offline-income window, held by the root under "PassiveIncomeWindow".
class PassiveIncomeContext : public engine::Context, public engine::Injectable {
  public:
    void OnInject() override {}

    // The coins earned while away; the window's video button doubles it.
    double Add = 0.0;
};

}  // namespace game
