#pragma once
// The scene's label pool. It publishes itself in `guiPool` when created; the application
// object hands it to the label pool service. It is not injected and registers with no pool
// service itself.
#include <vector>

#include "game/ui/GOPool.h"

namespace game {

class GuiPool : public GOPool {
  public:
    static GuiPool* guiPool;

    GuiPool() = default;
    explicit GuiPool(std::vector<ObjectCache> configured) : GOPool(std::move(configured)) {}
    ~GuiPool() override;

    // Only gives back (destroys) the active children the pool never handed out.
    void OnInject() override;

  protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace game
