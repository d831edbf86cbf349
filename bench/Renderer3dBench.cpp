// The 3D presentation's costs on the full city (30 floors, every walker and vehicle):
//   BM_SceneDraw3dFullCity  the renderer's CPU work for a 3D frame without GL: the mesh walk
//                           (culling, instancing groups, the animated batch, the shadow fit)
//                           plus the sprites, labels and widgets over it. Budget 2 ms and 40
//                           draw calls, the shadow pass included.
//   BM_PlayFullCityFps      whole frames in the window at 1280 x 720 (game, both passes, GL),
//                           /0 the 2D city, /1 the 3D one with its camera at rest, /2 the 3D
//                           one while its view moves every frame (no still layer), in the
//                           same run: fps on the wall clock (budget: at least 60 in 3D at
//                           rest under Xvfb's software GL on two cores).
//   BM_LoadAllModels        reading every model file of the game once (budget 50 ms).
// The window one runs on the display in DISPLAY, or a private Xvfb when there is none.
#include <benchmark/benchmark.h>
#ifdef BC_HAVE_DESKTOP_SCENE
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "FullCity.h"
#include "OfflineDrawer.h"
#include "PlayFrames.h"
#include "app/DesktopPlay.h"
#include "app/SimRunner.h"
#include "engine/render/Camera.h"
#include "renderer/scene/ArtAtlas.h"
#include "renderer/scene/MeshDrawer.h"
#include "renderer/scene/ModelLibrary.h"
#include "renderer/scene/SceneDrawer.h"
#include "renderer/text/FontSet.h"
#include "renderer/text/GlyphAtlas.h"
#include "renderer/text/TextLayout.h"
#include "renderer/text/TextShaper.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

void BM_SceneDraw3dFullCity(benchmark::State& state) {
    std::ostringstream out, err;
    app::SimRunner sim(out, err);
    sim.Execute("3d", 1);
    sim.EnsureStarted();
    bench::GrowFullCity([&](int frames) { sim.RunFrames(frames); });
    engine::Camera* camera = engine::Camera::FindMain(sim.engine().scene());
    if (!camera || camera->orthographic) {
        state.SkipWithError("the game has no 3D camera");
        return;
    }
    camera->SetScreen({1280, 720, 1.0f});
    bench::OfflineDrawer offline;
    std::string error;
    if (!offline.Load(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer::SceneDrawer& drawer = *offline.drawer;
    renderer::ModelLibrary models;
    renderer::MeshDrawer meshes(models);
    renderer::MeshFrame frame;
    renderer::DrawList world, overlay;
    engine::Mat4 vp;
    double calls = 0, shadowCalls = 0;
    for (auto _ : state) {
        sim.RunFrames(1);  // the city moves between frames, as it does in play
        const auto t0 = Clock::now();
        meshes.Build(sim.engine().scene(), *camera, frame);
        world.Clear();
        drawer.DrawCamera(sim.engine().scene(), *camera, world);
        world.Build();
        overlay.Clear();
        drawer.DrawOverlay(sim.engine().scene(), camera->screen(), overlay, vp);
        overlay.Build();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        const double batch = frame.batchIndices.empty() ? 0 : 1;
        shadowCalls = batch;
        for (const auto& g : frame.opaque) shadowCalls += g.castShadows ? 1 : 0;
        calls = static_cast<double>(frame.opaque.size() + frame.transparent.size()) + batch +
                shadowCalls +
                static_cast<double>(world.batches().size() + overlay.batches().size());
    }
    state.counters["draw_calls"] = calls;
    state.counters["shadow_calls"] = shadowCalls;
    state.counters["mesh_groups"] = static_cast<double>(frame.opaque.size());
    state.counters["instanced"] = frame.counts.instanced;
    state.counters["batched"] = frame.counts.batched;
    state.counters["culled"] = frame.counts.culled;
    state.counters["batch_vertices"] = static_cast<double>(frame.batchVertices.size());
}
BENCHMARK(BM_SceneDraw3dFullCity)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PlayFullCityFps(benchmark::State& state) {
    bench::ScriptedPlay play("fps", state.range(0) >= 1);
    if (!play.Start(state)) return;
    app::DesktopPlay& session = play.session();
    bench::GrowFullCity([&](int frames) { bench::PlayFrames(session, frames); });
    engine::Camera* camera = engine::Camera::FindMain(session.engine().scene());
    const bool panning = state.range(0) == 2 && camera;
    const auto t0 = Clock::now();
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (panning) {  // a few centimetres to and fro: the view changes every frame
            auto& at = camera->transform().localPosition;
            at.SetX(at.value().x + ((frames & 1) ? 0.05f : -0.05f));
        }
        session.Frame();
        session.Present();
        ++frames;
    }
    benchmark::DoNotOptimize(session.Capture());  // the last frame finished, too
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    state.counters["fps"] = seconds > 0 ? static_cast<double>(frames) / seconds : 0;
    state.counters["draw_calls"] = session.renderer().lastFrameDrawCalls();
}
BENCHMARK(BM_PlayFullCityFps)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_LoadAllModels(benchmark::State& state) {
    std::vector<std::string> paths;
    const fs::path root = renderer::ModelLibrary::DefaultRoot();
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(root, ec))
        if (e.path().extension() == ".glb") {
            std::string rel = fs::relative(e.path(), root).string();
            paths.push_back(rel.substr(0, rel.size() - 4));
        }
    if (paths.empty()) {
        state.SkipWithError("no model files: build the bc_models target");
        return;
    }
    std::size_t vertices = 0;
    for (auto _ : state) {
        renderer::ModelLibrary models(root.string());
        vertices = 0;
        for (const std::string& p : paths) vertices += models.Get(p).vertices.size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["models"] = static_cast<double>(paths.size());
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_LoadAllModels)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
