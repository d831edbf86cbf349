#pragma once
// A text in the scene, as plain data; the backend lays it out and draws it.
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Label : public Component {
  public:
    std::string text;
    Color color;
    bool visible = true;  // drawn only while set (and the object active)

    bool HasFrameHooks() const override { return false; }

    std::unique_ptr<Component> Clone() const override {
        auto c = std::make_unique<Label>();
        c->text = text;
        c->color = color;
        c->visible = visible;
        return c;
    }
};

}  // namespace engine
