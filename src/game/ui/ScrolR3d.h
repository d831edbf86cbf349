#pragma once
// The 3D right arrow: jumps to the newest floor; shown once the city has more than 2 floors.
#include "game/city/CityController.h"
#include "game/ui/DragableCamera3d.h"
#include "game/ui/ScrollArrow.h"

namespace game {

class ScrolR3d : public ScrollArrow {
  public:
    game::DragableCamera3d* DragableCamera = nullptr;

    void OnClick() override {
        if (DragableCamera) DragableCamera->ScrollR();
    }

  protected:
    bool IsShown() const override {
        return CityController::instance && CityController::instance->Floors.size() > 2;
    }
};

}  // namespace game
