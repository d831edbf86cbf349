#pragma once
// A sprite in the scene, as plain data: the backend draws it by name from its art registry.
// Drawn only while the component is enabled and its object active.
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/CloneByCopy.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    std::string sprite;  // name in the art registry
    Color color;
    int sortingOrder = 0;  // higher draws later (on top)

    bool HasFrameHooks() const override { return false; }
};

}  // namespace engine
