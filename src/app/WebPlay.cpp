// The game in a browser page: the page's canvas and events (backend::WebPage) as the play
// session's host, one frame per animation frame of the browser; the 3D view where the page's
// address asks for it (`?view=3d`). A script's fonts that the page does not carry are fetched
// (the page's package of them) when a language of it is first to be shown: the game waits for
// them before its first frame, and a switch to such a language waits as long, showing the
// language before. The data directory is the
// page's IndexedDB: read in before the game loads, written back after the game saves (when the
// tab is hidden or the page left) and every few seconds while it runs, which writes only the
// files that changed.
#include <emscripten.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "app/PlaySession.h"
#include "app/UiButtons.h"
#include "backend/desktop/OpenAlAudioDevice.h"
#include "backend/web/WebApplicationSettings.h"
#include "backend/web/WebClipboard.h"
#include "backend/web/WebFonts.h"
#include "backend/web/WebPage.h"
#include "game/data/Languages.h"

namespace app {

namespace {

// How often the data directory is written back while the game runs.
constexpr double kWriteBackSeconds = 5.0;

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The game's language that the page's `lang` parameter names, by tag ("de", "zh-tw") or by
// name ("German"); empty (the stored choice) for none or one the game does not have.
std::string LanguageNamed(const std::string& asked) {
    for (const game::GameLanguage& language : game::GameLanguages())
        if (SameIgnoringAsciiCase(asked, language.tag) ||
            SameIgnoringAsciiCase(asked, language.name))
            return language.name;
    return {};
}

class WebPlay final : public PlayHost {
  public:
    WebPlay() : fonts_(backend::WebFontList(kFontsDir)) {}

    bool Start(std::string& error) {
        if (!page_.Open(error)) return false;
        settings_ = std::make_shared<backend::WebApplicationSettings>();
        PlayOptions options;
        options.dataDir = backend::WebPage::kDataDir;
        options.language = LanguageNamed(backend::WebPage::LanguageParameter());
        // `view=3d` asks for 3D; without it the presentation last chosen in the settings.
        options.is3d = backend::WebPage::Wants3d();
        options.presentationGiven = options.is3d;
        ApplyStoredPresentation(options);
        session_ = std::make_unique<PlaySession>(options, *this);
        if (!session_->Start(error)) return false;
        // A page hidden and then left reports both: the game goes to the background once.
        page_.onHidden = [this](bool hidden) {
            if (hidden == hidden_) return;
            hidden_ = hidden;
            session_->SetPaused(hidden);
            // Going to the background is when the game saves: keep it at once.
            if (hidden) backend::WebPage::WriteBackData();
        };
        lastWriteBack_ = emscripten_get_now() / 1000.0;
        return true;
    }

    // The menu's stack and the buttons of the `ui` line, their boxes in the canvas's pixels.
    std::string UiLine() {
        engine::JsonWriter json;
        json.BeginObject();
        json.Key("stack");
        UiButtons::WriteStack(json);
        const engine::ScreenInfo screen = page_.screen();
        UiButtons::WriteButtons(json, session_->engine(), &screen);
        json.EndObject();
        return json.str();
    }

    void Frame() {
        // Until the first frame the page shows its loading note: no text without its font.
        if (frames_ == 0 && !session_->TextsReady()) return;
        const double start = emscripten_get_now();
        session_->Frame();
        backend::WebPage::FrameDrawn(++frames_, emscripten_get_now() - start);
        const double now = emscripten_get_now() / 1000.0;
        if (now - lastWriteBack_ >= kWriteBackSeconds) {
            lastWriteBack_ = now;
            backend::WebPage::WriteBackData();
        }
    }

    void PollEvents() override { page_.FollowWindow(); }
    engine::ScreenInfo screen() const override { return page_.screen(); }
    bool closeRequested() const override { return false; }
    std::shared_ptr<engine::InputSource> CreateInput() override {
        return std::make_shared<backend::WebInputSource>(page_);
    }
    std::shared_ptr<engine::AudioDevice> CreateAudio() override {
        return std::make_shared<backend::OpenAlAudioDevice>();
    }
    std::shared_ptr<engine::Clipboard> CreateClipboard() override {
        return std::make_shared<backend::WebClipboard>();
    }
    std::shared_ptr<engine::ApplicationSettings> settings() override { return settings_; }
    renderer::FontFinder& fonts() override { return fonts_; }
    // Browsers give no program binaries to keep.
    std::string programCacheDir() const override { return {}; }

    Fonts FontsFor(std::string_view languageTag) override {
        const backend::WebFont* font = backend::WebFontFor(languageTag);
        if (!font || !font->package) return Fonts::Ready;
        Package& package = packages_[font->package];
        switch (package) {
            case Package::Here:
                return Fonts::Ready;
            case Package::Coming:
                return Fonts::Coming;
            case Package::Failed:
                package = Package::None;  // asked again, it is fetched again
                return Fonts::Unavailable;
            case Package::None:
                break;
        }
        package = Package::Coming;
        std::string name = font->package;
        backend::WebPage::LoadPackage(name, [this, name](bool loaded) {
            packages_[name] = loaded ? Package::Here : Package::Failed;
            if (!loaded) return;
            fonts_ = backend::WebFontList(kFontsDir);
            newFonts_ = true;
        });
        return Fonts::Coming;
    }
    bool TakeNewFonts() override { return std::exchange(newFonts_, false); }

  private:
    // Where the page's file system holds the fonts.
    static constexpr const char* kFontsDir = "/fonts";
    enum class Package { None, Coming, Here, Failed };

    backend::WebPage page_;
    renderer::FixedFontList fonts_;
    std::unordered_map<std::string, Package> packages_;
    bool newFonts_ = false;
    std::shared_ptr<backend::WebApplicationSettings> settings_;
    std::unique_ptr<PlaySession> session_;
    double lastWriteBack_ = 0;
    int frames_ = 0;
    bool hidden_ = false;
};

WebPlay* game = nullptr;

void RunFrame() { game->Frame(); }

// clang-format off
// The data directory from IndexedDB into the page"s file system, then the game.
EM_JS(void, bc_read_data_then_start, (const char* dir), {
    var path = UTF8ToString(dir);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(err) {
        if (err) console.warn("The stored game could not be read from the browser: " + err);
        Module._bc_web_start();
    });
});
// The page's copy of the `ui` line's stack and buttons (Module.bcUi), for checks of the layout
// from outside.
EM_JS(void, bc_put_ui, (const char* line), { Module.bcUi = UTF8ToString(line); });
// clang-format on

}  // namespace

}  // namespace app

extern "C" EMSCRIPTEN_KEEPALIVE void bc_web_start() {
    static app::WebPlay play;
    std::string error;
    if (!play.Start(error)) {
        backend::WebPage::ShowFailure(error);
        return;
    }
    app::game = &play;
    emscripten_set_main_loop(app::RunFrame, 0, 0);
}

// Puts the stack and the buttons of the last frame's `ui` line into Module.bcUi (nothing before
// the game runs).
extern "C" EMSCRIPTEN_KEEPALIVE void bc_web_ui() {
    if (app::game) app::bc_put_ui(app::game->UiLine().c_str());
}

int main() {
    // The page loads the models (burgercity-models.data) here for the 3D view.
    setenv("BURGERCITY_MODELS", "/models", 1);
    app::bc_read_data_then_start(backend::WebPage::kDataDir);
    return 0;
}
