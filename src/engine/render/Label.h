#pragma once
// A text on screen: what it says, its colour and the colour of its outline effect. Plain data;
// the backend lays it out and draws it.
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/CloneByCopy.h"
#include "engine/scene/Component.h"

namespace engine {

class Label : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    std::string text;
    Color color;
    Color effectColor{0, 0, 0, 1};
    bool visible = true;  // drawn only while set (and the object active)

    bool HasFrameHooks() const override { return false; }
};

}  // namespace engine
