/*
 * Blends two scales per axis and overwrites the transform's local scale.
 */
#include "engine/ui/TweenScale.h"

#include "engine/scene/Transform.h"

namespace engine {

void TweenScale::OnSample(float curveValue) {
    value = from + (to - from) * curveValue;
    transform().localScale = value;
}

}  // namespace engine
