#pragma once
// The stable short name a button is pressed by in `burgercity sim` (`press NAME`) and opened
// by in `burgercity play --open NAME`. Names are parts of the scripting interface: add new
// ones, never rename one.
#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/ui/NamedButton.h"

namespace game {

// A button's short name, as scripts see it: empty for a button without one.
using INamedButton = engine::INamedButton;

// A fixed short name, for a button that always stands for the same thing.
class ButtonName : public engine::Component, public INamedButton {
  public:
    // The head-up display's sound button.
    static constexpr const char* kSound = "sound";
    // The close button of the window on top.
    static constexpr const char* kBack = "back";

    explicit ButtonName(std::string name) : name(std::move(name)) {}
    std::string name;

    std::string ShortName() const override { return name; }
    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
