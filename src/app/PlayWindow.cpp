// The windowed game: the desktop backend around the same start-up as `burgercity sim`.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameStart.h"
#include "app/PlayCommand.h"
#include "backend/desktop/DesktopApplicationSettings.h"
#include "backend/desktop/DesktopWindow.h"
#include "backend/desktop/FrameLimiter.h"
#include "backend/desktop/GlfwInputSource.h"
#include "backend/desktop/OpenAlAudioDevice.h"
#include "backend/desktop/Screenshot.h"
#include "backend/desktop/scene/SceneRenderer.h"
#include "backend/desktop/text/FontSet.h"
#include "engine/Engine.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/Localization.h"
#include "game/core/GameContext.h"

namespace app {

bool PlayWindowBuilt() { return true; }

namespace {

constexpr const char* kNoDisplay =
    "burgercity play: there is no display to open the window on; `burgercity sim` runs the game "
    "without one\n";

// Lets the run stop with a clear message before GLFW is even tried. X11 and Wayland are both
// accepted.
bool HaveDisplayVariable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

// Carries the whole run in one function, with the window, renderer, clocks and engine as locals.
// Their order of declaration matters: locals die in reverse, so the window and its GL context go
// last.
int RunPlayWindow(const PlayOptions& options, std::ostream& err) {
    if (!HaveDisplayVariable()) {
        err << kNoDisplay;
        return 1;
    }
    const bool scripted = options.frames > 0;
    backend::DesktopWindow window;
    std::string error;
    if (!window.Open({kWindowWidth, kWindowHeight, "Burger City", true}, &error)) {
        // Tests whether the message begins with this text. A display variable can be set although
        // nothing answers there, and the player then gets the same advice as without one.
        if (error.rfind("cannot start GLFW", 0) == 0)
            err << kNoDisplay;
        else
            err << "burgercity play: " << error << '\n';
        return 1;
    }
    auto renderer = std::make_shared<backend::SceneRenderer>();
    // Needs the GL context that window.Open has just made.
    if (!renderer->Initialise(&error)) {
        err << "burgercity play: " << error << '\n';
        return 1;
    }

    const std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    std::error_code ec;
    // Succeeds when the directory is already there, and reports failures through ec rather than by
    // an exception.
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        err << "burgercity play: cannot use the data directory '" << dataDir << "': " << ec.message() << '\n';
        return 1;
    }

    engine::RealClock realClock;
    engine::VirtualClock virtualClock;
    // The clocks live outside the inner block because the engine refers to the chosen one until it
    // is destroyed. The cast brings both branches to the type Clock&.
    engine::Clock& clock = scripted ? static_cast<engine::Clock&>(virtualClock) : realClock;
    // Kept outside the block so that a failed picture still goes through the pause and the
    // engine's destruction before the code is returned.
    int exitCode = 0;
    {
        // The block ends the engine's life before the renderer, the window and the clocks it works
        // with.
        engine::Engine engine(clock);
        engine.SetSettingsStore(std::make_shared<engine::SettingsStore>(engine::DataDirectory(dataDir)));
        engine.SetRenderer(renderer);
        engine.SetInputSource(std::make_shared<backend::GlfwInputSource>(&window));
        if (!scripted) engine.SetAudioDevice(std::make_shared<backend::OpenAlAudioDevice>());
        // Has to precede StartGame, or random draws during start-up would differ between runs.
        if (scripted) engine.random().Seed(kScreenshotSeed);
        auto settings = std::make_shared<backend::DesktopApplicationSettings>(&window);
        // Minimised: the game goes to the background (it saves) until the window is restored.
        window.onPause = [&engine](bool paused) { engine.SetPaused(paused); };

        GameStartOptions start;
        start.is3d = options.is3d;
        start.appSettings = settings;
        game::GameContext& game = StartGame(engine, start);
        auto localization = game.container().Get<engine::Localization>();
        // Applied once the game is up, so it overrides the language the start-up chose.
        if (localization && !options.language.empty()) localization->SetLanguage(options.language);
        // Tells the text drawing which language tag to use. Without a localization object the tag
        // stays as it was.
        auto syncLanguage = [&] {
            if (localization)
                renderer->drawer().SetLanguageTag(
                    std::string(backend::FontSet::LanguageTag(localization->CurrentLanguage())));
        };
        syncLanguage();

        if (scripted) {
            window.SetSwapInterval(0);
            for (std::int64_t i = 0; i < options.frames; ++i) {
                window.PollEvents();
                renderer->SetScreen(window.screen());
                // Time moves by 1/30 s a frame however long the drawing takes: 90 frames are three
                // seconds of game time.
                engine.AdvanceVirtual(1.0 / kPlayFramesPerSecond, kPlayFramesPerSecond);
                // Swapping is left out for the last frame, because the back buffer must still hold
                // it when the screenshot is read below.
                if (i + 1 < options.frames) window.SwapBuffers();
            }
            if (!options.screenshot.empty()) {
                const engine::ScreenInfo s = window.screen();
                const backend::Image image = backend::Screenshot::Capture(s.width, s.height);
                if (!backend::Screenshot::WritePng(image, options.screenshot, &error)) {
                    err << "burgercity play: " << error << '\n';
                    exitCode = 1;
                }
            }
            window.SwapBuffers();
        } else {
            backend::FrameLimiter limiter(clock, backend::FrameLimiter::RealSleep(clock),
                                          [&window](int interval) { window.SetSwapInterval(interval); });
            while (!window.quitRequested() && !settings->quitRequested()) {
                window.PollEvents();
                // The poll just above may have brought the close request, and no further frame
                // should be drawn then.
                if (window.quitRequested()) break;
                if (window.minimised()) {
                    // Waits for an event, but at most a quarter of a second, and then tests the
                    // quit conditions again.
                    window.WaitEvents(0.25);
                    continue;
                }
                // Asked each frame because the language can change while the game runs.
                syncLanguage();
                renderer->SetScreen(window.screen());
                engine.Frame();
                window.SwapBuffers();
                settings->Tick(clock.MonotonicSeconds());
                limiter.EndFrame(*settings);
            }
        }
        // Closing is going to the background for good: the game saves, then the scene ends.
        if (!engine.paused()) engine.SetPaused(true);
        // The callback holds a reference to engine, which ends with this block while the window
        // lives on.
        window.onPause = nullptr;
    }
    return exitCode;
}

}  // namespace app
