/*
 * Turns touches, the mouse button and the wheel into calls on the scroll view under the pointer.
 * Each Update picks one pointer, moves the view being dragged, ends that drag if the pointer came
 * up, then looks for a new press and last for the wheel. The dragged view is held by handle
 * between frames and resolved anew before use. At most one view is dragged at a time.
 */
#include "engine/ui/ScrollInput.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetRaycaster.h"

namespace engine {

namespace {
// Takes the place of a finger id while the mouse is the pointer, so Update can tell whether the
// pointer that began the drag is still the one moving.
constexpr int kMouseFinger = -1;

ScreenInfo ScreenOf(const Scene& scene) {
    if (const Camera* cam = Camera::FindMain(scene)) return cam->screen();
    return ScreenInfo{};
}
}  // namespace

ScrollView* ScrollInput::ScrollViewAt(Vec3 screenPoint) const {
    const ScreenInfo screen = ScreenOf(scene());
    Widget* top = WidgetRaycaster::Raycast(scene(), screenPoint, screen);
    // Climbs from the widget that was hit to the nearest usable scroll view. A disabled view is
    // passed over, so an enabled one further out can take the press.
    for (GameObject* o = top ? &top->gameObject() : nullptr; o; o = o->parent())
        if (auto* view = o->GetComponent<ScrollView>(); view && view->isActiveAndEnabled())
            return view;
    return nullptr;
}

void ScrollInput::Release() {
    if (ScrollView* view = scene().Resolve(dragged_)) view->EndDrag();
    dragged_ = {};
}

void ScrollInput::Update() {
    const Input& in = *input_;
    const ScreenInfo screen = ScreenOf(scene());
    const float perUnit = WidgetRaycaster::PixelsPerUnit(screen);

    // The pointer this frame: a lone finger, else the mouse.
    bool down = false, held = false, up = false;
    int finger = kMouseFinger;
    Vec3 at = in.mousePosition();
    // All three flags stay false here, and a finger left over afterwards starts no drag until a
    // touch reports Began.
    if (in.touchCount() > 1) {
        Release();
    } else if (in.touchCount() == 1) {
        const Touch t = in.GetTouch(0);
        finger = t.fingerId;
        at = t.position;
        down = t.phase == TouchPhase::Began;
        up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        held = !up;
    } else {
        down = in.GetMouseButtonDown(0);
        held = in.GetMouseButton(0);
        // Also ends a drag whose touch vanished without an Ended or Canceled phase: no button is
        // held, yet dragged_ is still set.
        up = in.GetMouseButtonUp(0) || (!held && dragged_);
    }

    ScrollView* view = scene().Resolve(dragged_);
    // Another pointer's position would make the content jump, so the ids must match. Pixels become
    // canvas units: 30 pixels at 2 per unit drag by 15.
    if (view && finger == fingerId_ && perUnit > 0.0f) {
        view->Drag({(at.x - last_.x) / perUnit, (at.y - last_.y) / perUnit});
        last_ = at;
    }
    // Comes after the drag so the last movement counts, and before the press so a new drag can
    // begin in the same frame.
    if (up && dragged_) Release();
    if (down && !dragged_) {
        if (ScrollView* pressed = ScrollViewAt(at)) {
            dragged_ = HandleOf(pressed);
            fingerId_ = finger;
            last_ = at;
            pressed->BeginDrag();
            if (!held) Release();  // pressed and let go within one frame
        }
    }

    const float wheel = in.mouseScrollDelta().y;
    // The wheel is ignored during a drag. A positive turn moves towards the start: from y 100, one
    // notch leads to 40.
    if (wheel != 0.0f && !dragged_) {
        if (ScrollView* over = ScrollViewAt(in.mousePosition())) {
            over->Stop();  // no glide left over from a drag
            const Vec2 s = over->scroll();
            over->SetScroll({s.x, s.y - wheel * kWheelStep});
        }
    }
}

}  // namespace engine
