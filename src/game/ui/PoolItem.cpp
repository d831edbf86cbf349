/*
 * Hands its own game object to onDestroyAction's subscribers on destruction.
 */
#include "game/ui/PoolItem.h"

#include "engine/scene/GameObject.h"

namespace game {

void PoolItem::OnDestroy() { engine::TryCall(onDestroyAction, &gameObject()); }

}  // namespace game
