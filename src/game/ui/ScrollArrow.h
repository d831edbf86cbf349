#pragma once
// A scroll arrow on the screen: a widget the player taps to jump to one end of the city. When
// it wakes and at every fixed step it shows or hides its tap area and its visible widget (often
// the same sprite) by IsShown, so it is right before the first frame too; it wakes with its
// camera set.
#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"

namespace engine {
class Widget;
}

namespace game {

class ScrollArrow : public engine::Component, public engine::ITapHandler {
  public:
    // Taken from the arrow's object when it first becomes active: its raycastTarget widget,
    // and its visible widget (a label if it has one, else its sprite).
    engine::Widget* collider = nullptr;
    engine::Widget* label = nullptr;

    // The press.
    virtual void OnClick() = 0;
    void OnTap() override { OnClick(); }

  protected:
    void Awake() override;
    void FixedUpdate() override;
    virtual bool IsShown() const = 0;

  private:
    void Switch();
};

}  // namespace game
