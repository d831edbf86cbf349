#pragma once
// What the 2D and the 3D camera controllers share: the player pans the main camera along the
// world's x axis by dragging one finger (or the mouse); the camera keeps gliding after the
// finger lifts, slows down smoothly and never leaves [MinX, MaxX]; under the player's reduced
// motion it moves with the finger only. The two controllers differ
// only in how a finger's movement becomes speed and where the right arrow jumps to.
//
// Touches on the user interface never pan: while the finger (or the held mouse) is over a
// raycastTarget widget, or over a world collider on the "UI" layer, the frame's step ends
// early (no glide, no clamping), and a drag that began there does not pan until it ends.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/di/Injectable.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenInfo.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class GameObject;
class SettingsStore;
class Time;
}  // namespace engine

namespace game {

class BaseDragableCamera : public engine::Component, public engine::Injectable {
  public:
    // Glide strength: the share of the speed lost per millisecond is 0.001 x strength.
    static constexpr float kTouchStrength = 3.0f;
    static constexpr float kMouseStrength = 5.0f;
    // Longest frame the glide accounts for, in seconds.
    static constexpr float kMaxGlideFrame = 1.0f;

    // Mouse drag factor.
    std::int32_t cameraDragSpeed = 50;
    // Bounds of the camera's x, computed at creation from the markers.
    float MaxX = 0.0f;
    float MinX = 0.0f;
    // The city's far and near ends, placed in the scene.
    engine::GameObject* Max = nullptr;
    engine::GameObject* Min = nullptr;
    // While the camera's x is below this marker's, the left arrow is hidden.
    engine::GameObject* DeltaMin = nullptr;
    // Pan velocity in world units per frame; positive moves the camera towards smaller x.
    float speed = 0.0f;
    // The last touch sample used for dragging.
    std::optional<engine::Touch> touchBegan;

    // Ends the glide (the menu calls it at every window change).
    void Stop() { speed = 0.0f; }
    // False when the screen point is over the user interface.
    bool IsValidTouchLayer(engine::Vec3 position) const;
    bool IsHideScrollL() const;
    // Jump to the city's start.
    void ScrollL();
    // Jump to the newest floor; the next frame clamps into the bounds.
    void ScrollR();
    // MinX and MaxX from the markers and the view's half width; puts the camera at MinX.
    void CalculateMinXMaxX();
    // The city in use grew (a new floor, or the lot or site after it, at world x plotX): the
    // camera goes no further than the right arrow would take it for that plot, and never past
    // the Max marker. The camera is clamped on its next frame.
    void SetCityEnd(float plotX);

    void Inject(engine::Container& container) override;

  protected:
    void Awake() override;
    void Update() override;

    // Pan speed of a finger's move between two samples.
    virtual float FingerMovement(const engine::Touch& from, const engine::Touch& to) const = 0;
    // The mouse axis that pans ("Mouse X" or "Mouse Y") and how its drag speed is scaled.
    virtual const char* MouseAxis() const = 0;
    virtual float MouseScale() const { return 1.0f; }
    // x of the right arrow's target, from the newest floor's x.
    virtual float ScrollRTarget(float topFloorX) const = 0;

    engine::Camera* OwnCamera() const;
    void SetCameraX(float x);
    float CameraX() const;

    std::shared_ptr<engine::Input> input;
    std::shared_ptr<engine::Time> time;
    std::shared_ptr<engine::SettingsStore> settings_;

  private:
    // Half the view's width at depth 0 (0 for a perspective camera).
    float HalfView() const;
    void ComputeBounds();
    // Reads this frame's finger or mouse; false when the step ends here.
    bool ReadTouch();
    bool ReadMouse();

    bool touchInput_ = false;            // the last press came from a finger (phone: strength 3)
    bool dragFromUi_ = false;            // the current press began on the user interface
    engine::ScreenInfo boundsScreen_{};  // the screen the bounds were computed for
    std::optional<float> cityEnd_;       // the farthest plot in use, once the city reports it
};

}  // namespace game
