#pragma once
// Moves the object between two positions: local ones by default, world ones with worldSpace.
#include "engine/math/Vec3.h"
#include "engine/ui/Tween.h"

namespace engine {

class TweenPosition : public Tween {
  public:
    Vec3 from{};
    Vec3 to{};
    bool worldSpace = false;
    Vec3 value{};

  protected:
    void OnSample(float curveValue) override;
};

}  // namespace engine
