/*
 * Keeps a scroll position, clamps it to the content's size and places the content widget from it.
 * Drags and glides both go through SetScroll, so neither can leave the range. While a drag lasts,
 * Drag adds up the movement and Step turns it into a speed once a frame; after EndDrag, Step uses
 * that speed to glide.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Below this speed (canvas units a second) a glide ends.
constexpr float kStopSpeed = 1.0f;
}  // namespace

// The child found is stored in content and kept from then on; when there is none, the next call
// searches again.
Widget* ScrollView::Content() {
    if (content) return content;
    for (Transform* t : gameObject().transform().children())
        if (auto* w = t->gameObject().GetComponent<Widget>()) return content = w;
    return nullptr;
}

Vec2 ScrollView::MaxScroll() {
    Widget* c = Content();
    if (!c) return {};
    return {horizontal ? std::max(0.0f, c->size.x - size.x) : 0.0f,
            vertical ? std::max(0.0f, c->size.y - size.y) : 0.0f};
}

void ScrollView::SetScroll(Vec2 position) {
    const Vec2 max = MaxScroll();
    // NaN (from a broken delta) clamps to the start rather than poisoning the layout.
    auto clampAxis = [](float v, float hi) {
        return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, hi);
    };
    // Without content the maximum is 0 on both axes, so the position returns to the start.
    motion_->scroll = {clampAxis(position.x, max.x), clampAxis(position.y, max.y)};
    Apply();
}

void ScrollView::Apply() {
    Widget* c = Content();
    if (!c) return;
    c->anchor = {0.0f, 1.0f};
    c->pivot = {0.0f, 1.0f};
    // The y axis points up, so a scroll of 40 down the content lifts it by 40.
    c->offset = {-motion_->scroll.x, motion_->scroll.y};
}

void ScrollView::BeginDrag() {
    motion_->dragging = true;
    motion_->velocity = {};
    motion_->frameDrag = {};
}

void ScrollView::Drag(Vec2 pointerDelta) {
    if (!motion_->dragging) BeginDrag();
    const Vec2 before = motion_->scroll;
    // Content follows the pointer: right moves it right (scroll x falls), up moves it up.
    SetScroll({motion_->scroll.x - (horizontal ? pointerDelta.x : 0.0f),
               motion_->scroll.y + (vertical ? pointerDelta.y : 0.0f)});
    // Adds the movement after clamping, not the pointer's own. At scroll 90 of 100, dragging up by
    // 30 counts as 10, so pulling against an end builds up no speed.
    motion_->frameDrag.x += motion_->scroll.x - before.x;
    motion_->frameDrag.y += motion_->scroll.y - before.y;
}

void ScrollView::EndDrag() {
    motion_->dragging = false;
    // With inertia the velocity last measured by Step stays and drives the glide.
    if (!inertia) motion_->velocity = {};
}

void ScrollView::Stop() {
    motion_->dragging = false;
    motion_->velocity = {};
    motion_->frameDrag = {};
}

void ScrollView::Step(float deltaSeconds) {
    // Written as a negation so that NaN is turned away along with 0 and negative times; the
    // division below needs a positive time.
    if (!(deltaSeconds > 0.0f)) return;
    if (motion_->dragging) {
        // Moving 5 units in a 0.02 second frame gives 250 units a second. A frame without movement
        // gives 0, so holding still before letting go leaves no glide.
        motion_->velocity = {motion_->frameDrag.x / deltaSeconds,
                             motion_->frameDrag.y / deltaSeconds};
        motion_->frameDrag = {};
        return;
    }
    if (!inertia || (motion_->velocity.x == 0.0f && motion_->velocity.y == 0.0f)) return;
    const Vec2 before = motion_->scroll;
    SetScroll({motion_->scroll.x + motion_->velocity.x * deltaSeconds,
               motion_->scroll.y + motion_->velocity.y * deltaSeconds});
    // Asked anew each step, since the content may have changed size during the glide.
    const Vec2 max = MaxScroll();
    // An end stops the glide along its axis.
    if (motion_->scroll.x == before.x || motion_->scroll.x <= 0.0f || motion_->scroll.x >= max.x)
        motion_->velocity.x = 0.0f;
    if (motion_->scroll.y == before.y || motion_->scroll.y <= 0.0f || motion_->scroll.y >= max.y)
        motion_->velocity.y = 0.0f;
    // The power makes the slowdown independent of the frame rate: at 0.135, two steps of half a
    // second each keep about 0.367, together 0.135 as in one whole second.
    const float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), deltaSeconds);
    motion_->velocity = {motion_->velocity.x * keep, motion_->velocity.y * keep};
    // Multiplying by a share only ever approaches 0, so a slow glide is cut off here.
    if (std::hypot(motion_->velocity.x, motion_->velocity.y) < kStopSpeed) motion_->velocity = {};
}

void ScrollView::Update() {
    const Time* time = scene().time();
    // Without a scene clock the step is 0, which Step ignores.
    Step(time ? time->unscaledDeltaTime() : 0.0f);
}

}  // namespace engine
