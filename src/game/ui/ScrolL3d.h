#pragma once
// The 3D left arrow: jumps to the city's start; hidden until the camera has moved past
// DeltaMin.
#include "game/ui/DragableCamera3d.h"
#include "game/ui/ScrollArrow.h"

namespace game {

class ScrolL3d : public ScrollArrow {
  public:
    game::DragableCamera3d* DragableCamera = nullptr;

    void OnClick() override {
        if (DragableCamera) DragableCamera->ScrollL();
    }

  protected:
    bool IsShown() const override { return DragableCamera && !DragableCamera->IsHideScrollL(); }
};

}  // namespace game
