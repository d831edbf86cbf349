#pragma once
// Scales the object's transform (local scale) between two values.
#include "engine/math/Vec3.h"
#include "engine/ui/Tween.h"

namespace engine {

class TweenScale : public Tween {
  public:
    Vec3 from = Vec3::One();
    Vec3 to = Vec3::One();
    Vec3 value = Vec3::One();

  protected:
    void OnSample(float curveValue) override;
};

}  // namespace engine
