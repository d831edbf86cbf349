/*
 * Moves a content widget within a viewport by dragging and lets it glide after release. Each
 * change of position goes through SetScroll, which clamps it and lets Apply place the content.
 * Drag adds up the movement of a frame, and Step, called from Update, turns that sum into a speed
 * or carries the glide on.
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

Widget* ScrollView::Content() {
    if (content) return content;
    // The widget found is stored in content, so later changes to the order of the children do not
    // switch it.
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
    scroll_ = {clampAxis(position.x, max.x), clampAxis(position.y, max.y)};
    Apply();
}

void ScrollView::Apply() {
    Widget* c = Content();
    if (!c) return;
    c->anchor = {0.0f, 1.0f};
    c->pivot = {0.0f, 1.0f};
    // Scrolling down moves the content up, and y grows upwards, so y keeps its sign while x is
    // negated.
    c->offset = {-scroll_.x, scroll_.y};
}

void ScrollView::BeginDrag() {
    dragging_ = true;
    velocity_ = {};
    frameDrag_ = {};
}

void ScrollView::Drag(Vec2 pointerDelta) {
    if (!dragging_) BeginDrag();
    const Vec2 before = scroll_;
    // Content follows the pointer: right moves it right (scroll x falls), up moves it up.
    SetScroll({scroll_.x - (horizontal ? pointerDelta.x : 0.0f),
               scroll_.y + (vertical ? pointerDelta.y : 0.0f)});
    // Adds the movement left after clamping, not the pointer's, so pulling against an end builds
    // up no speed.
    frameDrag_.x += scroll_.x - before.x;
    frameDrag_.y += scroll_.y - before.y;
}

void ScrollView::EndDrag() {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollView::Step(float deltaSeconds) {
    // Written as a negated test so that NaN is rejected too, along with the zero that would break
    // the division below.
    if (!(deltaSeconds > 0.0f)) return;
    if (dragging_) {
        // 12 units in 0.02 seconds give 600 units a second. A frame without movement gives zero,
        // so holding still before the release leaves no glide.
        velocity_ = {frameDrag_.x / deltaSeconds, frameDrag_.y / deltaSeconds};
        frameDrag_ = {};
        return;
    }
    if (!inertia || (velocity_.x == 0.0f && velocity_.y == 0.0f)) return;
    const Vec2 before = scroll_;
    SetScroll({scroll_.x + velocity_.x * deltaSeconds, scroll_.y + velocity_.y * deltaSeconds});
    const Vec2 max = MaxScroll();
    // An end stops the glide along its axis.
    if (scroll_.x == before.x || scroll_.x <= 0.0f || scroll_.x >= max.x) velocity_.x = 0.0f;
    if (scroll_.y == before.y || scroll_.y <= 0.0f || scroll_.y >= max.y) velocity_.y = 0.0f;
    // The power makes the slowing independent of frame rate: at 0.135, two half-second steps keep
    // about 0.367 each, together 0.135.
    const float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), deltaSeconds);
    velocity_ = {velocity_.x * keep, velocity_.y * keep};
    if (std::hypot(velocity_.x, velocity_.y) < kStopSpeed) velocity_ = {};
}

void ScrollView::Update() {
    const Time* time = scene().time();
    // Unscaled time keeps the glide independent of the time scale; without a clock, Step gets 0
    // and does nothing.
    Step(time ? time->unscaledDeltaTime() : 0.0f);
}

std::unique_ptr<Component> ScrollView::Clone() const {
    auto s = std::make_unique<ScrollView>();
    // The content pointer is not copied, so the clone looks up its own child instead of moving the
    // original's.
    CopyWidget(*s);
    s->horizontal = horizontal;
    s->vertical = vertical;
    s->inertia = inertia;
    s->decelerationRate = decelerationRate;
    return s;
}

}  // namespace engine
