#pragma once
// A figure's blinking eyes: open for a random 1 to 1.5 seconds, shut for 0.2 to 0.6, as long
// as the object is active. The waits draw from a random source of the eyes' own, so that the
// game's random sequence does not depend on how often anybody blinked.
#include <string>

#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace game {

class ManagerGlaza : public engine::Component {
  public:
    engine::SpriteRenderer* spriteRenderer = nullptr;
    std::string galaz1;  // open
    std::string galaz2;  // shut

    bool HasFrameHooks() const override { return false; }

  protected:
    void OnEnable() override;

  private:
    engine::Routine Blink();
    engine::Random random_{0xe7e5ULL};
};

}  // namespace game
