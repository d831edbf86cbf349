#pragma once
// How a 3D walker looks while it walks: its figure model plays "idle" while it stands,
// "walk" while it moves and "carry" while a worker moves with a coin, cross-faded, at a pace
// that follows its speed, and turns to face where it goes. Presentation only: it reads the
// walker and moves nothing but the figure's own model object.
#include "engine/math/Vec3.h"
#include "engine/render/Animation.h"
#include "engine/scene/Component.h"

namespace game {

class UnitController;

class FigureView3d : public engine::Component {
  public:
    UnitController* unit = nullptr;
    engine::GameObject* figure = nullptr;  // carries the model and its Animation
    // The walking pace the clips are made for, metres per second.
    static constexpr float kClipPace = 3.0f;

  protected:
    void Update() override;

  private:
    engine::Vec3 last_{};
    bool hasLast_ = false;
};

// Turns a 3D vehicle's body model along the road. The vehicle's body node turns to the
// diagonals of its driving direction; on a leg along x alone (the truck on the road) it keeps
// its last turn, so the model itself faces the way the vehicle drives.
class VehicleView3d : public engine::Component {
  public:
    engine::GameObject* body = nullptr;  // the model under the body node

  protected:
    void Update() override;

  private:
    engine::Vec3 last_{};
    bool hasLast_ = false;
};

}  // namespace game
