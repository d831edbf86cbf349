#pragma once
// The stable short name a button is pressed by in `burgercity sim` (`press NAME`) and opened
// by in `burgercity play --open NAME`. Names are parts of the scripting interface: add new
// ones, never rename one.
#include <string>
#include <utility>

#include "engine/scene/Component.h"

namespace game {

class ButtonName : public engine::Component {
  public:
    // The head-up display's sound button.
    static constexpr const char* kSound = "sound";
    // The close button of the window on top.
    static constexpr const char* kBack = "back";

    explicit ButtonName(std::string name) : name(std::move(name)) {}
    std::string name;

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
