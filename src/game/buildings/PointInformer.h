#pragma once
// A track point: a scene object whose position walkers and vehicles head for.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/buildings/PointType.h"

namespace game {

class PointInformer : public engine::Component {
  public:
    PointType pointType = PointType::trek;
    // The building object this point serves, or none.
    engine::Handle<engine::GameObject> building;

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
