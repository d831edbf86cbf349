#pragma once
// The amount label (credited coins over the bank), with its own counter registry.
#include "game/ui/PoolLabel.h"

namespace game {

class GuiLbl final : public PoolLabel {
  public:
    static Registry CurrentVisible;

  protected:
    Registry& Visible() override { return CurrentVisible; }
};

}  // namespace game
