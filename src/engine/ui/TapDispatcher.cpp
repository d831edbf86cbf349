/*
 * Follows one pointer at a time, a finger or the mouse, and turns its movement into taps and
 * scrolling. Update passes it through Begin, Move and Finish: Begin notes the start point and the
 * scroll view there, Move decides whether the gesture can still be a tap and drags the view, and
 * Finish closes it and calls TapAt if nothing spoiled it. tracking_ marks an open gesture, and
 * spoiled_ stays set until the next Begin clears it.
 */
#include "engine/ui/TapDispatcher.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ITapHandler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetRaycaster.h"

namespace engine {

namespace {
// Held in fingerId_ during a mouse gesture, so that Update can tell it from a touch that has gone.
constexpr int kMouseFinger = -1;
}

ScreenInfo TapDispatcher::CurrentScreen() const {
    if (const Camera* cam = Camera::FindMain(scene())) return cam->screen();
    return ScreenInfo{};
}

void TapDispatcher::Update() {
    const Input& in = *input_;
    if (in.touchCount() > 0) {
        for (int i = 0; i < in.touchCount(); ++i) {
            const Touch t = in.GetTouch(i);
            const bool mine = tracking_ && t.fingerId == fingerId_;
            // A finger that lands while another still rests on the screen begins nothing, even
            // once the tracked one has lifted, because Begin needs a touch count of one.
            if (!mine) {
                // Another finger spoils a tap in progress; a lone new finger starts one.
                if (tracking_)
                    spoiled_ = true;
                else if (t.phase == TouchPhase::Began && in.touchCount() == 1)
                    Begin(t.fingerId, t.position);
                continue;
            }
            switch (t.phase) {
                case TouchPhase::Began:
                case TouchPhase::Stationary:
                    break;
                case TouchPhase::Moved:
                    Move(t.position);
                    break;
                case TouchPhase::Ended:
                    Finish(t.position);
                    break;
                // Closes the gesture without Finish, so no tap follows, but a view being dragged
                // still gets its EndDrag.
                case TouchPhase::Canceled:
                    tracking_ = false;
                    EndScroll();
                    break;
            }
        }
        // While there are touches, the mouse and its wheel are not read.
        return;
    }
    // Without this the mouse code below would carry on the finger's gesture from the mouse
    // position.
    if (tracking_ && fingerId_ != kMouseFinger) {  // the finger vanished
        tracking_ = false;
        EndScroll();
    }
    const Vec3 p = in.mousePosition();
    // With wheelStep 60, a delta of 1 at scroll y 150 asks for y 90.
    if (const float wheel = in.mouseScrollDelta().y; wheel != 0.0f) {
        // Away from the user moves the content down, towards its start.
        if (ScrollView* view = ScrollViewAt(p))
            view->SetScroll({view->scroll().x, view->scroll().y - wheel * wheelStep});
    }
    const bool down = in.GetMouseButtonDown(0), up = in.GetMouseButtonUp(0);
    // The release comes before the press, so a gesture still open is finished before Begin
    // overwrites its start point.
    if (up && tracking_) Finish(p);
    if (down) {
        Begin(kMouseFinger, p);
        if (!in.GetMouseButton(0)) Finish(p);  // pressed and released within one frame
    } else if (tracking_) {
        Move(p);
    }
}

void TapDispatcher::Begin(int fingerId, Vec3 position) {
    // Must run before scrollView_ is replaced, or the view of an unfinished drag would miss its
    // EndDrag.
    EndScroll();
    tracking_ = true;
    spoiled_ = false;
    fingerId_ = fingerId;
    start_ = last_ = position;
    ScrollView* view = ScrollViewAt(position);
    scrollView_ = view ? HandleOf(view) : Handle<ScrollView>{};
}

void TapDispatcher::Move(Vec3 position) {
    const ScreenInfo screen = CurrentScreen();
    const Vec2 a = WidgetRaycaster::ScreenToCanvas(start_, screen);
    const Vec2 b = WidgetRaycaster::ScreenToCanvas(position, screen);
    const float dx = b.x - a.x, dy = b.y - a.y;
    // Compares squares to spare a root. At the threshold of 12, a move of (12, 0) gives 144 and
    // may still tap, while (9, 8) gives 145 and may not.
    if (dx * dx + dy * dy > dragThreshold * dragThreshold) spoiled_ = true;
    if (spoiled_ && scrollView_) {
        if (ScrollView* view = scene().Resolve(scrollView_)) {
            // Past the threshold the content catches up with the pointer, then follows it, in
            // the units of the view's own canvas.
            const Canvas* canvas = WidgetRaycaster::CanvasOf(view->gameObject());
            // At one pixel per unit, a press at y 100 that moves to 108, 120 and 125 sends
            // nothing, then 20, then 5.
            const Vec2 from =
                WidgetRaycaster::ScreenToCanvas(scrolling_ ? last_ : start_, screen, canvas);
            const Vec2 to = WidgetRaycaster::ScreenToCanvas(position, screen, canvas);
            if (!scrolling_) view->BeginDrag();
            scrolling_ = true;
            view->Drag({to.x - from.x, to.y - from.y});
        }
    }
    last_ = position;
}

void TapDispatcher::Finish(Vec3 position) {
    // The release point counts as a last move, so it can still spoil the tap or scroll the view.
    // The gesture is closed before TapAt runs the handlers.
    Move(position);
    tracking_ = false;
    EndScroll();
    if (!spoiled_) TapAt(start_);
}

void TapDispatcher::EndScroll() {
    // EndDrag pairs with the BeginDrag in Move; a view that no longer resolves is skipped.
    if (scrolling_)
        if (ScrollView* view = scene().Resolve(scrollView_)) view->EndDrag();
    scrolling_ = false;
    scrollView_ = {};
}

ScrollView* TapDispatcher::ScrollViewAt(Vec3 screenPoint) const {
    const Widget* hit = WidgetRaycaster::Raycast(scene(), screenPoint, CurrentScreen());
    // A disabled view is passed over and the search goes on to the ones above it.
    for (const GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        if (auto* view = o->GetComponent<ScrollView>(); view && view->enabled()) return view;
    return nullptr;
}

bool TapDispatcher::Deliver(GameObject& object) {
    // Gathered first, so no handler runs while the component list is being walked.
    std::vector<ITapHandler*> handlers;
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<ITapHandler*>(c.get()); h && c->isActiveAndEnabled())
            handlers.push_back(h);
    for (ITapHandler* h : handlers) h->OnTap();
    return !handlers.empty();
}

GameObject* TapDispatcher::TapAt(Vec3 screenPoint) {
    const ScreenInfo screen = CurrentScreen();
    if (Widget* w = WidgetRaycaster::Raycast(scene(), screenPoint, screen)) {
        Deliver(w->gameObject());
        return &w->gameObject();
    }
    const Camera* cam = Camera::FindMain(scene());
    if (!cam) return nullptr;
    for (const RaycastHit& hit : Physics::RaycastAll(scene(), cam->ScreenPointToRay(screenPoint)))
        if (Deliver(hit.gameObject())) return &hit.gameObject();
    return nullptr;
}

}  // namespace engine
