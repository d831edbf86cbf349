#pragma once
// The buff label over a manager, with its own counter registry.
#include "game/ui/PoolLabel.h"

namespace game {

class GuiManagerLbl final : public PoolLabel {
  public:
    static Registry CurrentVisible;

  protected:
    Registry& Visible() override { return CurrentVisible; }
};

}  // namespace game
