#pragma once
// Feeds the pointer to the scroll views: a finger (or the left mouse button, the desktop's one
// finger) that goes down over a ScrollView, or over a widget inside one, drags it until it comes
// up; the mouse wheel over a scroll view scrolls it by kWheelStep canvas units a notch. A press
// that starts a drag may still be a tap: TapDispatcher, which sits beside it, decides that by
// how far the finger moved. A second finger ends the drag.
#include "engine/input/Input.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class ScrollView;

class ScrollInput : public Component {
  public:
    // The input must outlive the component (the engine's own).
    explicit ScrollInput(Input& input) : input_(&input) {}

    // Canvas units one notch of the wheel scrolls.
    static constexpr float kWheelStep = 60.0f;

    // The scroll view a press at the screen point would drag: the one the top-most widget there
    // lies in (or is), under the main camera's screen; null when there is none.
    ScrollView* ScrollViewAt(Vec3 screenPoint) const;

  protected:
    void Update() override;

  private:
    void Release();

    Input* input_;
    Handle<ScrollView> dragged_;
    int fingerId_ = 0;
    Vec3 last_{};
};

}  // namespace engine
