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
    // The box the text stays inside, centred on the object, in its local units (2D pixels, 3D
    // metres); zero: no box, the text is as large as the line height makes it. A text too
    // large for its box shrinks and wraps as a label widget's does.
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    // A sprite of the art drawn one line tall before the text, inside the box (a price's
    // currency); empty: none.
    std::string icon;

    bool HasFrameHooks() const override { return false; }
};

}  // namespace engine
