#pragma once
// The scroll arrows on the screen: widgets the player taps to jump to one end of the city. When
// an arrow wakes and at every fixed step it shows or hides its tap area and its visible widget
// (often the same sprite) by IsShown, so it is right before the first frame too; it wakes with
// its camera set.
//
//   ScroolL, ScrolL3d  the left arrow: jumps to the city's start; hidden until the camera has
//                      moved past DeltaMin
//   ScroolR, ScrolR3d  the right arrow: jumps to the newest floor; shown once the city has
//                      more than 2 floors
// The 2D and the 3D arrows differ only in the camera controller they drive.
#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"
#include "game/city/CityController.h"
#include "game/ui/DragableCamera.h"
#include "game/ui/DragableCamera3d.h"

namespace engine {
class GameObject;
class Widget;
}  // namespace engine

namespace game {

class ScrollArrow : public engine::Component, public engine::ITapHandler {
  public:
    // Taken from the arrow's object when it first becomes active: its raycastTarget widget,
    // and its visible widget (a label if it has one, else its sprite).
    engine::Widget* collider = nullptr;
    engine::Widget* label = nullptr;

    // The press.
    virtual void OnClick() = 0;
    void OnTap() override { OnClick(); }

  protected:
    void Awake() override;
    void FixedUpdate() override;
    virtual bool IsShown() const = 0;

  private:
    void Switch();
};

enum class ScrollSide { Left, Right };

template <typename Camera, ScrollSide Side>
class CameraScrollArrow : public ScrollArrow {
  public:
    Camera* DragableCamera = nullptr;
    engine::GameObject* btn = nullptr;  // kept with the scene; nothing reads it

    void OnClick() override {
        if (!DragableCamera) return;
        if constexpr (Side == ScrollSide::Left)
            DragableCamera->ScrollL();
        else
            DragableCamera->ScrollR();
    }

  protected:
    bool IsShown() const override {
        if constexpr (Side == ScrollSide::Left)
            return DragableCamera && !DragableCamera->IsHideScrollL();
        else
            return CityController::instance && CityController::instance->Floors.size() > 2;
    }
};

using ScroolL = CameraScrollArrow<DragableCamera, ScrollSide::Left>;
using ScroolR = CameraScrollArrow<DragableCamera, ScrollSide::Right>;
using ScrolL3d = CameraScrollArrow<DragableCamera3d, ScrollSide::Left>;
using ScrolR3d = CameraScrollArrow<DragableCamera3d, ScrollSide::Right>;

}  // namespace game
