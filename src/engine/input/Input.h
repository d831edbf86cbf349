#pragma once
// Input state of the current frame. A backend's InputSource fills it at the start of each frame;
// game code reads it. Tests and the headless runner press keys and touch directly. Presses and
// releases between frames show as "down"/"up" edges during the next frame, for that frame only.
#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

// Home and BackQuote are back keys of some devices; the desktop sends only Escape. Backspace
// edits typed text and is never a back key.
enum class KeyCode {
    Escape,
    Back = Escape,
    Space,
    Return,
    Left,
    Right,
    Up,
    Down,
    Home,
    BackQuote,
    Backspace
};

// Where a finger is in its gesture during this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame.
struct Touch {
    int fingerId = 0;
    Vec3 position{};       // screen pixels, origin bottom left
    Vec3 deltaPosition{};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
  public:
    // Held in this frame: down now, or pressed since the previous frame even when it was let go
    // again before this one (a tap shorter than a frame still counts, for one frame).
    bool GetKey(KeyCode key) const { return held_.count(key) != 0 || down_.count(key) != 0; }
    // Pressed or released since the previous frame.
    bool GetKeyDown(KeyCode key) const { return down_.count(key) != 0; }
    bool GetKeyUp(KeyCode key) const { return up_.count(key) != 0; }

    // Pointer (mouse or first touch) in screen pixels, origin bottom left.
    Vec3 mousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const { return Valid(button) && buttonHeld_[Index(button)]; }
    bool GetMouseButtonDown(int button) const {
        return Valid(button) && buttonDown_[Index(button)];
    }
    bool GetMouseButtonUp(int button) const { return Valid(button) && buttonUp_[Index(button)]; }
    // Fingers on the screen this frame, lifted ones included for the frame they end in (0 with
    // a mouse, whose button and position are the pointer instead).
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Touch i (0 .. touchCount() - 1) in the order the fingers went down; out of range gives a
    // cancelled touch.
    Touch GetTouch(int index) const;
    // Scroll wheel this frame (y > 0: away from the user).
    Vec3 mouseScrollDelta() const { return scroll_; }
    // Pointer movement since the previous frame, in screen pixels.
    Vec3 mouseDelta() const { return mouseDelta_; }
    // "Mouse X" / "Mouse Y": the pointer's movement this frame in pixels times the mouse
    // sensitivity (0.1); "Mouse ScrollWheel": the vertical scroll times the same. Others: 0.
    float GetAxis(std::string_view name) const;
    static constexpr float kMouseSensitivity = 0.1f;

    // The text typed since the previous frame (UTF-8), for this frame only; empty most frames.
    const std::string& inputString() const { return text_; }

    // ---- fed by the input source ----
    void BeginFrame();  // the edges gathered since the last frame become this frame's
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void SetMousePosition(Vec3 p) { mousePosition_ = p; }
    void PressMouse(int button);
    void ReleaseMouse(int button);
    // Fingers, by id. A finger that goes down and up between two frames still shows Began in
    // the next frame and Ended in the one after, so no gesture is lost.
    void TouchDown(int fingerId, Vec3 position);
    void TouchMove(int fingerId, Vec3 position);
    void TouchUp(int fingerId, Vec3 position);
    // The system took the finger away (a call, a gesture of the OS).
    void TouchCancel(int fingerId);
    // Characters typed; what arrives between frames shows in the next frame's inputString.
    void AddText(std::string_view utf8) { nextText_.append(utf8); }
    // Wheel movement; what arrives between frames adds up into the next frame's delta.
    void AddScroll(float dx, float dy) {
        nextScroll_.x += dx;
        nextScroll_.y += dy;
    }

  private:
    static constexpr int kButtons = 3;
    static bool Valid(int b) { return b >= 0 && b < kButtons; }
    static std::size_t Index(int b) { return static_cast<std::size_t>(b); }
    std::set<KeyCode> held_, down_, up_, nextDown_, nextUp_;
    std::array<bool, kButtons> buttonHeld_{}, buttonDown_{}, buttonUp_{}, nextButtonDown_{},
        nextButtonUp_{};
    Vec3 mousePosition_{};
    Vec3 lastFramePointer_{};
    Vec3 mouseDelta_{};
    Vec3 scroll_{}, nextScroll_{};
    std::string text_, nextText_;
    bool pointerSeen_ = false;  // the first frame has no movement to report

    struct Finger {
        int id = 0;
        Vec3 position{};           // latest reported
        Vec3 lastFramePosition{};  // as the previous frame saw it
        bool shown = false;        // has had its Began frame
        bool lifted = false;       // up or cancelled since
        bool cancelled = false;
    };
    Finger* FindFinger(int id);
    std::vector<Finger> fingers_;  // in the order they went down
    std::vector<Finger> kept_;     // BeginFrame's scratch
    std::vector<Touch> touches_;   // this frame's
};

// The backend hook that samples devices into Input once per frame.
class InputSource {
  public:
    virtual ~InputSource() = default;
    virtual void Sample(Input& input) = 0;
};

// Headless: the state changes only when a test or script presses something.
class NullInputSource final : public InputSource {
  public:
    void Sample(Input& /*input*/) override {}
};

}  // namespace engine
