#pragma once
// Turns presses into taps. A finger (or the left mouse button, the desktop's one finger) that
// goes down and comes up without moving further than dragThreshold is a tap at the point where
// it went down. A second finger, a cancelled touch or a drag beyond the threshold makes the
// gesture no tap.
//
// A tap goes first to the top-most raycastTarget widget under the point, which takes it whether
// or not it has a handler (a window over the city swallows taps). Otherwise the main camera's
// ray through the point is offered to the colliders it crosses, nearest first; the first whose
// object has an ITapHandler takes it. Every enabled ITapHandler on that object gets OnTap.
//
// The pointer also scrolls: a press that goes down over a scroll view (on it or on a widget
// under it) and drags beyond the threshold moves its content with the pointer and lets it
// glide on at the release; the mouse wheel scrolls the view under the pointer.
#include "engine/input/Input.h"
#include "engine/math/Vec3.h"
#include "engine/render/ScreenInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class GameObject;
class ScrollView;

class TapDispatcher : public Component {
  public:
    // The input must outlive the component (the engine's own).
    explicit TapDispatcher(Input& input) : input_(&input) {}

    // How far a finger may move and still tap, in canvas units (720 to the screen's height).
    float dragThreshold = 12.0f;
    // How far one notch of the mouse wheel scrolls, in canvas units.
    float wheelStep = 60.0f;

    // Delivers a tap at a screen point now; returns the object that took it, or null.
    GameObject* TapAt(Vec3 screenPoint);
    // The screen the taps are measured on: the main camera's, else the default.
    ScreenInfo CurrentScreen() const;

  protected:
    void Update() override;

  private:
    void Begin(int fingerId, Vec3 position);
    void Move(Vec3 position);
    void Finish(Vec3 position);
    static bool Deliver(GameObject& object);
    // The scroll view the point lies in (the top-most widget there, or one above it), or null.
    ScrollView* ScrollViewAt(Vec3 screenPoint) const;
    void EndScroll();

    Input* input_;
    bool tracking_ = false;
    bool spoiled_ = false;  // dragged, a second finger, or cancelled: no tap at the end
    int fingerId_ = 0;
    Vec3 start_{};
    Vec3 last_{};                    // where the pointer was at the last move
    Handle<ScrollView> scrollView_;  // the view the press went down in
    bool scrolling_ = false;         // the drag moves it
};

}  // namespace engine
