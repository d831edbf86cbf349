#include "game/ui/GuiPool.h"

namespace game {
GuiPool* GuiPool::guiPool = nullptr;
}  // namespace game
