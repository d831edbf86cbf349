// The window game's own costs on a full 2D city (30 floors, every walker and vehicle):
//   BM_SceneDrawFullCity   the renderer's CPU work for a frame without GL: walking the scene,
//                          sorting, text layout, both draw lists built and batched. Budget 2 ms
//                          and 30 draw calls (the batches are the draw calls). /0 through the
//                          game's camera, /1 with the whole row of floors in view (nothing culled).
//   BM_PlayResidentMemory  resident memory of the window game after 300 frames, the start city
//                          and the full one, each in its own process (aim 110 MB); /1 the
//                          start city in 3D (aim 130 MB). The GL
//                          programs come from the user's cache once a start has linked them;
//                          the first start after a driver change compiles, about 7 MB more.
//   BM_PlayFullCityFrame   a whole frame in the window (game, draw lists, GL submission), with
//                          the fragments shaded per frame in screens; /1 without the static
//                          layer. Pin it to two cores (taskset -c 0,1) for the 60 fps aim.
//   BM_PlayWindowOpenFrame the same frame with a window open over the city (the not-enough-
//                          dollars window) against frames with it closed, alternating in the
//                          same run: open_over_closed within 1.1.
//   BM_StartToFirstFrame   from nothing to the first frame on screen: window, GL, fonts, art
//                          baked, game started, one frame drawn and finished (budget 500 ms).
// The window ones run on the display in DISPLAY, or a private Xvfb when there is none.
#include <benchmark/benchmark.h>

#ifdef BC_HAVE_DESKTOP_SCENE
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "FullCity.h"
#include "OfflineDrawer.h"
#include "PlayFrames.h"
#include "app/DesktopPlay.h"
#include "app/SimRunner.h"
#include "engine/render/Camera.h"
#include "engine/ui/Localization.h"
#include "game/buildings/Floor.h"
#include "game/city/CityController.h"
#include "game/core/GameContext.h"
#include "game/ui/MainMenuController.h"
#include "renderer/scene/ArtAtlas.h"
#include "renderer/scene/SceneDrawer.h"
#include "renderer/text/FontSet.h"
#include "renderer/text/GlyphAtlas.h"
#include "renderer/text/TextLayout.h"
#include "renderer/text/TextShaper.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

using bench::EnsureDisplay;
using bench::ScratchDir;

void BM_SceneDrawFullCity(benchmark::State& state) {
    std::ostringstream out, err;
    app::SimRunner sim(out, err);
    sim.EnsureStarted();
    bench::GrowFullCity([&](int frames) { sim.RunFrames(frames); });
    engine::Camera* camera = engine::Camera::FindMain(sim.engine().scene());
    if (!camera) {
        state.SkipWithError("the game has no camera");
        return;
    }
    camera->SetScreen({1280, 720, 1.0f});
    if (state.range(0) == 1) {
        // The whole row of 30 floors in view: nothing is culled.
        const auto& floors = game::CityController::instance->Floors;
        const float left = floors.front()->transform().position().x - 1200.0f;
        const float right = floors.back()->transform().position().x + 600.0f;
        camera->orthographicSize = (right - left) / 2.0f * 720.0f / 1280.0f;
        camera->transform().localPosition.SetX((left + right) / 2.0f);
    }

    bench::OfflineDrawer offline;
    std::string error;
    if (!offline.Load(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer::SceneDrawer& drawer = *offline.drawer;
    renderer::DrawList world, overlay;
    engine::Mat4 vp;

    double calls = 0;
    for (auto _ : state) {
        sim.RunFrames(1);  // the city moves between frames, as it does in play
        const auto t0 = Clock::now();
        world.Clear();
        drawer.DrawCamera(sim.engine().scene(), *camera, world);
        world.Build();
        overlay.Clear();
        drawer.DrawOverlay(sim.engine().scene(), camera->screen(), overlay, vp);
        overlay.Build();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        calls = static_cast<double>(world.batches().size() + overlay.batches().size());
    }
    state.counters["draw_calls"] = calls;
    state.counters["sprites"] = drawer.counts().sprites;
    state.counters["labels"] = drawer.counts().labels;
    state.counters["widgets"] = drawer.counts().widgets;
}
// 0: through the game's camera; 1: the whole city in view.
BENCHMARK(BM_SceneDrawFullCity)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Resident memory, each in a process of its own so nothing else of this program counts:
//   peak_rss_mb      the real `burgercity play --frames 300` (the start city), as the kernel
//                    counts its peak;
//   full_city_rss_mb that plus what growing to the full city adds: measured in a forked copy of
//                    this program as the difference between 300 frames of the start city and
//                    300 more of the full one (the copy carries this program's own pages, so
//                    only the difference is its figure).
// Registered before any benchmark opens a window: the fork needs a process without GL threads.
double FullCityGrowthMegabytes() {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        double rss = -1;
        {
            bench::ScriptedPlay play("fullrss");
            std::string error;
            if (play.Start(error)) {
                app::DesktopPlay& session = play.session();
                bench::PlayFrames(session, 300);
                const double startCity = ResidentMegabytes();
                bench::GrowFullCity([&](int frames) { bench::PlayFrames(session, frames); });
                bench::PlayFrames(session, 300);
                rss = ResidentMegabytes() - startCity;
            }
        }
        (void)!write(fds[1], &rss, sizeof rss);
        _exit(0);
    }
    close(fds[1]);
    double rss = -1;
    if (read(fds[0], &rss, sizeof rss) != static_cast<ssize_t>(sizeof rss)) rss = -1;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return rss;
}

void BM_PlayResidentMemory(benchmark::State& state) {
    if (!EnsureDisplay(state)) return;
    for (auto _ : state) {
        const fs::path dir = ScratchDir("rss");
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            const std::string data = dir.string();
            execl(BC_BURGERCITY_EXE, "burgercity", "play", "--frames", "300", "--data-dir",
                  data.c_str(), state.range(0) ? "--3d" : "--2d", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("burgercity play --frames 300 failed");
            break;
        }
        state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
        fs::remove_all(dir);
        if (state.range(0) == 0)
            state.counters["full_city_rss_mb"] =
                static_cast<double>(usage.ru_maxrss) / 1024.0 + FullCityGrowthMegabytes();
    }
}
BENCHMARK(BM_PlayResidentMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_PlayFullCityFrame(benchmark::State& state) {
    bench::ScriptedPlay play("frame");
    if (!play.Start(state)) return;
    app::DesktopPlay& session = play.session();
    bench::GrowFullCity([&](int frames) { bench::PlayFrames(session, frames); });
    bench::PlayFrames(session, 300);
    renderer::FrameRenderer& gl = session.renderer().frame();
    gl.SetStaticLayer(state.range(0) == 0);
    bench::PlayFrames(session, 3);  // the layer is made from a frame that matches the last one
    const auto t0 = Clock::now();
    for (auto _ : state) {
        session.Frame();
        session.Present();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    state.counters["fps"] = seconds > 0 ? static_cast<double>(state.iterations()) / seconds : 0;
    state.counters["draw_calls"] = session.renderer().lastFrameDrawCalls();
    state.counters["layered_items"] = static_cast<double>(gl.lastFrameLayeredItems());
    // The fragment count waits for each frame to finish, so it is taken after the timing.
    gl.SetCountShadedPixels(true);
    double shaded = 0;
    constexpr int kCounted = 30;
    for (int i = 0; i < kCounted; ++i) {
        session.Frame();
        session.Present();
        shaded += gl.lastFrameShadedScreens();
    }
    gl.SetCountShadedPixels(false);
    state.counters["shaded_screens"] = shaded / kCounted;
}
// 0: as the game draws (the static layer on); 1: every item drawn every frame.
BENCHMARK(BM_PlayFullCityFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The widgets of a frame with both windows open (the upgrade window over the city, the
// not-enough-dollars window over it) in Ukrainian, the language of the longest captions: the
// layout the drawer does every frame once the texts are laid out (fits cached), through the
// offline drawer (no GPU).
void BM_WindowOverlayLayout(benchmark::State& state) {
    std::ostringstream out, err;
    app::SimRunner sim(out, err);
    sim.EnsureStarted();
    sim.RunFrames(2);
    if (!sim.Execute("press upgrade:floor:1", 1) || !game::MainMenuController::Instance) {
        state.SkipWithError("cannot open the upgrade window");
        return;
    }
    game::MainMenuController::Instance->ChangeState(game::MainMenuState::NotEnoughDollars, true,
                                                    false);
    auto* context = sim.engine().scene().Find("GameContext")->GetComponent<game::GameContext>();
    if (auto l = context->container().Get<engine::Localization>()) l->SetLanguage("Ukrainian");
    sim.RunFrames(2);
    engine::Camera* camera = engine::Camera::FindMain(sim.engine().scene());
    bench::OfflineDrawer offline;
    std::string error;
    if (!camera || !offline.Load(error)) {
        state.SkipWithError(camera ? error.c_str() : "the game has no camera");
        return;
    }
    offline.drawer->SetLanguageTag("uk");
    renderer::DrawList overlay;
    engine::Mat4 vp;
    const engine::ScreenInfo screen{1280, 720, 1.0f};
    offline.drawer->DrawOverlay(sim.engine().scene(), screen, overlay, vp);  // lays texts out
    for (auto _ : state) {
        const auto t0 = Clock::now();
        overlay.Clear();
        offline.drawer->DrawOverlay(sim.engine().scene(), screen, overlay, vp);
        overlay.Build();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    state.counters["widgets"] = offline.drawer->counts().widgets;
}
BENCHMARK(BM_WindowOverlayLayout)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PlayWindowOpenFrame(benchmark::State& state) {
    bench::ScriptedPlay play("window");
    if (!play.Start(state)) return;
    app::DesktopPlay& session = play.session();
    bench::GrowFullCity([&](int frames) { bench::PlayFrames(session, frames); });
    auto* menu = game::MainMenuController::Instance;
    if (!menu) {
        state.SkipWithError("the game has no menu");
        return;
    }
    auto frames = [&](int n) {
        const auto start = Clock::now();
        bench::PlayFrames(session, n);
        return std::chrono::duration<double>(Clock::now() - start).count() / n;
    };
    constexpr int kFrames = 4;
    double open = 0, closed = 0;
    for (auto _ : state) {
        closed += frames(kFrames);
        menu->ChangeState(game::MainMenuState::NotEnoughDollars, true, false);
        frames(1);  // the window's first frame lays its texts out once
        const double t = frames(kFrames);
        open += t;
        menu->Back();
        frames(1);
        state.SetIterationTime(t);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["closed_ms"] = closed / n * 1e3;
    state.counters["open_ms"] = open / n * 1e3;
    state.counters["open_over_closed"] = open / closed;
}
BENCHMARK(BM_PlayWindowOpenFrame)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_StartToFirstFrame(benchmark::State& state) {
    if (!EnsureDisplay(state)) return;
    double first = -1;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            bench::ScriptedPlay play("start");
            std::string error;
            if (!play.Start(error)) {
                state.SkipWithError(error.c_str());
                break;
            }
            app::DesktopPlay& session = play.session();
            session.Frame();
            benchmark::DoNotOptimize(session.Capture());  // waits until the frame is drawn
            session.Present();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            if (first < 0) first = ms;
            state.SetIterationTime(ms / 1000.0);
        }
    }
    state.counters["first_run_ms"] = first;
}

BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
