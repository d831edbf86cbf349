#pragma once
// The page the browser game runs in: the WebGL2 context on the page's canvas, which follows the
// window and the device pixel ratio; the page's events (pointer, keys, characters typed, the tab
// hidden or shown)
// queued for the next frame; the data directory kept in the browser's IndexedDB.
//
// Pointer events are the one finger: the first pointer down (a finger, a pen or the mouse's
// left button) is touch 0 and the mouse button 0 at once, so taps, drags and the pressed look
// of buttons work the same with either. Further fingers are ignored until it is lifted.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/ScreenInfo.h"

namespace backend {

class WebPage {
  public:
    // The canvas the game draws on (a CSS selector).
    static constexpr const char* kCanvas = "#canvas";
    // Where the data directory is mounted in the page's file system.
    static constexpr const char* kDataDir = "/data";

    WebPage();
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    // Makes the WebGL2 context on the canvas current and hooks the page's events. False with
    // the reason.
    bool Open(std::string& error);
    // Sizes the canvas's framebuffer to its CSS size times the device pixel ratio.
    void FollowWindow();
    engine::ScreenInfo screen() const { return screen_; }

    // The events gathered since the last call, into the input (in the order they came).
    void Sample(engine::Input& input);
    // Called when the tab is hidden (or the page is left) and shown again.
    std::function<void(bool hidden)> onHidden;

    // Writes the data directory back to IndexedDB (at most one write at a time; one asked for
    // during a write follows it).
    static void WriteBackData();
    // The page address's `lang` parameter ("" without one).
    static std::string LanguageParameter();
    // Whether the page's address asks for the 3D view (`view=3d`).
    static bool Wants3d();
    // Asks the page for one of its packages (the files "NAME.js" and "NAME.data", put into the
    // page's file system); `done` is called when they are there (true) or could not be fetched
    // (false), on a later turn of the page's event loop.
    static void LoadPackage(const std::string& name, std::function<void(bool loaded)> done);
    // Tells the page the game failed to start (shown in place of the game).
    static void ShowFailure(const std::string& message);
    // Tells the page a frame was drawn and the milliseconds the game took for it (the page's
    // loading note goes away on the first; the page keeps the times of the last frames).
    static void FrameDrawn(int frame, double milliseconds);

    // From the page's event listeners (WebPage.cpp's exported functions).
    void OnPointer(int kind, int id, double cssX, double cssY);
    void OnKey(int code, bool down);
    // A character typed (a Unicode code point), as text for the field being edited.
    void OnText(unsigned codepoint);
    void OnHidden(bool hidden);

  private:
    struct Event {
        enum Kind { Down, Move, Up, Cancel, KeyDown, KeyUp, Text } kind;
        float x = 0, y = 0;
        engine::KeyCode key = engine::KeyCode::Escape;
        unsigned codepoint = 0;
    };
    int context_ = 0;
    engine::ScreenInfo screen_{0, 0, 1.0f};  // none until the canvas is sized
    double cssWidth_ = 0, cssHeight_ = 0;
    int finger_ = -1;  // the pointer that is the finger, -1: none down
    std::vector<Event> events_;
};

// The page's pointer and keys as the engine's input source (the page must outlive it).
class WebInputSource final : public engine::InputSource {
  public:
    explicit WebInputSource(WebPage& page) : page_(page) {}
    void Sample(engine::Input& input) override { page_.Sample(input); }

  private:
    WebPage& page_;
};

}  // namespace backend
