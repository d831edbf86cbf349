#pragma once
// The game's desktop window on GLFW, with an OpenGL 3.3 core context (or, when asked, OpenGL
// ES 3.0) made current on open.
// Resizable and HiDPI aware: the framebuffer (what GL draws into, in pixels) may be larger than
// the window (in screen points); screen() reports the framebuffer and the ratio.
//
// Minimising reports "paused" and restoring "resumed" through onPause, which the app turns into
// engine.SetPaused; closing the window raises the quit flag. GLFW allows one window here.
#include <functional>
#include <string>

#include "engine/render/ScreenInfo.h"

struct GLFWwindow;

namespace backend {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Burger City";
    bool visible = true;
    // Only 3D models are depth-tested; a 2D game's window goes without a depth buffer (a
    // screen-sized one costs 3.7 MB at 1280x720 in a software GL, and clearing it every frame).
    bool depthBuffer = true;
    // Shrinks the size, keeping its shape, until the window fits the primary monitor's work
    // area (the screen less its panels): a default size never opens larger than the screen.
    bool fitWorkArea = false;
    // An OpenGL ES 3.0 context instead, as a renderer built with BC_GLES (for the browser)
    // draws with: its tests run it so on the desktop's driver.
    bool openGlEs = false;
};

class DesktopWindow {
  public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // False with a message when there is no display, no GL 3.3 or a window is already open.
    bool Open(const WindowOptions& options, std::string* error);
    bool isOpen() const { return window_ != nullptr; }
    void Close();

    void PollEvents();
    // Sleeps until an event arrives or the timeout passes (a minimised game waits here).
    void WaitEvents(double timeoutSeconds);
    void SwapBuffers();
    // 0: no vertical sync; n: wait for n vertical blanks per swap.
    void SetSwapInterval(int interval);

    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    bool minimised() const { return minimised_; }

    // Framebuffer pixels and how many of them a window point covers. Kept from GLFW's size
    // events (each query would be a round trip to the X server, every frame).
    engine::ScreenInfo screen() const;
    int windowWidth() const;
    int windowHeight() const;
    void SetWindowSize(int width, int height);

    // Raised once per change: true when minimised, false when restored.
    std::function<void(bool paused)> onPause;
    // Raw events for the input source (GLFW key, button and action codes; cursor in window
    // points from the top left; scroll offsets).
    std::function<void(int key, int action)> onKey;
    std::function<void(int button, int action)> onMouseButton;
    std::function<void(double x, double y)> onCursor;
    std::function<void(double dx, double dy)> onScroll;
    // A character typed, as a Unicode code point.
    std::function<void(unsigned codepoint)> onChar;

    // What the GLFW callbacks call; public so that a window manager-less test can drive them.
    void HandleIconify(bool iconified);
    void HandleClose() { quitRequested_ = true; }

    GLFWwindow* handle() const { return window_; }

  private:
    // Reads both sizes from GLFW (at open; the size callbacks keep them after that).
    void ReadSizes();

    GLFWwindow* window_ = nullptr;
    int framebufferWidth_ = 0, framebufferHeight_ = 0;
    int width_ = 0, height_ = 0;
    bool quitRequested_ = false;
    bool minimised_ = false;
};

}  // namespace backend
