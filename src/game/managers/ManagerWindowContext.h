#pragma once
#include "engine/binding/Property.h"
#include "engine/di/Injectable.h"

namespace game {

// View-model of the manager roster window; its properties arrive with that window.
class ManagerWindowContext : public engine::Context, public engine::Injectable {
  public:
    void OnInject() override {}
};

}  // namespace game
