#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame() {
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
    mouseDelta_ = pointerSeen_ ? mousePosition_ - lastFramePointer_ : Vec3{};
    lastFramePointer_ = mousePosition_;
    pointerSeen_ = true;
}

float Input::GetAxis(std::string_view name) const {
    if (name == "Mouse X") return mouseDelta_.x * kMouseSensitivity;
    if (name == "Mouse Y") return mouseDelta_.y * kMouseSensitivity;
    if (name == "Mouse ScrollWheel") return scroll_.y * kMouseSensitivity;
    return 0.0f;
}

void Input::PressKey(KeyCode key) {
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
