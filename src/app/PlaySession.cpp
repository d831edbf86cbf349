#include "app/PlaySession.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/GameStart.h"
#include "app/PlayLayout.h"
#include "app/PresentationSwitch.h"
#include "app/SimGame.h"
#include "app/UiButtons.h"
#include "backend/desktop/FrameLimiter.h"
#include "backend/desktop/GlfwClipboard.h"
#include "backend/desktop/GlfwInputSource.h"
#include "backend/desktop/OpenAlAudioDevice.h"
#include "backend/desktop/Screenshot.h"
#include "engine/log/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SettingsStore.h"
#include "game/art/Art.h"
#include "game/core/GameContext.h"
#include "game/core/Product.h"
#include "game/data/Languages.h"
#include "game/economy/PlayerComtext.h"
#include "game/ui/PlayerSettings.h"
#include "sdk/FileAnalytics.h"

namespace app {

bool PlayWindowBuilt() { return true; }

// Under the data directory: the save files the player exports and imports by name.
constexpr const char* kExportsFolder = "exports";

namespace {

bool HaveDisplayVariable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// The `ui` line of the frame just drawn, with the boxes on this screen, into a file.
bool WriteUiFile(PlaySession& session, const std::string& path, std::string& error) {
    engine::JsonWriter json;
    const UiButtons::ScreenLayout layout = UiLayout(session);
    UiButtons::WriteUi(json, session.engine(), &layout);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << json.str() << '\n';
    file.close();
    if (!file) {
        error = "cannot write the ui line to '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace

PlaySession::PlaySession(PlayOptions options) : options_(std::move(options)) {}

PlaySession::~PlaySession() {
    End();
    engine_.reset();
    renderer_.reset();
}

PlaySession::StartResult PlaySession::Start(std::string& error) {
    if (!HaveDisplayVariable()) return StartResult::NoDisplay;

    std::string dataDir = options_.dataDir;
    if (dataDir.empty()) {
        auto dir = DefaultDataDir();
        if (!dir) {
            error = "there is no data directory (neither HOME nor XDG_DATA_HOME is set)";
            return StartResult::Failed;
        }
        dataDir = *dir;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        error = "cannot use the data directory '" + dataDir + "': " + ec.message();
        return StartResult::Failed;
    }
    auto settingsStore =
        std::make_shared<engine::SettingsStore>(engine::DataDirectory(dataDir), game::kProductName);
    // Without --2d or --3d the game comes back in the presentation last chosen in its settings.
    if (!options_.presentationGiven)
        if (auto chosen = game::PlayerSettings::Presentation3d(settingsStore.get()))
            options_.is3d = *chosen;

    // A size asked for is kept; the default one fits the screen in live play.
    const bool sized = options_.width > 0 && options_.height > 0;
    backend::WindowOptions window{sized ? options_.width : kWindowWidth,
                                  sized ? options_.height : kWindowHeight,
                                  "Burger City",
                                  true,
                                  options_.is3d,
                                  !sized && options_.frames <= 0};
    if (!window_.Open(window, &error))
        return error.rfind("cannot start GLFW", 0) == 0 ? StartResult::NoDisplay
                                                        : StartResult::Failed;
    depthBuffer_ = options_.is3d;
    if (!MakeRenderer(error)) return StartResult::Failed;

    const bool scripted = options_.frames > 0;
    engine_ = std::make_unique<engine::Engine>(scripted ? static_cast<engine::Clock&>(virtualClock_)
                                                        : realClock_);
    engine::Engine& engine = *engine_;
    engine.SetSettingsStore(settingsStore);
    engine.SetRenderer(renderer_);
    engine.SetInputSource(std::make_shared<backend::GlfwInputSource>(&window_));
    engine.SetClipboard(std::make_shared<backend::GlfwClipboard>(&window_));
    if (scripted) {
        engine.random().Seed(kScreenshotSeed);
        window_.SetSwapInterval(0);
    } else {
        engine.SetAudioDevice(std::make_shared<backend::OpenAlAudioDevice>());
    }
    settings_ = std::make_shared<backend::DesktopApplicationSettings>(&window_);
    // Minimised: the game goes to the background (it saves) until the window is restored.
    window_.onPause = [this](bool paused) { engine_->SetPaused(paused); };

    start_.is3d = options_.is3d;
    start_.appSettings = settings_;
    start_.analytics = std::make_shared<sdk::FileAnalytics>(std::filesystem::path(dataDir) /
                                                            sdk::FileAnalytics::kFileName);
    start_.files =
        std::make_shared<engine::DataDirectory>(std::filesystem::path(dataDir) / kExportsFolder);
    game::GameContext& game = StartGame(engine, start_);
    localization_ = game.container().Get<engine::Localization>();
    if (localization_ && !options_.language.empty()) localization_->SetLanguage(options_.language);
    SyncLanguage();
    return StartResult::Started;
}

bool PlaySession::MakeRenderer(std::string& error) {
    renderer_ = std::make_shared<renderer::SceneRenderer>();
    if (auto cache = DefaultCacheDir())
        renderer_->gl().programs().SetDirectory(*cache + "/programs");
    return renderer_->Initialise(
        {&game::art::Entries(), &fonts_, "sans-serif", game::LanguageTags()}, &error);
}

void PlaySession::SwitchPresentationIfAsked() {
    const std::optional<bool> is3d =
        settings_ ? settings_->TakePresentationRequest() : std::nullopt;
    if (!is3d || *is3d == options_.is3d || !engine_) return;
    // Everything drawn goes with the renderer; the 2D window has no depth buffer for 3D.
    engine_->SetRenderer(nullptr);
    renderer_.reset();
    std::string error;
    if (*is3d && !depthBuffer_) {
        const backend::WindowOptions window{
            window_.windowWidth(), window_.windowHeight(), "Burger City", true, true, false};
        window_.Close();
        if (!window_.Open(window, &error)) {
            engine::Log::Error("burgercity play: cannot open the 3D window: " + error);
            settings_->Quit();
            return;
        }
        depthBuffer_ = true;
        if (options_.frames > 0) window_.SetSwapInterval(0);
    }
    if (!MakeRenderer(error)) {
        engine::Log::Error("burgercity play: " + error);
        settings_->Quit();
        return;
    }
    engine_->SetRenderer(renderer_);
    options_.is3d = *is3d;
    game::GameContext& game = SwitchPresentation(*engine_, start_, *is3d);
    start_.is3d = *is3d;
    localization_ = game.container().Get<engine::Localization>();
    shownLanguage_.clear();  // the new renderer shapes for the language again
    SyncLanguage();
}

void PlaySession::SyncLanguage() {
    if (!localization_ || localization_->CurrentLanguage() == shownLanguage_) return;
    shownLanguage_ = localization_->CurrentLanguage();
    renderer_->drawer().SetLanguageTag(std::string(game::LanguageTag(shownLanguage_)));
}

void PlaySession::Frame() {
    SwitchPresentationIfAsked();
    window_.PollEvents();
    SyncLanguage();
    renderer_->SetScreen(window_.screen());
    if (options_.frames > 0)
        engine_->AdvanceVirtual(1.0 / kPlayFramesPerSecond, kPlayFramesPerSecond);
    else
        engine_->Frame();
}

void PlaySession::Present() { window_.SwapBuffers(); }

renderer::Image PlaySession::Capture() const {
    const engine::ScreenInfo s = window_.screen();
    return backend::Screenshot::Capture(s.width, s.height);
}

void PlaySession::RunLive() {
    engine::Clock& clock = realClock_;
    backend::FrameLimiter limiter(clock, backend::FrameLimiter::RealSleep(clock),
                                  [this](int interval) { window_.SetSwapInterval(interval); });
    while (!window_.quitRequested() && !settings_->quitRequested()) {
        window_.PollEvents();
        if (window_.quitRequested()) break;
        if (window_.minimised()) {
            window_.WaitEvents(0.25);
            continue;
        }
        Frame();
        Present();
        settings_->Tick(clock.MonotonicSeconds());
        limiter.EndFrame(*settings_);
    }
    End();
}

void PlaySession::End() {
    if (ended_ || !engine_) return;
    ended_ = true;
    // Closing is going to the background for good: the game saves, then the scene ends.
    if (!engine_->paused()) engine_->SetPaused(true);
    window_.onPause = nullptr;
}

int RunPlayWindow(const PlayOptions& options, std::ostream& err) {
    PlaySession session(options);
    std::string error;
    switch (session.Start(error)) {
        case PlaySession::StartResult::NoDisplay:
            err << "burgercity play: there is no display to open the window on; `burgercity sim` "
                   "runs the "
                   "game without one\n";
            return 1;
        case PlaySession::StartResult::Failed:
            err << "burgercity play: " << error << '\n';
            return 1;
        case PlaySession::StartResult::Started:
            break;
    }
    // The buttons to press come one per frame, after the frame that shows them.
    auto pressAfter = [&](std::size_t frame) {
        if (frame >= options.open.size()) return true;
        const std::string why = UiButtons::Press(session.engine(), options.open[frame]);
        if (why.empty()) return true;
        err << "burgercity play: --open " << options.open[frame] << ": " << why << '\n';
        return false;
    };
    if (options.frames <= 0) {
        for (std::size_t i = 0; i < options.open.size(); ++i) {
            session.Frame();
            session.Present();
            if (!pressAfter(i)) {
                session.End();
                return 2;
            }
        }
        session.RunLive();
        return 0;
    }
    for (std::int64_t i = 0; i < options.frames; ++i) {
        session.Frame();
        if (i == 0) {
            if (options.coins && game::PlayerComtext::instance)
                game::PlayerComtext::instance->SetCoins(*options.coins);
            if (options.cameraX) SimGame::MoveCamera(*options.cameraX);
        }
        if (i + 1 < options.frames) session.Present();
        if (!pressAfter(static_cast<std::size_t>(i))) {
            session.End();
            return 2;
        }
    }
    int code = 0;
    if (!options.uiFile.empty() && !WriteUiFile(session, options.uiFile, error)) {
        err << "burgercity play: " << error << '\n';
        code = 1;
    }
    if (!options.screenshot.empty() &&
        !backend::Screenshot::WritePng(session.Capture(), options.screenshot, &error)) {
        err << "burgercity play: " << error << '\n';
        code = 1;
    }
    session.Present();
    session.End();
    return code;
}

}  // namespace app
