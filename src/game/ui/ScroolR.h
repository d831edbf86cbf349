#pragma once
// The 2D right arrow: jumps to the newest floor; shown once the city has more than 2 floors.
#include "engine/scene/GameObject.h"
#include "game/city/CityController.h"
#include "game/ui/DragableCamera.h"
#include "game/ui/ScrollArrow.h"

namespace game {

class ScroolR : public ScrollArrow {
  public:
    game::DragableCamera* DragableCamera = nullptr;
    engine::GameObject* btn = nullptr;  // kept with the scene; nothing reads it

    void OnClick() override {
        if (DragableCamera) DragableCamera->ScrollR();
    }

  protected:
    bool IsShown() const override {
        return CityController::instance && CityController::instance->Floors.size() > 2;
    }
};

}  // namespace game
