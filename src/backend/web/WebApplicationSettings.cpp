#include "backend/web/WebApplicationSettings.h"

#include <emscripten.h>

#include <string>

#include "engine/log/Log.h"

namespace backend {

namespace {

// clang-format off
EM_JS(void, bc_open_tab, (const char* url), {
    var w = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
    if (w) w.opener = null;
});
// clang-format on

}  // namespace

void WebApplicationSettings::Quit() {
    engine::Log::Info("Quit: a page stays open; the game goes on");
}

void WebApplicationSettings::OpenURL(std::string_view url) {
    ApplicationSettings::OpenURL(url);
    // Only web addresses leave the page: anything else could run in its context.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        engine::Log::Warning("OpenURL: not a web address: " + std::string(url));
        return;
    }
    bc_open_tab(std::string(url).c_str());
}

}  // namespace backend
