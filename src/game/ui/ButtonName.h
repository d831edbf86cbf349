#pragma once
// The stable short name a button is pressed by in `burgercity sim` (`press NAME`) and opened
// by in `burgercity play --open NAME`. Names are parts of the scripting interface: add new
// ones, never rename one.
#include <string>
#include <utility>

#include "engine/scene/Component.h"

namespace game {

// A button's short name, as scripts see it: empty for a button without one. A button answers
// with its name from the moment it exists, before any frame has run.
class INamedButton {
  public:
    virtual ~INamedButton() = default;
    virtual std::string ShortName() const = 0;
};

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
