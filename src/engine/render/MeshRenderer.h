#pragma once
// A 3D model in the scene, as plain data: the backend loads the model by its resource path
// ("city/house1", "characters/prefub/Doctor") and draws it at the object's transform.
//
// Material: the model's own colours (per vertex, or per material) times baseColor, plus the
// emissive light. A baseColor alpha below 1 makes the model see-through (drawn after the
// opaque ones, farthest first).
//
// An object that carries a SpriteRenderer as well is a part the game tints and switches as a
// sprite (a walker's hair, a carried coin): in 3D its model is drawn instead of the sprite,
// tinted by the sprite's colour and shown while the sprite component is enabled.
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/CloneByCopy.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    PooledString model;  // the resource path
    Color baseColor;
    Color emissive{0, 0, 0, 0};  // rgb added to the lit colour
    bool vertexColors = true;    // false: the model's material colour only
    bool castShadows = true;

    bool HasFrameHooks() const override { return false; }
};

}  // namespace engine
