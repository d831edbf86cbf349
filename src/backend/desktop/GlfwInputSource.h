#pragma once
// Feeds engine::Input from the desktop window: keys (Escape is the Back key), mouse buttons,
// the pointer in framebuffer pixels with the origin bottom left, the scroll wheel and the
// characters typed.
// The mouse is the one pointer: its position and left button are what the game reads as the
// finger; touchCount stays 0, so the game takes its mouse path.
//
// Events arrive from GLFW's callbacks between frames and are replayed in order at Sample, so a
// click shorter than a frame still shows as a press and a release.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace backend {

class DesktopWindow;

class GlfwInputSource final : public engine::InputSource {
  public:
    // Hooks the window's event callbacks (the window must outlive this source); with no
    // window, cursor positions are taken as framebuffer pixels of a 1:1 screen.
    explicit GlfwInputSource(DesktopWindow* window);
    ~GlfwInputSource() override;
    GlfwInputSource(const GlfwInputSource&) = delete;
    GlfwInputSource& operator=(const GlfwInputSource&) = delete;

    void Sample(engine::Input& input) override;

    // GLFW codes (GLFW_KEY_*, GLFW_PRESS/RELEASE/REPEAT, button 0 = left).
    void OnKey(int key, int action);
    void OnMouseButton(int button, int action);
    // Window points from the top left.
    void OnCursor(double x, double y);
    void OnScroll(double dx, double dy);
    // A character typed (a Unicode code point), as text for the focused field.
    void OnChar(unsigned codepoint);

    static std::optional<engine::KeyCode> MapKey(int glfwKey);

  private:
    struct Event {
        enum Kind { KeyDown, KeyUp, ButtonDown, ButtonUp, Move, Scroll, Text } kind;
        engine::KeyCode key = engine::KeyCode::Escape;
        int button = 0;
        float x = 0, y = 0;
        unsigned codepoint = 0;
    };
    DesktopWindow* window_;
    std::vector<Event> events_;
};

}  // namespace backend
