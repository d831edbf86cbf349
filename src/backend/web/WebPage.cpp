/*
 * Joins the browser page to the engine. JavaScript listeners call the exported C functions, which
 * pass each event to the one active page object; pointer, key and text events wait there until
 * Sample replays them into the engine's input. In the other direction, small JavaScript functions
 * store the data, read the page's address and fetch packages, whose answers find their callbacks
 * by number. Open has to succeed before events arrive, as it makes the context, sets the active
 * page and hooks the listeners.
 */
#include "backend/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "renderer/text/Utf8.h"

namespace backend {

namespace {

// Set by Open and cleared by the destructor. The listeners are not removed from the page, so the
// exported functions check for null.
WebPage* activePage = nullptr;

// The packages asked for and not yet there, by the number the page answers with.
std::map<int, std::function<void(bool)>>& PackagesAsked() {
    static std::map<int, std::function<void(bool)>> asked;
    return asked;
}

// clang-format off
// The page"s listeners. The first tap or key also resumes the sound, which browsers keep
// suspended until the player has touched the page.
EM_JS(void, bc_hook_page, (const char* selector), {
    var canvas = document.querySelector(UTF8ToString(selector));
    function resumeAudio() {
        // AL is Emscripten's OpenAL layer; where it is absent there is no sound to resume.
        if (typeof AL === "undefined" || !AL.contexts) return;
        for (var id in AL.contexts) {
            var c = AL.contexts[id];
            if (c && c.audioCtx && c.audioCtx.state === "suspended") c.audioCtx.resume();
        }
    }
    function pointer(kind) {
        return function(e) {
            if (kind === 0 && e.pointerType === "mouse" && e.button !== 0) return;
            var r = canvas.getBoundingClientRect();
            // Still CSS pixels, with y growing downwards; OnPointer scales and flips them.
            Module._bc_web_pointer(kind, e.pointerId, e.clientX - r.left, e.clientY - r.top);
            if (kind === 0) {
                // With the pointer captured, its moves and its release reach the canvas even
                // outside it, so a drag that ends beyond the edge is still ended.
                if (canvas.setPointerCapture) canvas.setPointerCapture(e.pointerId);
                resumeAudio();
            }
            e.preventDefault();
        };
    }
    canvas.addEventListener("pointerdown", pointer(0));
    canvas.addEventListener("pointermove", pointer(1));
    canvas.addEventListener("pointerup", pointer(2));
    canvas.addEventListener("pointercancel", pointer(3));
    canvas.addEventListener("contextmenu", function(e) { e.preventDefault(); });
    var keys = {Escape: 0, " ": 1, Enter: 2, ArrowLeft: 3, ArrowRight: 4, ArrowUp: 5, ArrowDown: 6,
                Backspace: 7};
    function key(down) {
        return function(e) {
            resumeAudio();
            // A character typed, for the text field being edited (shortcuts such as Ctrl+V
            // stay the browser's).
            var chars = Array.from(e.key);
            // Array.from splits by code point, so an emoji of two UTF-16 units counts as one
            // character, while names such as "Enter" are longer and drop out. A space goes on to
            // be sent as a key too.
            if (down && chars.length === 1 && !e.ctrlKey && !e.metaKey && !e.altKey)
                Module._bc_web_text(chars[0].codePointAt(0));
            // Keys outside the table keep their browser behaviour, because preventDefault comes
            // after this test.
            if (!(e.key in keys)) return;
            e.preventDefault();
            // Held keys stay held; Backspace erases one character per repeat.
            if (e.repeat) {
                if (e.key === "Backspace" && down) Module._bc_web_key(7, 2);
                return;
            }
            Module._bc_web_key(keys[e.key], down);
        };
    }
    window.addEventListener("keydown", key(1));
    window.addEventListener("keyup", key(0));
    document.addEventListener("visibilitychange", function() {
        Module._bc_web_hidden(document.visibilityState === "hidden" ? 1 : 0);
    });
    window.addEventListener("pagehide", function() { Module._bc_web_hidden(1); });
    window.addEventListener("pageshow", function() {
        if (document.visibilityState !== "hidden") Module._bc_web_hidden(0);
    });
});

// FS.syncfs(false) copies the files from memory to the browser's storage and finishes later.
// Requests made meanwhile only set bcWriteAgain, so five of them lead to one further write that
// takes in all their changes. bcWritten rises when no further write is waiting, so it counts
// finished runs and not single writes.
EM_JS(void, bc_write_back, (), {
    if (Module.bcWriting) { Module.bcWriteAgain = true; return; }
    Module.bcWriting = true;
    FS.syncfs(false, function done(err) {
        if (err) console.warn("The game could not be stored in the browser: " + err);
        if (Module.bcWriteAgain) { Module.bcWriteAgain = false; FS.syncfs(false, done); return; }
        Module.bcWriting = false;
        Module.bcWritten = (Module.bcWritten || 0) + 1;
    });
});

// Accepts at most 16 letters and hyphens, which fit the caller's 32 bytes with the closing null.
// Returns the bytes written without that null, so "zh-cn" gives 5, and 0 when the parameter is
// absent or refused.
EM_JS(int, bc_language_parameter, (char* buffer, int size), {
    var lang = new URLSearchParams(location.search).get("lang") || "";
    if (lang.length > 16 || lang.replace(/[A-Za-z-]/g, "") !== "") return 0;
    return stringToUTF8(lang, buffer, size);
});

EM_JS(int, bc_wants_3d, (), {
    return new URLSearchParams(location.search).get("view") === "3d" ? 1 : 0;
});

EM_JS(void, bc_show_failure, (const char* message), {
    var text = UTF8ToString(message);
    console.error("Burger City could not start: " + text);
    if (Module.bcFailed) Module.bcFailed(text);
});

// The page's loader (index.html) fetches a package; without one nothing can be fetched.
EM_JS(void, bc_load_package, (const char* name, int id), {
    var done = function(ok) { Module._bc_web_package_done(id, ok ? 1 : 0); };
    if (!Module.bcLoadPackage) { setTimeout(function() { done(false); }, 0); return; }
    Module.bcLoadPackage(UTF8ToString(name), done);
});

EM_JS(void, bc_frame_drawn, (int frame, double milliseconds), {
    if (Module.bcFrame) Module.bcFrame(frame, milliseconds);
});
// clang-format on

}  // namespace

}  // namespace backend

extern "C" {
EMSCRIPTEN_KEEPALIVE void bc_web_package_done(int id, int loaded) {
    auto& asked = backend::PackagesAsked();
    const auto it = asked.find(id);
    if (it == asked.end()) return;
    // Moved out and erased before it runs, so the callback may ask for another package, and a
    // second answer with the same number finds nothing.
    const std::function<void(bool)> done = std::move(it->second);
    asked.erase(it);
    if (done) done(loaded != 0);
}
EMSCRIPTEN_KEEPALIVE void bc_web_pointer(int kind, int id, double x, double y) {
    if (backend::activePage) backend::activePage->OnPointer(kind, id, x, y);
}
EMSCRIPTEN_KEEPALIVE void bc_web_key(int code, int down) {
    if (!backend::activePage) return;
    // 2: a repeat, let go and pressed again.
    if (down == 2) backend::activePage->OnKey(code, false);
    // For a repeat, 2 counts as down here, so a held Backspace queues a release and then a new
    // press.
    backend::activePage->OnKey(code, down != 0);
}
EMSCRIPTEN_KEEPALIVE void bc_web_text(int codepoint) {
    if (backend::activePage) backend::activePage->OnText(static_cast<unsigned>(codepoint));
}
EMSCRIPTEN_KEEPALIVE void bc_web_hidden(int hidden) {
    if (backend::activePage) backend::activePage->OnHidden(hidden != 0);
}
}

namespace backend {

WebPage::WebPage() = default;

WebPage::~WebPage() {
    if (activePage == this) activePage = nullptr;
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebPage::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // Without an alpha channel the page behind the canvas cannot show through, whatever alpha the
    // game draws.
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
    context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    // Emscripten reports failure as zero or a negative value; the destructor likewise destroys
    // only a positive handle.
    if (context_ <= 0) {
        error = "this browser gives no WebGL 2 context";
        return false;
    }
    if (emscripten_webgl_make_context_current(context_) != EMSCRIPTEN_RESULT_SUCCESS) {
        error = "the WebGL 2 context cannot be made current";
        return false;
    }
    // Set before the listeners are hooked, so that their first event finds its receiver.
    // bc_hook_page adds a new set of listeners each time, so Open is to succeed only once per page
    // load.
    activePage = this;
    bc_hook_page(kCanvas);
    FollowWindow();
    return true;
}

void WebPage::FollowWindow() {
    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    const double ratio = emscripten_get_device_pixel_ratio();
    // A canvas of 800 by 600 CSS pixels at ratio 1.5 gets 1200 by 900. The minimum of 1 keeps the
    // framebuffer valid while the canvas has no size.
    const int width = std::max(1, static_cast<int>(std::lround(w * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(h * ratio)));
    cssWidth_ = w;
    cssHeight_ = h;
    // Setting a canvas's size clears it even when the size is the same, so it is set only on a
    // change.
    if (width != screen_.width || height != screen_.height)
        emscripten_set_canvas_element_size(kCanvas, width, height);
    screen_ = {width, height, static_cast<float>(ratio)};
}

void WebPage::OnPointer(int kind, int id, double cssX, double cssY) {
    // CSS pixels from the canvas's top left to framebuffer pixels from its bottom left.
    const double sx = cssWidth_ > 0 ? screen_.width / cssWidth_ : 1.0;
    const double sy = cssHeight_ > 0 ? screen_.height / cssHeight_ : 1.0;
    const float x = static_cast<float>(cssX * sx);
    // With 800 by 600 CSS pixels shown from 1600 by 1200, the point (100, 50) becomes (200, 1100).
    const float y = static_cast<float>(screen_.height - cssY * sy);
    switch (kind) {
        case 0:
            if (finger_ >= 0) return;
            finger_ = id;
            events_.push_back({Event::Down, x, y});
            return;
        case 1:
            // Moves count only while the finger is down, so a hovering mouse queues nothing.
            if (id == finger_) events_.push_back({Event::Move, x, y});
            return;
        case 2:
        case 3:
            if (id != finger_) return;
            // Frees the place for the next pointer; until then a second one's down, moves and
            // release are all dropped.
            finger_ = -1;
            events_.push_back({kind == 2 ? Event::Up : Event::Cancel, x, y});
            return;
        default:
            return;
    }
}

void WebPage::OnKey(int code, bool down) {
    using engine::KeyCode;
    // The order must match the numbers in the keys table of bc_hook_page, where ArrowLeft is 3 and
    // Backspace 7.
    static constexpr std::array<KeyCode, 8> kKeys = {
        KeyCode::Escape, KeyCode::Space, KeyCode::Return, KeyCode::Left,
        KeyCode::Right,  KeyCode::Up,    KeyCode::Down,   KeyCode::Backspace};
    if (code < 0 || code >= static_cast<int>(kKeys.size())) return;
    events_.push_back(
        {down ? Event::KeyDown : Event::KeyUp, 0, 0, kKeys[static_cast<std::size_t>(code)]});
}

void WebPage::OnText(unsigned codepoint) {
    // Control characters and what lies outside Unicode are no text.
    if (codepoint < 0x20 || codepoint == 0x7f || codepoint > 0x10ffff ||
        (codepoint >= 0xd800 && codepoint <= 0xdfff))
        return;
    Event e{Event::Text, 0, 0};
    e.codepoint = codepoint;
    events_.push_back(e);
}

void WebPage::OnHidden(bool hidden) {
    // Called at once and not queued, since browsers stop animation frames in a hidden tab and the
    // queue could wait until it is shown again.
    if (onHidden) onHidden(hidden);
}

void WebPage::Sample(engine::Input& input) {
    // The one finger: touch 0, and the mouse's first button with the pointer where it is.
    constexpr int kFinger = 0;
    // A press and its release may both lie between two frames; replaying the whole queue passes on
    // both. The position is set before the button, so a press is made at its own place.
    for (const Event& e : events_) {
        const engine::Vec3 p{e.x, e.y, 0};
        switch (e.kind) {
            case Event::Down:
                input.SetMousePosition(p);
                input.TouchDown(kFinger, p);
                input.PressMouse(0);
                break;
            case Event::Move:
                input.SetMousePosition(p);
                input.TouchMove(kFinger, p);
                break;
            case Event::Up:
                input.SetMousePosition(p);
                input.TouchUp(kFinger, p);
                input.ReleaseMouse(0);
                break;
            case Event::Cancel:
                // A cancel passes no position on, but the mouse button is still released, or it
                // would stay held.
                input.TouchCancel(kFinger);
                input.ReleaseMouse(0);
                break;
            case Event::KeyDown:
                input.PressKey(e.key);
                break;
            case Event::KeyUp:
                input.ReleaseKey(e.key);
                break;
            case Event::Text: {
                std::string text;
                renderer::AppendUtf8(text, static_cast<char32_t>(e.codepoint));
                input.AddText(text);
            } break;
        }
    }
    events_.clear();
}

void WebPage::WriteBackData() { bc_write_back(); }

std::string WebPage::LanguageParameter() {
    std::array<char, 32> buffer{};
    const int n = bc_language_parameter(buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), static_cast<std::size_t>(n > 0 ? n : 0));
}

bool WebPage::Wants3d() { return bc_wants_3d() != 0; }

void WebPage::LoadPackage(const std::string& name, std::function<void(bool loaded)> done) {
    static int next = 0;
    const int id = ++next;
    // Stored before the page is asked, because the answer looks it up by number. Where the page
    // has no loader, the failure comes through a zero timeout, so the callback does not run inside
    // this call.
    PackagesAsked()[id] = std::move(done);
    bc_load_package(name.c_str(), id);
}

void WebPage::ShowFailure(const std::string& message) { bc_show_failure(message.c_str()); }

void WebPage::FrameDrawn(int frame, double milliseconds) { bc_frame_drawn(frame, milliseconds); }

}  // namespace backend
