#pragma once
// A figure's blinking eyes: open for a random 1 to 1.5 seconds, shut for 0.2 to 0.6, as long
// as the object is active. The waits draw from a random source of the eyes' own, so that the
// game's random sequence does not depend on how often anybody blinked.
//
// In 2D the eyes are a sprite and galaz1 / galaz2 are its open and shut sprites; in 3D they are
// part of the manager's model, and galaz1 / galaz2 are the model with open eyes and the same
// model with shut ones, which the figure's mesh renderer draws in turn.
#include <string>

#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace game {

class ManagerGlaza : public engine::Component {
  public:
    engine::SpriteRenderer* spriteRenderer = nullptr;  // 2D: the eyes' sprite
    engine::MeshRenderer* meshRenderer = nullptr;      // 3D: the figure's model
    std::string galaz1;                                // open
    std::string galaz2;                                // shut

    bool HasFrameHooks() const override { return false; }

    // The sprite or model drawn now (the sprite's when there are both); empty with neither.
    std::string Shown() const;

  protected:
    void OnEnable() override;

  private:
    void Show(const std::string& name);
    engine::Routine Blink();
    engine::Random random_{0xe7e5ULL};
};

}  // namespace game
