#pragma once
// A particle effect as the game sees it: how long one run lasts and whether it is playing.
// Plain data; the backend draws the particles.
#include <memory>

#include "engine/scene/CloneByCopy.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    // Seconds of one run.
    float duration = 5.0f;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

  private:
    NotCopied<bool> playing_ = false;  // a copy starts stopped
};

}  // namespace engine
