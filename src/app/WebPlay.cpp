// The game in a browser page: the page's canvas and events (backend::WebPage) as the play
// session's host, one frame per animation frame of the browser; the 3D view where the page's
// address asks for it (`?view=3d`) or the settings chose it. The 3D view's models are the page's
// package of them, fetched when the 3D view is first to be shown: a start in 3D waits for them
// before its first frame, a switch to 3D keeps the 2D game playing until they are there, and
// without them (offline before they were ever fetched) the game stays in 2D. A script's fonts that
// the page does not carry are fetched (the page's package of them) when a language of it is first
// to be shown: the game waits for them before its first frame, and a switch to such a language
// waits as long, showing the language before. The data directory is the page's IndexedDB: read in
// before the game loads, written back after the game saves (when the tab is hidden or the page
// left) and every few seconds while it runs, which writes only the files that changed.
#include <emscripten.h>

#include <cctype>
#include <cstdlib>
#include <functional>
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
        options_.dataDir = backend::WebPage::kDataDir;
        options_.language = LanguageNamed(backend::WebPage::LanguageParameter());
        // `view=3d` asks for 3D; without it the presentation last chosen in the settings.
        options_.is3d = backend::WebPage::Wants3d();
        options_.presentationGiven = options_.is3d;
        ApplyStoredPresentation(options_);
        // A start in 3D waits for the models (the page's loading note shows meanwhile).
        if (options_.is3d) ModelsFor3d();
        return true;
    }

    // The session, once a start in 3D has its models (or stays in 2D without them). False, with
    // why, when it cannot start.
    bool StartSession(std::string& error) {
        bool without3d = false;
        if (options_.is3d) switch (ModelsFor3d()) {
                case Files::Ready:
                    break;
                case Files::Coming:
                    return true;
                case Files::Unavailable:
                    options_.is3d = false;
                    without3d = true;
                    break;
            }
        session_ = std::make_unique<PlaySession>(options_, *this);
        if (!session_->Start(error)) return false;
        if (without3d) session_->Stay2d();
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

    bool running() const { return session_ != nullptr; }

    // False once the game cannot go on (why in `error`).
    bool Frame(std::string& error) {
        if (!session_ && !StartSession(error)) return false;
        if (!session_) return true;
        // Until the first frame the page shows its loading note: no text without its font.
        if (frames_ == 0 && !session_->TextsReady()) return true;
        const double start = emscripten_get_now();
        session_->Frame();
        backend::WebPage::FrameDrawn(++frames_, emscripten_get_now() - start);
        const double now = emscripten_get_now() / 1000.0;
        if (now - lastWriteBack_ >= kWriteBackSeconds) {
            lastWriteBack_ = now;
            backend::WebPage::WriteBackData();
        }
        return true;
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
        return Fetch(font->package, [this] {
            fonts_ = backend::WebFontList(kFontsDir);
            newFonts_ = true;
        });
    }
    bool TakeNewFonts() override { return std::exchange(newFonts_, false); }

    Files ModelsFor3d() override { return Fetch(kModelsPackage, nullptr); }

  private:
    // Where the page's file system holds the fonts.
    static constexpr const char* kFontsDir = "/fonts";
    // The page's package of the 3D view's models (into BURGERCITY_MODELS, "/models").
    static constexpr const char* kModelsPackage = "burgercity-models";
    enum class Package { None, Coming, Here, Failed };

    // Whether the page's package is here; one not asked for yet (or failed the last time) is
    // fetched, and `came` runs once it is there.
    Files Fetch(const std::string& name, std::function<void()> came) {
        Package& package = packages_[name];
        switch (package) {
            case Package::Here:
                return Files::Ready;
            case Package::Coming:
                return Files::Coming;
            case Package::Failed:
                package = Package::None;  // asked again, it is fetched again
                return Files::Unavailable;
            case Package::None:
                break;
        }
        package = Package::Coming;
        backend::WebPage::LoadPackage(name, [this, name, came = std::move(came)](bool loaded) {
            packages_[name] = loaded ? Package::Here : Package::Failed;
            if (loaded && came) came();
        });
        return Files::Coming;
    }

    PlayOptions options_;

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

void RunFrame() {
    std::string error;
    if (game->Frame(error)) return;
    emscripten_cancel_main_loop();
    backend::WebPage::ShowFailure(error);
}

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
    if (app::game && app::game->running()) app::bc_put_ui(app::game->UiLine().c_str());
}

int main() {
    // The page's package of the models (burgercity-models.data) puts them here for the 3D view.
    setenv("BURGERCITY_MODELS", "/models", 1);
    app::bc_read_data_then_start(backend::WebPage::kDataDir);
    return 0;
}
