#pragma once
// A text on screen: what it says, its colour and the colour of its outline effect. Plain data;
// the backend lays it out and draws it.
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Label : public Component {
  public:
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

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Label>();
        copy->text = text;
        copy->color = color;
        copy->effectColor = effectColor;
        copy->visible = visible;
        copy->boxWidth = boxWidth;
        copy->boxHeight = boxHeight;
        copy->icon = icon;
        return copy;
    }
};

}  // namespace engine
