/*
 * Blends between two alphas and writes the result to whichever of the two text components the
 * object has, or both.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/render/Label.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine {

void TweenAlpha::OnSample(float curveValue) {
    value = from + (to - from) * curveValue;
    if (auto* label = gameObject().GetComponent<Label>()) label->color.a = value;
    if (auto* text = gameObject().GetComponent<LabelWidget>()) text->color.a = value;
}

}  // namespace engine
