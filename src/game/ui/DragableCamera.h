#pragma once
// The 2D camera controller: a horizontal drag pans along x. A finger's move pans by its
// horizontal movement in world units (world units are pixels at the 720-pixel-tall frame the
// city is drawn for); the mouse by the "Mouse X" axis. The right arrow jumps 500 px past the
// newest floor, which the bounds then clamp.
#include "game/ui/BaseDragableCamera.h"

namespace game {

class DragableCamera : public BaseDragableCamera {
  public:
    static constexpr float kScrollROffset = 500.0f;

    // The live 2D controller, or null.
    inline static DragableCamera* instance = nullptr;
    ~DragableCamera() override;

  protected:
    void Awake() override;
    void OnDestroy() override;
    float FingerMovement(const engine::Touch& from, const engine::Touch& to) const override;
    const char* MouseAxis() const override { return "Mouse X"; }
    float MouseScale() const override { return WorldPerPixel(); }
    float ScrollRTarget(float topFloorX) const override { return topFloorX + kScrollROffset; }

  private:
    // World units per screen pixel of the orthographic view (1 without a camera).
    float WorldPerPixel() const;
};

}  // namespace game
