#pragma once
#include "engine/binding/Property.h"
#include "engine/di/Injectable.h"

namespace game {

// View-model of the chip purchase window, held by the root under "BuyChip". It has no
// properties: no window of the game binds to it.
class BuyChipContext : public engine::Context, public engine::Injectable {
  public:
    void OnInject() override {}
};

}  // namespace game
