#pragma once
// The 2D left arrow: jumps to the city's start; hidden until the camera has moved past
// DeltaMin.
#include "engine/scene/GameObject.h"
#include "game/ui/DragableCamera.h"
#include "game/ui/ScrollArrow.h"

namespace game {

class ScroolL : public ScrollArrow {
  public:
    game::DragableCamera* DragableCamera = nullptr;
    engine::GameObject* btn = nullptr;  // kept with the scene; nothing reads it

    void OnClick() override {
        if (DragableCamera) DragableCamera->ScrollL();
    }

  protected:
    bool IsShown() const override { return DragableCamera && !DragableCamera->IsHideScrollL(); }
};

}  // namespace game
