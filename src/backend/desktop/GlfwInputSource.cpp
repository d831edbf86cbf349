/*
 * Turns window callbacks into a queue of events and plays that queue into engine::Input. The On
 * methods filter and convert what GLFW reports, then append to events_; Sample applies the events
 * in arrival order and empties the queue. Nothing reaches the input between two Sample calls. The
 * window's hooks hold a pointer to this object, so they are set in the constructor and cleared in
 * the destructor.
 */
#include "backend/desktop/GlfwInputSource.h"

#include <GLFW/glfw3.h>

#include "backend/desktop/DesktopWindow.h"
#include "renderer/text/Utf8.h"

namespace backend {

GlfwInputSource::GlfwInputSource(DesktopWindow* window) : window_(window) {
    if (!window_) return;
    window_->onKey = [this](int key, int action) { OnKey(key, action); };
    window_->onMouseButton = [this](int button, int action) { OnMouseButton(button, action); };
    window_->onCursor = [this](double x, double y) { OnCursor(x, y); };
    window_->onScroll = [this](double dx, double dy) { OnScroll(dx, dy); };
    window_->onChar = [this](unsigned codepoint) { OnChar(codepoint); };
}

// The hooks capture this, so one left in place would call into a destroyed object at the next
// event.
GlfwInputSource::~GlfwInputSource() {
    if (!window_) return;
    window_->onKey = nullptr;
    window_->onMouseButton = nullptr;
    window_->onCursor = nullptr;
    window_->onScroll = nullptr;
    window_->onChar = nullptr;
}

std::optional<engine::KeyCode> GlfwInputSource::MapKey(int glfwKey) {
    using engine::KeyCode;
    switch (glfwKey) {
        // The back key is Escape alone: a stray Backspace must not leave the game.
        case GLFW_KEY_ESCAPE:
            return KeyCode::Back;
        case GLFW_KEY_SPACE:
            return KeyCode::Space;
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            return KeyCode::Return;
        case GLFW_KEY_LEFT:
            return KeyCode::Left;
        case GLFW_KEY_RIGHT:
            return KeyCode::Right;
        case GLFW_KEY_UP:
            return KeyCode::Up;
        case GLFW_KEY_DOWN:
            return KeyCode::Down;
        case GLFW_KEY_BACKSPACE:
            return KeyCode::Backspace;
        default:
            return std::nullopt;
    }
}

void GlfwInputSource::OnKey(int key, int action) {
    auto code = MapKey(key);
    // Unmapped keys queue nothing here: a letter key arrives only as text, through OnChar.
    if (!code) return;
    // Held keys stay held and repeats are no new presses, except Backspace, which erases one
    // character per repeat as every text field does.
    if (action == GLFW_REPEAT) {
        if (*code != engine::KeyCode::Backspace) return;
        // The release comes first so that the key counts as pressed anew; a press alone would land
        // on a key already held.
        events_.push_back({Event::KeyUp, *code, 0, 0, 0});
        events_.push_back({Event::KeyDown, *code, 0, 0, 0});
        return;
    }
    // Repeats have returned above, so whatever is not a press is a release.
    events_.push_back({action == GLFW_PRESS ? Event::KeyDown : Event::KeyUp, *code, 0, 0, 0});
}

void GlfwInputSource::OnMouseButton(int button, int action) {
    events_.push_back(
        {action == GLFW_PRESS ? Event::ButtonDown : Event::ButtonUp, {}, button, 0, 0});
}

void GlfwInputSource::OnCursor(double x, double y) {
    // Window points from the top left to framebuffer pixels from the bottom left.
    double sx = 1.0, sy = 1.0, height = 0.0;
    if (window_ && window_->isOpen()) {
        engine::ScreenInfo s = window_->screen();
        int ww = window_->windowWidth(), wh = window_->windowHeight();
        // A window size of zero keeps the scale at 1 instead of dividing by zero.
        if (ww > 0) sx = static_cast<double>(s.width) / ww;
        if (wh > 0) sy = static_cast<double>(s.height) / wh;
        height = s.height;
    }
    // With a 1280 x 720 window over a 2560 x 1440 framebuffer both scales are 2, so the point
    // (100, 50) becomes x = 200 and y = 1440 - 100 = 1340.
    events_.push_back(
        {Event::Move, {}, 0, static_cast<float>(x * sx), static_cast<float>(height - y * sy)});
}

void GlfwInputSource::OnScroll(double dx, double dy) {
    // Scroll offsets share the x and y fields with Move but are not scaled, as they are wheel
    // steps and not window points.
    events_.push_back({Event::Scroll, {}, 0, static_cast<float>(dx), static_cast<float>(dy)});
}

void GlfwInputSource::OnChar(unsigned codepoint) {
    // Control characters and what lies outside Unicode are no text.
    if (codepoint < 0x20 || codepoint == 0x7f || codepoint > 0x10ffff ||
        (codepoint >= 0xd800 && codepoint <= 0xdfff))
        return;
    // The code point is not in the initialiser list, so it starts at 0 and is set on its own.
    Event e{Event::Text, {}, 0, 0, 0};
    e.codepoint = codepoint;
    events_.push_back(e);
}

void GlfwInputSource::Sample(engine::Input& input) {
    for (const Event& e : events_) {
        switch (e.kind) {
            case Event::KeyDown:
                input.PressKey(e.key);
                break;
            case Event::KeyUp:
                input.ReleaseKey(e.key);
                break;
            case Event::ButtonDown:
                input.PressMouse(e.button);
                break;
            case Event::ButtonUp:
                input.ReleaseMouse(e.button);
                break;
            case Event::Move:
                input.SetMousePosition({e.x, e.y, 0});
                break;
            case Event::Scroll:
                input.AddScroll(e.x, e.y);
                break;
            case Event::Text: {
                std::string utf8;
                // The input takes text as UTF-8, so U+00E9 is passed on as the two bytes C3 A9.
                renderer::AppendUtf8(utf8, static_cast<char32_t>(e.codepoint));
                input.AddText(utf8);
                break;
            }
        }
    }
    // Without this the next Sample would replay the same presses and text.
    events_.clear();
}

}  // namespace backend
