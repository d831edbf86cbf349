#pragma once
// A sprite shown only while its character walks in the +1 direction.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "game/buildings/BaseCharacter.h"

namespace game {

class BrickView : public engine::Component {
  public:
    BaseCharacter* character = nullptr;  // on the same figure
    engine::SpriteRenderer* sprite = nullptr;

  protected:
    void FixedUpdate() override {
        if (!character || !sprite) return;
        const bool shown = character->deltaId == 1;
        if (sprite->enabled() != shown) sprite->SetEnabled(shown);
    }
};

}  // namespace game
