/*
 * Opens one GLFW window with an OpenGL or OpenGL ES context and passes its events to handlers set
 * on the DesktopWindow. Open starts GLFW, creates the window and registers callbacks that find
 * their DesktopWindow through the window's user pointer; PollEvents and WaitEvents are where those
 * callbacks mostly run. ReadSizes keeps the cached sizes that screen() and the size getters answer
 * from. Close undoes it all, and without a window the other calls do nothing or report zero sizes.
 */
#include "backend/desktop/DesktopWindow.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/log/Log.h"

namespace backend {

namespace {

// The last message GLFW reported, kept because its calls return only a failure value; Open adds it
// to its own error text.
std::string lastGlfwError;

// The size shrunk, its shape kept, to fit the primary monitor's work area; left as it is when
// there is no monitor to ask.
void FitWorkArea(int& width, int& height) {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (!monitor || width <= 0 || height <= 0) return;
    int x = 0, y = 0, areaWidth = 0, areaHeight = 0;
    glfwGetMonitorWorkarea(monitor, &x, &y, &areaWidth, &areaHeight);
    if (areaWidth <= 0 || areaHeight <= 0) return;
    // One factor for both sides keeps the shape, and the 1.0 keeps a small window from growing.
    // For 3200 x 1200 in an area of 1600 x 900 the ratios are 0.5 and 0.75, so k is 0.5 and the
    // window becomes 1600 x 600.
    const double k = std::min(
        {1.0, static_cast<double>(areaWidth) / width, static_cast<double>(areaHeight) / height});
    // The cast cuts off the fraction, so a very thin window could come to 0, a size GLFW refuses.
    width = std::max(1, static_cast<int>(width * k));
    height = std::max(1, static_cast<int>(height * k));
}

void OnGlfwError(int code, const char* description) {
    lastGlfwError = "GLFW error " + std::to_string(code) + ": " + (description ? description : "");
}

DesktopWindow* Owner(GLFWwindow* w) {
    return static_cast<DesktopWindow*>(glfwGetWindowUserPointer(w));
}

// Shared by all DesktopWindow objects: glfwTerminate in Close shuts GLFW down for the whole
// process and would take a second window with it.
bool anyWindowOpen = false;

// Under AddressSanitizer the GL driver (Mesa's "*_dri.so", loaded with the first context) stays
// loaded to the end of the process. It keeps a few hundred bytes it never frees and is
// unloaded when GLFW closes its display; LeakSanitizer, which checks at exit, would then find
// them in no module at all, and the suppression for the driver (tests/lsan.supp) could not
// name them.
void KeepGlDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            const std::string_view name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            if (name.ends_with("_dri.so"))
                static_cast<std::vector<std::string>*>(out)->emplace_back(name);
            // Zero lets the walk go on to the next loaded module.
            return 0;
        },
        &drivers);
    // Already loaded: this only marks it as never to be unloaded.
    for (const std::string& d : drivers) dlopen(d.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace

DesktopWindow::~DesktopWindow() { Close(); }

bool DesktopWindow::Open(const WindowOptions& options, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // An open window is kept as it is, and the new options are ignored.
    if (window_) return true;
    if (anyWindowOpen) return fail("a desktop window is already open; close it first");
    glfwSetErrorCallback(OnGlfwError);
    lastGlfwError.clear();
    if (!glfwInit())
        return fail("cannot start GLFW (is there a display? DISPLAY is " +
                    std::string(getenv("DISPLAY") ? getenv("DISPLAY") : "unset") +
                    "): " + lastGlfwError);
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    if (options.openGlEs) {
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    } else {
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
        // macOS gives a 3.3 context only as a forward-compatible core profile.
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    }
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    glfwWindowHint(GLFW_COCOA_RETINA_FRAMEBUFFER, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_DEPTH_BITS, options.depthBuffer ? 24 : 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);  // nothing draws through a stencil
    int width = options.width, height = options.height;
    if (options.fitWorkArea) FitWorkArea(width, height);
    window_ = glfwCreateWindow(width, height, options.title.c_str(), nullptr, nullptr);
    if (!window_) {
        // The text is put together while lastGlfwError still holds the reason for this failure;
        // glfwTerminate then undoes the glfwInit above, so Open can be tried again.
        std::string why = std::string("cannot open an ") +
                          (options.openGlEs ? "OpenGL ES 3.0" : "OpenGL 3.3") +
                          " window: " + lastGlfwError;
        glfwTerminate();
        return fail(why);
    }
    // Only now, with a context created, is the driver among the loaded modules.
    KeepGlDriverLoaded();
    anyWindowOpen = true;
    quitRequested_ = false;
    minimised_ = false;
    // Set before the callbacks, since Owner reads it in each of them. It holds this object's
    // address, so the object must stay in place while the window is open.
    glfwSetWindowUserPointer(window_, this);
    glfwMakeContextCurrent(window_);
    glfwSetWindowIconifyCallback(window_, [](GLFWwindow* w, int iconified) {
        Owner(w)->HandleIconify(iconified == GLFW_TRUE);
    });
    glfwSetWindowCloseCallback(window_, [](GLFWwindow* w) { Owner(w)->HandleClose(); });
    glfwSetFramebufferSizeCallback(window_, [](GLFWwindow* w, int, int) { Owner(w)->ReadSizes(); });
    glfwSetWindowSizeCallback(window_, [](GLFWwindow* w, int, int) { Owner(w)->ReadSizes(); });
    // The size callbacks report only changes, so the first sizes are read here.
    ReadSizes();
    // The handler is looked up at each event, so it may be set or replaced after Open, and an
    // empty one drops the event.
    glfwSetKeyCallback(window_, [](GLFWwindow* w, int key, int, int action, int) {
        if (auto& f = Owner(w)->onKey) f(key, action);
    });
    glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int) {
        if (auto& f = Owner(w)->onMouseButton) f(button, action);
    });
    glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) {
        if (auto& f = Owner(w)->onCursor) f(x, y);
    });
    glfwSetScrollCallback(window_, [](GLFWwindow* w, double dx, double dy) {
        if (auto& f = Owner(w)->onScroll) f(dx, dy);
    });
    glfwSetCharCallback(window_, [](GLFWwindow* w, unsigned int codepoint) {
        if (auto& f = Owner(w)->onChar) f(codepoint);
    });
    return true;
}

// A second call returns at once, so the destructor may follow an explicit Close without ending
// GLFW twice.
void DesktopWindow::Close() {
    if (!window_) return;
    glfwDestroyWindow(window_);
    window_ = nullptr;
    // With window_ already null this only sets the cached sizes to zero.
    ReadSizes();
    anyWindowOpen = false;
    glfwTerminate();
}

void DesktopWindow::PollEvents() {
    if (window_) glfwPollEvents();
}

void DesktopWindow::WaitEvents(double timeoutSeconds) {
    // GLFW rejects a negative timeout, so one becomes 0, which handles waiting events and returns.
    if (window_) glfwWaitEventsTimeout(timeoutSeconds > 0.0 ? timeoutSeconds : 0.0);
}

void DesktopWindow::SwapBuffers() {
    if (window_) glfwSwapBuffers(window_);
}

void DesktopWindow::SetSwapInterval(int interval) {
    // Negative intervals ask for adaptive sync, which needs a driver extension; here they turn
    // sync off. GLFW applies the interval to the current context, which Open has set.
    if (window_) glfwSwapInterval(interval < 0 ? 0 : interval);
}

void DesktopWindow::HandleIconify(bool iconified) {
    // A repeated report of the same state stops here, so onPause hears only real changes.
    if (iconified == minimised_) return;
    minimised_ = iconified;
    if (onPause) onPause(iconified);
}

void DesktopWindow::ReadSizes() {
    framebufferWidth_ = framebufferHeight_ = width_ = height_ = 0;
    if (!window_) return;
    glfwGetFramebufferSize(window_, &framebufferWidth_, &framebufferHeight_);
    glfwGetWindowSize(window_, &width_, &height_);
}

engine::ScreenInfo DesktopWindow::screen() const {
    engine::ScreenInfo s{0, 0, 1.0f};
    if (!window_) return s;
    s.width = framebufferWidth_;
    s.height = framebufferHeight_;
    // Framebuffer pixels per window unit: 2880 pixels across a window 1440 wide give 2.0. With a
    // zero width the scale stays 1.0 instead of dividing by zero.
    if (width_ > 0) s.dpiScale = static_cast<float>(s.width) / static_cast<float>(width_);
    return s;
}

int DesktopWindow::windowWidth() const { return window_ ? width_ : 0; }

int DesktopWindow::windowHeight() const { return window_ ? height_ : 0; }

void DesktopWindow::SetWindowSize(int width, int height) {
    // The cached sizes are not touched here; they follow when GLFW reports the new size to the
    // callbacks.
    if (window_) glfwSetWindowSize(window_, width, height);
}

}  // namespace backend
