#include "game/ui/ArrowBob.h"

#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"

namespace game {

void ArrowBob::Update() {
    if (!time_ || period <= 0.0f) return;
    const double phase = std::fmod(time_->time(), static_cast<double>(period)) / period;
    // 0 at the tip's place, `height` half a period later: a smooth up and down.
    const float lift =
        height * 0.5f * (1.0f - static_cast<float>(std::cos(2.0 * std::numbers::pi * phase)));
    engine::Vec3 p = transform().localPosition;
    p.y = lift;
    transform().localPosition = p;
}

}  // namespace game
