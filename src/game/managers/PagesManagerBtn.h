#pragma once
// A page tab of the roster window: white while its page shows, else the window's inactive
// colour; a tap shows its page.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"
#include "game/managers/ManagerType.h"
#include "game/ui/ButtonName.h"

namespace game {

class ManagerControl;

class PagesManagerBtn : public engine::Component, public INamedButton {
  public:
    engine::SpriteWidget* Btn = nullptr;  // tinted by the window
    ManagerControl* control = nullptr;
    ManagerType type = ManagerType::Speed;

    void OnClick();
    // "page:0", "page:1", "page:2": the ManagerType of its page.
    std::string ShortName() const override {
        return "page:" + std::to_string(static_cast<int>(type));
    }

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
