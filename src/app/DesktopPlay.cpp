/*
 * Runs the game in a desktop window, either live until the user or a signal ends it, or scripted
 * for a fixed number of frames. RunPlayWindow drives one DesktopPlay: Start opens the window and
 * then the session, Frame draws, Present shows the picture, and End closes the session. The
 * session is given the DesktopPlay itself, which supplies input, audio, clipboard, settings and
 * fonts built around the one window. Start has to succeed before the frame calls, since they use
 * the session without checking it.
 */
#include "app/DesktopPlay.h"

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "app/PlayLayout.h"
#include "app/SimGame.h"
#include "app/UiButtons.h"
#include "backend/desktop/FrameLimiter.h"
#include "backend/desktop/GlfwClipboard.h"
#include "backend/desktop/GlfwInputSource.h"
#include "backend/desktop/OpenAlAudioDevice.h"
#include "backend/desktop/Screenshot.h"
#include "engine/time/Clock.h"
#include "game/economy/PlayerComtext.h"

namespace app {

bool PlayWindowBuilt() { return true; }

namespace {

// Set by SIGINT, SIGTERM and SIGHUP: the live loop ends as closing the window does, so the
// game saves.
volatile std::sig_atomic_t stopSignal = 0;
// A handler may interrupt the program at any point, so it only sets a flag, which RunLive tests
// once per turn of its loop.
extern "C" void OnStopSignal(int) { stopSignal = 1; }

// An empty variable counts as unset. This does not show that a display server answers; Start
// learns that when it opens the window.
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
    // Closing flushes the buffered text, so a write that fails only at this point still shows in
    // the stream's state tested below.
    file.close();
    if (!file) {
        error = "cannot write the ui line to '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace

DesktopPlay::DesktopPlay(PlayOptions options) : options_(std::move(options)) {}

// The session goes while the window is still there, because the input and clipboard objects made
// for it hold pointers to window_.
DesktopPlay::~DesktopPlay() {
    End();
    session_.reset();
}

// NoDisplay leaves error unset or holding the GLFW message, and the caller prints its own text for
// it; for Failed the caller prints error.
DesktopPlay::StartResult DesktopPlay::Start(std::string& error) {
    if (!HaveDisplayVariable()) return StartResult::NoDisplay;
    if (options_.dataDir.empty()) {
        auto dir = DefaultDataDir();
        if (!dir) {
            error = "there is no data directory (neither HOME nor XDG_DATA_HOME is set)";
            return StartResult::Failed;
        }
        options_.dataDir = *dir;
    }
    // Must come before the window opens, as the size and the 3D flag are read from options_ just
    // below.
    ApplyStoredPresentation(options_);
    // A size asked for is kept; the default one fits the screen in live play.
    const bool sized = options_.width > 0 && options_.height > 0;
    // Both sizes must be positive to count: a width of 800 with a height of 0 gives the default
    // for both. The last flag, fitting to the screen, is set only for a live run at the default
    // size, so scripted pictures keep a fixed size. A message that begins with the GLFW text means
    // there is no usable display rather than some other failure.
    if (!window_.Open(
            {sized ? options_.width : kWindowWidth, sized ? options_.height : kWindowHeight,
             "Burger City", true, options_.is3d, !sized && options_.frames <= 0},
            &error))
        return error.rfind("cannot start GLFW", 0) == 0 ? StartResult::NoDisplay
                                                        : StartResult::Failed;
    // Remembers how the window was opened, so PrepareFor3d knows whether it must be opened again.
    depthBuffer_ = options_.is3d;
    // Scripted runs go as fast as they can.
    if (options_.frames > 0) window_.SetSwapInterval(0);
    // Made before the session, which can ask for it through settings().
    settings_ = std::make_shared<backend::DesktopApplicationSettings>(&window_);
    session_ = std::make_unique<PlaySession>(options_, *this);
    if (!session_->Start(error)) return StartResult::Failed;
    // Minimised: the game goes to the background (it saves) until the window is restored.
    window_.onPause = [this](bool paused) { session_->SetPaused(paused); };
    return StartResult::Started;
}

bool DesktopPlay::Frame() { return session_->Frame(); }

void DesktopPlay::Present() { window_.SwapBuffers(); }

renderer::Image DesktopPlay::Capture() const {
    const engine::ScreenInfo s = window_.screen();
    return backend::Screenshot::Capture(s.width, s.height);
}

// Whatever ends the loop, whether closing the window, a signal or Frame returning false, control
// reaches End below before the old signal handlers are put back.
void DesktopPlay::RunLive() {
    engine::RealClock clock;
    backend::FrameLimiter limiter(clock, backend::FrameLimiter::RealSleep(clock),
                                  [this](int interval) { window_.SetSwapInterval(interval); });
    // Clears a signal left from an earlier run, which would otherwise end this one before its
    // first frame.
    stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    struct sigaction oldInt {
    }, oldTerm{}, oldHup{};
    sigaction(SIGINT, &action, &oldInt);
    sigaction(SIGTERM, &action, &oldTerm);
    sigaction(SIGHUP, &action, &oldHup);
    bool goOn = !window_.quitRequested() && !settings_->quitRequested();
    double nextAutosave = clock.MonotonicSeconds() + PlaySession::kAutosaveSeconds;
    while (goOn && !stopSignal) {
        window_.PollEvents();
        if (window_.quitRequested()) break;
        // A minimised window draws nothing and skips the autosave and the settings tick. The wait
        // is capped at a quarter of a second, so the stop flag is still looked at about four times
        // a second.
        if (window_.minimised()) {
            window_.WaitEvents(0.25);
            continue;
        }
        goOn = Frame();
        Present();
        // Between frames, after the picture is shown: the save's disk wait costs no frame.
        if (goOn && clock.MonotonicSeconds() >= nextAutosave) {
            session_->Autosave();
            // Counted from the end of the save, so a slow disk does not bring the next autosave
            // closer.
            nextAutosave = clock.MonotonicSeconds() + PlaySession::kAutosaveSeconds;
        }
        settings_->Tick(clock.MonotonicSeconds());
        limiter.EndFrame(*settings_);
    }
    // Runs while the handlers are still installed: a second Ctrl+C during the save only sets the
    // flag again instead of killing the process.
    End();
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);
    sigaction(SIGHUP, &oldHup, nullptr);
}

// Does nothing when Start failed before making the session. The session object is kept, so the
// engine can still be reached afterwards, and the destructor calls this again. The pause callback
// is dropped because it uses session_, which the destructor resets.
void DesktopPlay::End() {
    if (!session_) return;
    session_->End();
    window_.onPause = nullptr;
}

void DesktopPlay::PollEvents() { window_.PollEvents(); }
engine::ScreenInfo DesktopPlay::screen() const { return window_.screen(); }
bool DesktopPlay::closeRequested() const { return window_.quitRequested(); }

std::shared_ptr<engine::InputSource> DesktopPlay::CreateInput() {
    return std::make_shared<backend::GlfwInputSource>(&window_);
}

std::shared_ptr<engine::AudioDevice> DesktopPlay::CreateAudio() {
    return std::make_shared<backend::OpenAlAudioDevice>();
}

std::shared_ptr<engine::Clipboard> DesktopPlay::CreateClipboard() {
    return std::make_shared<backend::GlfwClipboard>(&window_);
}

// The depth buffer is chosen when a window is opened, so a window opened for 2D is closed and
// opened again at its present size, with fitting to the screen off.
bool DesktopPlay::PrepareFor3d(std::string& error) {
    if (depthBuffer_) return true;
    const backend::WindowOptions reopened{
        window_.windowWidth(), window_.windowHeight(), "Burger City", true, true, false};
    window_.Close();
    if (!window_.Open(reopened, &error)) return false;
    depthBuffer_ = true;
    // The swap interval set in Start belonged to the closed window, so a scripted run sets it
    // again.
    if (options_.frames > 0) window_.SetSwapInterval(0);
    return true;
}

std::shared_ptr<engine::ApplicationSettings> DesktopPlay::settings() { return settings_; }
renderer::FontFinder& DesktopPlay::fonts() { return fonts_; }

// An empty string means there is no cache directory to use.
std::string DesktopPlay::programCacheDir() const {
    const auto cache = DefaultCacheDir();
    return cache ? *cache + "/programs" : std::string();
}

// Returns 0 on success, 1 when the window cannot start or an output file cannot be written, and 2
// when a button named by --open cannot be pressed.
int RunPlayWindow(const PlayOptions& options, std::ostream& err) {
    DesktopPlay session(options);
    std::string error;
    switch (session.Start(error)) {
        case DesktopPlay::StartResult::NoDisplay:
            err << "burgercity play: there is no display to open the window on; `burgercity sim` "
                   "runs the "
                   "game without one\n";
            return 1;
        case DesktopPlay::StartResult::Failed:
            err << "burgercity play: " << error << '\n';
            return 1;
        case DesktopPlay::StartResult::Started:
            break;
    }
    // The buttons to press come one per frame, after the frame that shows them.
    auto pressAfter = [&](std::size_t frame) {
        // Frames beyond the list have nothing to press and count as success.
        if (frame >= options.open.size()) return true;
        const std::string why = UiButtons::Press(session.engine(), options.open[frame]);
        if (why.empty()) return true;
        err << "burgercity play: --open " << options.open[frame] << ": " << why << '\n';
        return false;
    };
    // With two --open buttons, two frames are drawn here, each followed by its press, and only
    // then does the live loop take over.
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
        // Done after the first frame and before its button press, so the first button already
        // meets the requested balance.
        if (i == 0) {
            if (options.coins && game::PlayerComtext::instance)
                game::PlayerComtext::instance->SetCoins(*options.coins);
            if (options.cameraX) SimGame::MoveCamera(*options.cameraX);
        }
        // The last frame is held back: with 3 frames, the first two are presented here and the
        // third after the screenshot, since a swap may leave the back buffer's contents undefined.
        if (i + 1 < options.frames) session.Present();
        if (!pressAfter(static_cast<std::size_t>(i))) {
            session.End();
            return 2;
        }
    }
    int code = 0;
    if (!options.uiFile.empty() && !WriteUiFile(session.session(), options.uiFile, error)) {
        err << "burgercity play: " << error << '\n';
        code = 1;
    }
    // Tried even when the ui file failed, so one bad path does not cost the other output; either
    // failure makes the exit code 1.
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
