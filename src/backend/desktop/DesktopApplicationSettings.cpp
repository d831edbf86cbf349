/*
 * Carries the game's quit, link and stay-awake requests to the desktop. Each override runs the
 * base class version first and then adds the desktop's part, and Tick repeats the screen saver
 * reset for as long as neverSleep() holds.
 */
#include "backend/desktop/DesktopApplicationSettings.h"

#include "backend/desktop/DesktopWindow.h"
#include "engine/log/Log.h"

#ifdef BC_HAVE_X11
#include <X11/Xlib.h>
// GLFW's native-access function (glfw3native.h would also want the XRandR headers).
extern "C" Display* glfwGetX11Display(void);
#endif

namespace backend {

DesktopApplicationSettings::DesktopApplicationSettings(DesktopWindow* window, UrlOpener opener)
    : window_(window), opener_(std::move(opener)) {}

void DesktopApplicationSettings::Quit() {
    ApplicationSettings::Quit();
    if (window_) window_->RequestQuit();
}

void DesktopApplicationSettings::OpenURL(std::string_view url) {
    ApplicationSettings::OpenURL(url);
    std::string error;
    if (!opener_.Open(url, &error)) engine::Log::Warning("OpenURL: " + error);
}

void DesktopApplicationSettings::SetNeverSleep(bool on) {
    ApplicationSettings::SetNeverSleep(on);
    if (on) ResetScreenSaver();
}

void DesktopApplicationSettings::Tick(double now) {
    // The very low starting value of lastReset_ lets the first Tick through. After a reset at 10.0
    // s the next comes at 40.0 s or later.
    if (!neverSleep() || now - lastReset_ < kScreenSaverResetSeconds) return;
    lastReset_ = now;
    ResetScreenSaver();
}

void DesktopApplicationSettings::ResetScreenSaver() {
#ifdef BC_HAVE_X11
    if (!window_ || !window_->isOpen()) return;
    if (Display* display = glfwGetX11Display()) {
        XResetScreenSaver(display);
        // Xlib buffers requests, so without the flush the reset could wait in the client.
        XFlush(display);
    }
#endif
}

}  // namespace backend
