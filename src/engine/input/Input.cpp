/*
 * Turns device reports that arrive between frames into a picture that stays fixed for one frame.
 * Edges, text and scroll gather in the next members, and BeginFrame moves them to where the
 * getters read. Held keys, held buttons and the pointer position change at once instead. Fingers
 * are stored apart from the touches built from them, since a lifted finger must stay until its end
 * has been shown.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame() {
    // The swap leaves last frame's edges in the next sets, so the clears must follow it.
    down_.swap(nextDown_);
    up_.swap(nextUp_);
    nextDown_.clear();
    nextUp_.clear();
    buttonDown_ = nextButtonDown_;
    buttonUp_ = nextButtonUp_;
    nextButtonDown_.fill(false);
    nextButtonUp_.fill(false);
    scroll_ = nextScroll_;
    nextScroll_ = {};
    // Swapped, so that neither string gives its memory back: typing costs no allocation a frame.
    text_.swap(nextText_);
    nextText_.clear();
    // A pointer that went from x 100 to 130 gives 30, which GetAxis reports as 3.
    mouseDelta_ = pointerSeen_ ? mousePosition_ - lastFramePointer_ : Vec3{};
    lastFramePointer_ = mousePosition_;
    pointerSeen_ = true;

    // Fingers whose end was shown last frame are gone; the others get this frame's phase.
    touches_.clear();
    std::vector<Finger>& kept = kept_;  // kept between frames: a finger held allocates nothing
    kept.clear();
    for (Finger& f : fingers_) {
        Touch t{f.id, f.position, f.position - f.lastFramePosition, TouchPhase::Stationary};
        // Down at x 10, moved to 14 and lifted before this frame: Began shows at 10, and
        // lastFramePosition stays 10, so the next frame shows Ended at 14 with a delta of 4.
        if (!f.shown) {
            // Where it went down; moves made before this frame show in the next one.
            t.phase = TouchPhase::Began;
            t.position = f.lastFramePosition;
            t.deltaPosition = {};
            f.shown = true;
        } else {
            if (f.lifted)
                t.phase = f.cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
            else if (t.deltaPosition.x != 0.0f || t.deltaPosition.y != 0.0f)
                t.phase = TouchPhase::Moved;
            f.lastFramePosition = f.position;
        }
        touches_.push_back(t);
        // Tests the phase shown, not lifted: a finger already lifted in its Began frame must stay
        // for one more.
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) kept.push_back(f);
    }
    fingers_.swap(kept);
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return Touch{-1, {}, {}, TouchPhase::Canceled};
    return touches_[static_cast<std::size_t>(index)];
}

Input::Finger* Input::FindFinger(int id) {
    // Skipping lifted fingers lets a reused id start a new finger while the old one still waits to
    // show its end.
    for (Finger& f : fingers_)
        if (f.id == id && !f.lifted) return &f;
    return nullptr;
}

void Input::TouchDown(int fingerId, Vec3 position) {
    if (FindFinger(fingerId)) return;  // already down: a repeated report
    Finger f;
    f.id = fingerId;
    f.position = f.lastFramePosition = position;
    fingers_.push_back(f);
}

void Input::TouchMove(int fingerId, Vec3 position) {
    if (Finger* f = FindFinger(fingerId)) f->position = position;
}

void Input::TouchUp(int fingerId, Vec3 position) {
    if (Finger* f = FindFinger(fingerId)) {
        f->position = position;
        f->lifted = true;
    }
}

void Input::TouchCancel(int fingerId) {
    if (Finger* f = FindFinger(fingerId)) {
        f->lifted = true;
        f->cancelled = true;
    }
}

float Input::GetAxis(std::string_view name) const {
    if (name == "Mouse X") return mouseDelta_.x * kMouseSensitivity;
    if (name == "Mouse Y") return mouseDelta_.y * kMouseSensitivity;
    if (name == "Mouse ScrollWheel") return scroll_.y * kMouseSensitivity;
    return 0.0f;
}

void Input::PressKey(KeyCode key) {
    // A key already held inserts nothing, so key repeat makes no new down edge.
    if (held_.insert(key).second) nextDown_.insert(key);
}

void Input::ReleaseKey(KeyCode key) {
    if (held_.erase(key) != 0) nextUp_.insert(key);
}

void Input::PressMouse(int button) {
    if (!Valid(button) || buttonHeld_[Index(button)]) return;
    buttonHeld_[Index(button)] = true;
    nextButtonDown_[Index(button)] = true;
}

void Input::ReleaseMouse(int button) {
    if (!Valid(button) || !buttonHeld_[Index(button)]) return;
    buttonHeld_[Index(button)] = false;
    nextButtonUp_[Index(button)] = true;
}

}  // namespace engine
