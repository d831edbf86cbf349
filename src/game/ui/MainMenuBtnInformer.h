#pragma once
// A button that opens a window (IsNext) or goes one window back. A tap while its state is
// already the current one does nothing.
#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"
#include "game/ui/MainMenuState.h"

namespace game {

class MainMenuBtnInformer : public engine::Component, public engine::ITapHandler {
  public:
    bool IsNext = false;
    bool IsHideOld = true;
    MainMenuState NewState = MainMenuState::Start;

    void OnClick();
    void OnTap() override { OnClick(); }

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
