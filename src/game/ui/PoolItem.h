#pragma once
// Marks a pooled copy; tells the pool when the copy is destroyed so its cache forgets it.
#include "engine/scene/Component.h"
#include "engine/util/Event.h"

namespace engine {
class GameObject;
}

namespace game {

class PoolItem : public engine::Component {
  public:
    engine::Event<engine::GameObject*> onDestroyAction;

  protected:
    void OnDestroy() override;
};

}  // namespace game
