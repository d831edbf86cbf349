/*
 * Keeps the clipboard text in a property of the page's Module object, which copying and pasting
 * both set and GetText reads. The system clipboard gets a copy of what the game writes, and its
 * own text comes in only through the paste event.
 */
#include "backend/web/WebClipboard.h"

#include <emscripten.h>

#include <string>

namespace backend {

namespace {

// clang-format off
EM_JS(void, bc_clipboard_hook, (), {
    if (Module.bcClipboardHooked) return;
    Module.bcClipboardHooked = true;
    document.addEventListener("paste", function(e) {
        var text = e.clipboardData ? e.clipboardData.getData("text/plain") : "";
        if (text) Module.bcClipboard = text;
    });
});

EM_JS(void, bc_clipboard_write, (const char* text, int size), {
    var t = UTF8ToString(text, size);
    Module.bcClipboard = t;
    try {
        // The browser may refuse by throwing or by a rejected promise. Both are ignored, since the
        // page's copy is already set.
        if (navigator.clipboard && navigator.clipboard.writeText)
            navigator.clipboard.writeText(t).catch(function() {});
    } catch (e) {
    }
});

EM_JS(int, bc_clipboard_size, (), {
    return typeof Module.bcClipboard === "string" ? lengthBytesUTF8(Module.bcClipboard) : -1;
});

EM_JS(void, bc_clipboard_read, (char* buffer, int size), {
    stringToUTF8(Module.bcClipboard, buffer, size);
});
// clang-format on

}  // namespace

WebClipboard::WebClipboard() { bc_clipboard_hook(); }

bool WebClipboard::SetText(std::string_view text) {
    const std::string copy(text);
    bc_clipboard_write(copy.c_str(), static_cast<int>(copy.size()));
    return true;
}

std::optional<std::string> WebClipboard::GetText() const {
    const int size = bc_clipboard_size();
    if (size < 0) return std::nullopt;
    // One byte more than the text, for the null that stringToUTF8 writes; the resize below cuts it
    // off again.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    bc_clipboard_read(text.data(), size + 1);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

}  // namespace backend
