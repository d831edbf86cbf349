#pragma once
// A progress bar standing in the world (the construction site's slider): a fill sprite,
// centred on the bar and `width` long at full, squeezed from its right end as the value drops.
#include <algorithm>
#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class WorldProgressBar : public engine::Component {
  public:
    engine::GameObject* fill = nullptr;
    float width = 200.0f;  // the fill sprite's length at value 1, in local units
    float value = 0.0f;    // 0..1 as shown

    // NaN (a timer of no length) shows as full: nothing is left to wait for.
    void SetValue(float v) {
        value = std::isnan(v) ? 1.0f : std::clamp(v, 0.0f, 1.0f);
        if (!fill) return;
        auto& t = fill->transform();
        t.localScale.SetX(value);
        t.localPosition.SetX(-0.5f * width * (1.0f - value));
    }

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
