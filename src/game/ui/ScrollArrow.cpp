/*
 * Finds an arrow's two widgets as it wakes, then copies the subclass's IsShown onto both at every
 * fixed step.
 */
#include "game/ui/ScrollArrow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"

namespace game {

void ScrollArrow::Awake() {
    // The first raycastTarget widget wins, and a collider that is already set is kept.
    for (engine::Widget* w : gameObject().GetComponents<engine::Widget>())
        if (!collider && w->raycastTarget) collider = w;
    label = gameObject().GetComponentInChildren<engine::LabelWidget>(true);
    if (!label) label = gameObject().GetComponent<engine::SpriteWidget>();
    Switch();
}

void ScrollArrow::FixedUpdate() { Switch(); }

void ScrollArrow::Switch() {
    const bool shown = IsShown();
    if (collider) collider->SetEnabled(shown);
    if (label) label->SetEnabled(shown);
}

}  // namespace game
