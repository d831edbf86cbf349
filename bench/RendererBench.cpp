// The desktop renderer's CPU work for a full city frame: 5,000 sprites and 500 text quads put
// into a draw list, sorted and batched (no GL needed), and, where a display is available, the
// upload and draw calls on top. Budget: at most 2 ms of CPU and 30 draw calls a frame.
#include <benchmark/benchmark.h>

#ifdef BC_HAVE_DESKTOP_WINDOW
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "backend/desktop/DesktopWindow.h"
#include "engine/random/Random.h"
#include "renderer/DrawList.h"
#include "renderer/GlDevice.h"

namespace {

using renderer::DrawKey;
using renderer::DrawList;

struct Sprite {
    float x, y, w, h, angle;
    DrawKey key;
};

// A city-like frame: ground, buildings, walkers and effects from one sprite atlas at ten
// sorting orders, a few UI sprites from a second atlas, and 500 glyph quads of labels.
struct CityFrame {
    std::vector<Sprite> sprites, glyphs;
    CityFrame() {
        engine::Random rnd;
        rnd.Seed(7);
        for (int i = 0; i < 5000; ++i) {
            bool ui = i % 50 == 0;
            sprites.push_back(
                {rnd.Range(0.0f, 2000.0f), rnd.Range(0.0f, 720.0f), rnd.Range(8.0f, 64.0f),
                 rnd.Range(8.0f, 64.0f), i % 7 == 0 ? rnd.Range(0.0f, 6.28f) : 0.0f,
                 ui ? DrawKey{10, rnd.Range(0, 3), 2} : DrawKey{0, rnd.Range(0, 10), 1}});
        }
        for (int i = 0; i < 500; ++i)
            glyphs.push_back({rnd.Range(0.0f, 1280.0f), rnd.Range(0.0f, 720.0f), 12, 16, 0,
                              DrawKey{11, 0, 3, renderer::DrawMode::AlphaMask}});
    }
    void Fill(DrawList& list) const {
        list.Clear();
        for (const Sprite& s : sprites) {
            if (s.angle == 0.0f) {
                list.AddRect(s.x, s.y, s.x + s.w, s.y + s.h, 0, {}, s.key,
                             {0.1f, 0.1f, 0.2f, 0.2f});
                continue;
            }
            float c = std::cos(s.angle), n = std::sin(s.angle), hw = s.w / 2, hh = s.h / 2;
            auto at = [&](float lx, float ly) {
                return engine::Vec3{s.x + lx * c - ly * n, s.y + lx * n + ly * c, 0};
            };
            list.AddQuad({at(-hw, -hh), at(hw, -hh), at(hw, hh), at(-hw, hh)}, {}, s.key);
        }
        for (const Sprite& g : glyphs)
            list.AddRect(g.x, g.y, g.x + g.w, g.y + g.h, 0, {20, 20, 20, 255}, g.key);
        list.Build();
    }
};

void BM_CityFrameDrawList(benchmark::State& state) {
    CityFrame frame;
    DrawList list;
    for (auto _ : state) {
        frame.Fill(list);
        benchmark::DoNotOptimize(list.indices().data());
    }
    state.counters["quads"] = static_cast<double>(list.itemCount());
    state.counters["drawCalls"] = static_cast<double>(list.batches().size());
}
BENCHMARK(BM_CityFrameDrawList)->Unit(benchmark::kMicrosecond);

void BM_CityFrameDrawListAndSubmit(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (DISPLAY unset): run under Xvfb to measure GL submission");
        return;
    }
    backend::DesktopWindow window;
    std::string error;
    if (!window.Open({1280, 720, "Burger City", false}, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    window.SetSwapInterval(0);
    renderer::GlDevice gl;
    if (!gl.Initialise(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<std::uint8_t> pixels(64 * 64 * 4, 255);
    for (int i = 0; i < 3; ++i)
        gl.CreateTexture(64, 64,
                         i == 2 ? renderer::TextureFormat::Alpha8 : renderer::TextureFormat::Rgba8,
                         pixels.data());
    CityFrame frame;
    DrawList list;
    engine::Mat4 vp = engine::Mat4::Orthographic(640, 360, -1, 1);
    int calls = 0;
    for (auto _ : state) {
        gl.BeginFrame(window.screen());
        frame.Fill(list);
        calls = gl.Draw(list, vp);
    }
    state.counters["drawCalls"] = calls;
}
// CPU time only: the GPU (here Mesa's software rasteriser) works on in other threads.
BENCHMARK(BM_CityFrameDrawListAndSubmit)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
