#pragma once
#include "engine/scene/Component.h"

namespace game {

// The generic object pool; its caches arrive with the floating labels.
class GOPool : public engine::Component {};

}  // namespace game
