/*
 * Blends two positions, then writes the result through the world setter or straight to the local
 * position.
 */
#include "engine/ui/TweenPosition.h"

#include "engine/scene/Transform.h"

namespace engine {

void TweenPosition::OnSample(float curveValue) {
    value = from + (to - from) * curveValue;
    if (worldSpace)
        transform().SetPosition(value);
    else
        transform().localPosition = value;
}

}  // namespace engine
