/*
 * Sends text to the system clipboard while the window is open and falls back to the base class
 * otherwise, testing this afresh on each call.
 */
#include "backend/desktop/GlfwClipboard.h"

#include <GLFW/glfw3.h>

#include <string>

#include "backend/desktop/DesktopWindow.h"

namespace backend {

bool GlfwClipboard::SetText(std::string_view text) {
    if (!window_ || !window_->isOpen()) return Clipboard::SetText(text);
    const std::string copy(text);  // GLFW wants it terminated
    glfwSetClipboardString(window_->handle(), copy.c_str());
    return true;
}

std::optional<std::string> GlfwClipboard::GetText() const {
    if (!window_ || !window_->isOpen()) return Clipboard::GetText();
    const char* text = glfwGetClipboardString(window_->handle());
    if (!text) return std::nullopt;
    // Copied, because GLFW owns the returned string and may free it later.
    return std::string(text);
}

}  // namespace backend
