#include "game/ui/GuiPool.h"

namespace game {

GuiPool* GuiPool::guiPool = nullptr;

GuiPool::~GuiPool() {
    if (guiPool == this) guiPool = nullptr;
}

void GuiPool::OnCreate() {
    guiPool = this;
    Pool = engine::HandleOf(static_cast<GOPool*>(this));
    InitializeCaches();
    activeCachedObjects.clear();
    // Its own hook runs directly: the container never sees this pool.
    OnInject();
}

void GuiPool::OnInject() { UnspawnActiveChildren(); }

void GuiPool::OnDestroy() {
    if (guiPool == this) guiPool = nullptr;
}

}  // namespace game
