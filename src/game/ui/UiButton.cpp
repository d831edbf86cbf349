#include "game/ui/UiButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRaycaster.h"
#include "game/ui/UiPoint.h"

namespace game {

void UiButton::Inject(engine::Container& container) {
    // With no Input bound, input_ stays null and the pressed look is skipped; Press does not need
    // it.
    if (container.IsBound<engine::Input>()) container.Fill(input_);
}

void UiButton::Awake() {
    RequestInjection();
    ShowLook(false);
}

engine::SpriteWidget* UiButton::sprite() const {
    return gameObject().GetComponent<engine::SpriteWidget>();
}

void UiButton::SetInteractable(bool on) {
    interactable_ = on;
    ShowLook(false);
}

bool UiButton::Press() {
    if (!interactable_ || !enabled() || !gameObject().activeInHierarchy()) return false;
    if (onClick) onClick();
    return true;
}

void UiButton::Update() {
    // Pressed while the pointer is held down on this very button (nothing over it). Only the
    // button the pointer is over asks what lies on top there: a window full of buttons, or a
    // list dragged under a finger, costs a rectangle test per button.
    bool down = false;
    if (interactable_ && input_ && input_->GetMouseButton(0)) {
        const engine::ScreenInfo screen = CurrentUiScreen(scene());
        const engine::Vec3 at = input_->mousePosition();
        const engine::SpriteWidget* own = sprite();
        if (own && engine::WidgetRaycaster::RectOf(*own, screen)
                       .Contains(engine::WidgetRaycaster::ScreenToCanvas(
                           at, screen, engine::WidgetRaycaster::CanvasOf(gameObject())))) {
            const engine::Widget* hit = engine::WidgetRaycaster::Raycast(scene(), at, screen);
            down = hit && &hit->gameObject() == &gameObject();
        }
    }
    if (down != pressed_) ShowLook(down);
}

void UiButton::OnDisable() { ShowLook(false); }

void UiButton::ShowLook(bool pressed) {
    pressed_ = pressed;
    engine::SpriteWidget* s = sprite();
    if (!s) return;
    s->sprite = !interactable_ ? disabledSprite : pressed ? pressedSprite : normalSprite;
}

}  // namespace game
