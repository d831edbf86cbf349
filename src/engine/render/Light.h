#pragma once
// The sun of a 3D scene and the sky around it, as plain data: one directional light along the
// object's forward axis (+z), with a shadow map the backend fits to what the main camera
// sees up to shadowDistance, and hemisphere ambient light (sky colour from above, ground
// colour from below).
#include <memory>

#include "engine/render/Color.h"
#include "engine/scene/CloneByCopy.h"
#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 0.75f;
    bool shadows = true;
    float shadowDistance = 120.0f;  // metres in front of the camera that get shadows
    float shadowStrength = 0.55f;   // 0: no darkening, 1: black shadows
    Color ambientSky{0.50f, 0.54f, 0.60f, 1.0f};
    Color ambientGround{0.30f, 0.29f, 0.27f, 1.0f};

    bool HasFrameHooks() const override { return false; }
};

// Distance fog of a 3D view: linear from `start` to `end` metres from the camera. On the
// camera's object; none without it.
class Fog : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    Color color{0.70f, 0.82f, 0.93f, 1.0f};
    float start = 70.0f;
    float end = 240.0f;

    bool HasFrameHooks() const override { return false; }
};

}  // namespace engine
