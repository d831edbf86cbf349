#include "app/PlaySession.h"

#include <cstdlib>
#include <filesystem>

#include "app/GameStart.h"
#include "app/SimGame.h"
#include "app/UiButtons.h"
#include "backend/desktop/FrameLimiter.h"
#include "backend/desktop/GlfwInputSource.h"
#include "backend/desktop/OpenAlAudioDevice.h"
#include "backend/desktop/Screenshot.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SettingsStore.h"
#include "game/art/Art.h"
#include "game/core/GameContext.h"
#include "game/data/Languages.h"
#include "game/economy/PlayerComtext.h"
#include "sdk/FileAnalytics.h"

namespace app {

bool PlayWindowBuilt() { return true; }

namespace {

bool HaveDisplayVariable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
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
    if (!window_.Open({kWindowWidth, kWindowHeight, "Burger City", true, options_.is3d}, &error))
        return error.rfind("cannot start GLFW", 0) == 0 ? StartResult::NoDisplay
                                                        : StartResult::Failed;
    renderer_ = std::make_shared<renderer::SceneRenderer>();
    if (auto cache = DefaultCacheDir())
        renderer_->device().programs().SetDirectory(*cache + "/programs");
    if (!renderer_->Initialise({&game::art::Entries(), &fonts_, "sans-serif", game::LanguageTags()},
                               &error))
        return StartResult::Failed;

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

    const bool scripted = options_.frames > 0;
    engine_ = std::make_unique<engine::Engine>(scripted ? static_cast<engine::Clock&>(virtualClock_)
                                                        : realClock_);
    engine::Engine& engine = *engine_;
    engine.SetSettingsStore(
        std::make_shared<engine::SettingsStore>(engine::DataDirectory(dataDir)));
    engine.SetRenderer(renderer_);
    engine.SetInputSource(std::make_shared<backend::GlfwInputSource>(&window_));
    if (scripted) {
        engine.random().Seed(kScreenshotSeed);
        window_.SetSwapInterval(0);
    } else {
        engine.SetAudioDevice(std::make_shared<backend::OpenAlAudioDevice>());
    }
    settings_ = std::make_shared<backend::DesktopApplicationSettings>(&window_);
    // Minimised: the game goes to the background (it saves) until the window is restored.
    window_.onPause = [this](bool paused) { engine_->SetPaused(paused); };

    GameStartOptions start;
    start.is3d = options_.is3d;
    start.appSettings = settings_;
    start.analytics = std::make_shared<sdk::FileAnalytics>(std::filesystem::path(dataDir) /
                                                           sdk::FileAnalytics::kFileName);
    game::GameContext& game = StartGame(engine, start);
    localization_ = game.container().Get<engine::Localization>();
    if (localization_ && !options_.language.empty()) localization_->SetLanguage(options_.language);
    SyncLanguage();
    return StartResult::Started;
}

void PlaySession::SyncLanguage() {
    if (!localization_ || localization_->CurrentLanguage() == shownLanguage_) return;
    shownLanguage_ = localization_->CurrentLanguage();
    renderer_->drawer().SetLanguageTag(std::string(game::LanguageTag(shownLanguage_)));
}

void PlaySession::Frame() {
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
