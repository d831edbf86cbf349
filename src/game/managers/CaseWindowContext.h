#pragma once
#include "engine/binding/Property.h"
#include "engine/di/Injectable.h"

namespace game {

// View-model of the chip case window; its properties arrive with that window.
class CaseWindowContext : public engine::Context, public engine::Injectable {
  public:
    void OnInject() override {}
};

}  // namespace game
