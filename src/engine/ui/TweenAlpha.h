#pragma once
// Fades the alpha of the object's Label (a world text) or LabelWidget between two values.
#include "engine/ui/Tween.h"

namespace engine {

class TweenAlpha : public Tween {
  public:
    float from = 1.0f;
    float to = 0.0f;
    // The alpha last applied.
    float value = 1.0f;

  protected:
    void OnSample(float curveValue) override;
};

}  // namespace engine
