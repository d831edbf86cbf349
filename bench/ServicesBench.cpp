// The settings' and the services' costs on the start city:
//   BM_LanguageSwitchRelayout  a live language switch with every window built and shown over
//                              the city (the settings and the windows they open, the upgrade
//                              and not-enough-dollars windows, the banner): the switch itself
//                              (every text of the game follows) and the drawer laying every
//                              text of the screen out again, world and overlay, through the
//                              offline drawer (no GPU). /0: a language the texts were never
//                              laid out in (fresh text caches and glyph pages each time, as the
//                              first switch to it costs); /1: languages seen before. Budget
//                              5 ms. "labels" and "widgets" count what was drawn.
//   BM_VideoCountdownFrame     a frame of the start city while the house video counts down,
//                              against the same frames without a video in the same run:
//                              "allocs_per_frame" (aim 0) and "video_over_bare".
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>

#include "AllocCounter.h"
#include "app/SimRunner.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Localization.h"
#include "game/core/GameContext.h"
#include "game/monetisation/AdManager.h"
#include "game/ui/MainMenuController.h"
#include "sdk/HouseAds.h"

#ifdef BC_HAVE_DESKTOP_SCENE
#include "OfflineDrawer.h"
#include "game/data/Languages.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

sdk::HouseRewardedVideo* HouseVideo() {
    const game::AdManager* ads = game::AdManager::Instance;
    auto* house = ads ? dynamic_cast<sdk::HouseAds*>(ads->Ads.get()) : nullptr;
    return house ? house->video() : nullptr;
}

#ifdef BC_HAVE_DESKTOP_SCENE

void BM_LanguageSwitchRelayout(benchmark::State& state) {
    const bool cold = state.range(0) == 0;
    std::ostringstream out, err;
    app::SimRunner sim(out, err);
    sim.EnsureStarted();
    sim.RunFrames(60);  // the banner is up
    game::MainMenuController* menu = game::MainMenuController::Instance;
    // Every window of the menu shown at once, each laid over the one before.
    for (game::MainMenuState s :
         {game::MainMenuState::UpgradeFloor, game::MainMenuState::Settings,
          game::MainMenuState::SelectLanguage, game::MainMenuState::SetRating,
          game::MainMenuState::AdExperience, game::MainMenuState::SaveTransfer,
          game::MainMenuState::NotEnoughDollars})
        menu->ChangeState(s, true, false);
    sim.RunFrames(2);
    auto* context = sim.engine().scene().Find("GameContext")->GetComponent<game::GameContext>();
    auto localization = context->container().Get<engine::Localization>();
    engine::Camera* camera = engine::Camera::FindMain(sim.engine().scene());
    if (!camera || !localization) {
        state.SkipWithError("the game has no camera or no localisation");
        return;
    }
    camera->SetScreen({1280, 720, 1.0f});
    auto offline = std::make_unique<bench::OfflineDrawer>();
    std::string error;
    if (!offline->Load(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer::DrawList world, overlay;
    engine::Mat4 vp;
    const auto& languages = game::GameLanguages();
    std::size_t next = 0;
    auto draw = [&] {
        world.Clear();
        offline->drawer->DrawCamera(sim.engine().scene(), *camera, world);
        overlay.Clear();
        offline->drawer->DrawOverlay(sim.engine().scene(), camera->screen(), overlay, vp);
    };
    // Every language once, so that the warm case has seen them all.
    for (const auto& l : languages) {
        localization->SetLanguage(l.name);
        offline->drawer->SetLanguageTag(l.tag);
        draw();
    }
    double labels = 0, widgets = 0;
    for (auto _ : state) {
        const auto& language = languages[next++ % languages.size()];
        if (cold) {
            state.PauseTiming();
            // The drawer's text caches and glyph pages start empty, the fonts stay loaded.
            offline->glyphs = std::make_unique<renderer::GlyphAtlas>(offline->fonts);
            offline->layout =
                std::make_unique<renderer::TextLayout>(*offline->shaper, *offline->glyphs);
            renderer::GlyphTextures pages;
            pages.create = [&](int, const std::uint8_t*) { return ++offline->nextTexture; };
            offline->drawer = std::make_unique<renderer::SceneDrawer>(
                offline->art, *offline->layout, *offline->glyphs, pages);
            state.ResumeTiming();
        }
        localization->SetLanguage(language.name);
        offline->drawer->SetLanguageTag(language.tag);
        draw();
        labels = offline->drawer->counts().labels;
        widgets = offline->drawer->counts().widgets;
    }
    state.counters["labels"] = labels;
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_LanguageSwitchRelayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

#endif

void BM_VideoCountdownFrame(benchmark::State& state) {
    std::ostringstream out, err;
    app::SimRunner sim(out, err);
    sim.EnsureStarted();
    // A minute of play first: the city's own first-time costs (its first clients, labels and
    // timers) are behind it, and the ads' start-up routine has loaded a video.
    sim.RunFrames(1800);
    auto frame = [&] { sim.RunFrames(1); };
    auto play = [&] {
        if (!HouseVideo()->IsShowing()) {
            sim.Execute("press video", 1);
            frame();
        }
    };
    if (!HouseVideo() || !HouseVideo()->IsLoaded()) {
        state.SkipWithError("no video loaded");
        return;
    }
    play();
    frame();
    std::size_t allocs = 0, frames = 0;
    double video = 0, bare = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A video near its end is closed and another started, outside the timing.
        sdk::HouseVideoScreen* screen = HouseVideo()->Screen();
        if (!screen || screen->secondsLeft() < 0.5f) {
            if (screen) sim.Execute("press videoClose", 1);
            frame();
            frame();
            play();
        }
        state.ResumeTiming();
        const std::size_t a0 = bench::allocations.load();
        const auto t0 = Clock::now();
        frame();
        video += std::chrono::duration<double>(Clock::now() - t0).count();
        allocs += bench::allocations.load() - a0;
        ++frames;
    }
    // The same number of frames without a video.
    sim.Execute("press videoClose", 1);
    frame();
    std::size_t bareAllocs = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t a0 = bench::allocations.load();
        const auto t0 = Clock::now();
        frame();
        bare += std::chrono::duration<double>(Clock::now() - t0).count();
        bareAllocs += bench::allocations.load() - a0;
    }
    state.counters["bare_allocs_per_frame"] =
        static_cast<double>(bareAllocs) / static_cast<double>(frames ? frames : 1);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(frames ? frames : 1);
    state.counters["video_over_bare"] = bare > 0 ? video / bare : 0;
}
BENCHMARK(BM_VideoCountdownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
