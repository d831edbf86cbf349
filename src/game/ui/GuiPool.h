#pragma once
#include "game/ui/GOPool.h"

namespace game {

// The scene's label pool; registers itself when created.
class GuiPool : public GOPool {
public:
    static GuiPool* guiPool;
};

}  // namespace game
