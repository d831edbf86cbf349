#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame() {
    down_.clear();
    up_.clear();
    buttonDown_.fill(false);
    buttonUp_.fill(false);
}

void Input::PressKey(KeyCode key) {
    if (held_.insert(key).second) down_.insert(key);
}

void Input::ReleaseKey(KeyCode key) {
    if (held_.erase(key) != 0) up_.insert(key);
}

void Input::PressMouse(int button) {
    if (!Valid(button) || buttonHeld_[Index(button)]) return;
    buttonHeld_[Index(button)] = true;
    buttonDown_[Index(button)] = true;
}

void Input::ReleaseMouse(int button) {
    if (!Valid(button) || !buttonHeld_[Index(button)]) return;
    buttonHeld_[Index(button)] = false;
    buttonUp_[Index(button)] = true;
}

}  // namespace engine
