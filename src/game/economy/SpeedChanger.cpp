/*
 * A press puts the sibling step buttons back to their own colour, passes this button's step to the
 * window, which rebinds, and marks this button last.
 */
#include "game/economy/SpeedChanger.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/economy/UpgradeFloorControl.h"

namespace game {

void SpeedChanger::Awake() {
    sprite = gameObject().GetComponent<engine::SpriteWidget>();
    // Read before Start can paint the sprite, or normColor would hold the selected colour.
    if (sprite) normColor = sprite->color;
}

void SpeedChanger::Start() {
    // The one-level step is the choice a new window starts with.
    if (speed == 1 && sprite) sprite->color = selectColor;
}

void SpeedChanger::OnClick() {
    if (auto* parent = gameObject().parent())
        for (engine::Transform* child : parent->transform().children())
            if (auto* other = child->gameObject().GetComponent<SpeedChanger>();
                other && other->sprite)
                other->sprite->color = other->normColor;
    if (window) window->SetSpeed(speed);
    // This button was among the children just reset, so its colour must come last.
    if (sprite) sprite->color = selectColor;
}

bool SpeedChanger::IsSelected() const { return sprite && sprite->color == selectColor; }

}  // namespace game
