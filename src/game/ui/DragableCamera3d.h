#pragma once
// The 3D camera controller: the camera looks up the city's x axis, which runs up the screen,
// so a vertical drag pans along x: a finger's vertical movement in pixels / 15, or the
// "Mouse Y" axis. The right arrow and ShowFloor look at the newest floor from 26 m before it;
// ShowDown goes back to the start (the warehouse and the bank). Both glide there over 1 s.
#include "game/ui/BaseDragableCamera.h"

namespace engine {
class TweenPosition;
}

namespace game {

class DragableCamera3d : public BaseDragableCamera {
  public:
    static constexpr float kScrollROffset = -26.0f;
    static constexpr float kPixelsPerMetre = 15.0f;
    static constexpr float kShowDuration = 1.0f;

    // The live 3D controller, or null.
    inline static DragableCamera3d* instance = nullptr;
    ~DragableCamera3d() override;

    // Kept with the scene; nothing reads it.
    float ShowFloorX = -75.24549f;

    // Glide to the newest floor / back to the start (the tutorial's "to the floors" and
    // "to the ground").
    void ShowFloor();
    void ShowDown();

  protected:
    void Awake() override;
    void OnDestroy() override;
    float FingerMovement(const engine::Touch& from, const engine::Touch& to) const override {
        return (to.position.y - from.position.y) / kPixelsPerMetre;
    }
    const char* MouseAxis() const override { return "Mouse Y"; }
    float ScrollRTarget(float topFloorX) const override { return topFloorX + kScrollROffset; }

  private:
    void MoveTo(engine::Vec3 target);
};

}  // namespace game
