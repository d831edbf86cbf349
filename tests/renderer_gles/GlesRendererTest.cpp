// The renderer as a browser build compiles it (BC_GLES: OpenGL ES 3.0 / WebGL 2 calls only,
// GLSL ES 3.00 shaders, no program binaries, no sample counts, readback through a
// framebuffer), run on an OpenGL ES 3.0 context of the desktop's driver under a private X
// server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/desktop/DesktopWindow.h"
#include "backend/desktop/GlReadback.h"
#include "backend/desktop/XvfbServer.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "renderer/FrameRenderer.h"
#include "renderer/GlApi.h"
#include "renderer/GlDevice.h"
#include "renderer/Image.h"
#include "renderer/scene/GlMeshRenderer.h"
#include "renderer/scene/MeshDrawer.h"
#include "renderer/scene/ModelLibrary.h"

#ifndef BC_GLES
#error "these tests are of the renderer built with BC_GLES"
#endif

namespace {

using renderer::DrawList;
using renderer::Image;
using renderer::Rgba8;

constexpr int kWidth = 160, kHeight = 120;

// A hidden window with an OpenGL ES 3.0 context, current; the device made on it.
class GlesRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        if (!server.Start(&why)) GTEST_SKIP() << why;
        if (!window.Open({kWidth, kHeight, "Burger City", false, true, false, true}, &why))
            GTEST_SKIP() << why;
        device = std::make_unique<renderer::GlDevice>();
        ASSERT_TRUE(device->Initialise(&why)) << why;
        const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        ASSERT_EQ(version.rfind("OpenGL ES 3", 0), 0u) << version;
    }
    void TearDown() override {
        // What holds GL objects goes while its context is current.
        frame.reset();
        meshes.reset();
        device.reset();
    }
    // The window's pixels, top row first.
    static Image Screen() {
        Image img(kWidth, kHeight);
        std::vector<std::uint8_t> bottomUp(img.rgba.size());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        const std::size_t row = kWidth * 4;
        for (int y = 0; y < kHeight; ++y)
            std::copy_n(&bottomUp[static_cast<std::size_t>(kHeight - 1 - y) * row], row,
                        &img.rgba[static_cast<std::size_t>(y) * row]);
        return img;
    }

    testsupport::XvfbServer server;
    backend::DesktopWindow window;
    std::unique_ptr<renderer::GlDevice> device;
    std::unique_ptr<renderer::FrameRenderer> frame;
    std::unique_ptr<renderer::GlMeshRenderer> meshes;
};

TEST_F(GlesRendererTest, ShapesTexturesAndTextDrawAndTexturesReadBackThroughAFramebuffer) {
    const std::uint8_t blue[4] = {0, 0, 255, 255};
    const auto texture = device->CreateTexture(1, 1, renderer::TextureFormat::Rgba8, blue);
    const std::uint8_t half[1] = {128};
    const auto glyphs = device->CreateTexture(1, 1, renderer::TextureFormat::Alpha8, half);
    DrawList list;
    // Left third red, middle third the blue texture, right third half-covering green text.
    list.AddRect(-1, -1, -1.0f / 3, 1, 0, {255, 0, 0, 255}, {});
    list.AddRect(-1.0f / 3, -1, 1.0f / 3, 1, 0, {}, {0, 1, texture});
    list.AddRect(1.0f / 3, -1, 1, 1, 0, {0, 255, 0, 255},
                 {0, 2, glyphs, renderer::DrawMode::AlphaMask});
    list.Build();
    device->BeginFrame({kWidth, kHeight, 1.0f});
    device->Clear({0, 0, 0, 1});
    EXPECT_EQ(device->Draw(list, engine::Mat4{}), 3);
    const Image shot = Screen();
    EXPECT_EQ(shot.At(10, 60), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(80, 60), (Rgba8{0, 0, 255, 255}));
    const Rgba8 text = shot.At(150, 60);
    EXPECT_EQ(text.r, 0);
    EXPECT_NEAR(text.g, 128, 1);  // half the green over black

    // The same in a render target, read back the only way OpenGL ES has.
    const auto target = device->CreateRenderTarget(6, 3);
    ASSERT_NE(target, 0u);
    device->DrawToTarget(target, list, engine::Mat4{}, true);
    const Image back = testsupport::ReadTexture(*device, target);
    ASSERT_EQ(back.width, 6);
    EXPECT_EQ(back.At(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(back.At(2, 2), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(testsupport::ReadTexture(*device, glyphs).At(0, 0), (Rgba8{255, 255, 255, 128}));
    // No sample counts on OpenGL ES, and nothing breaks for asking.
    EXPECT_FALSE(device->BeginSampleCount());
}

TEST_F(GlesRendererTest, TheStaticLayerCopiesThePixelsDrawingGives) {
    engine::Scene scene;
    auto* camera = scene.CreateGameObject("camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = kHeight / 2.0f;
    camera->transform().localPosition = {kWidth / 2.0f, kHeight / 2.0f, -10};
    camera->backgroundColor = {0.2f, 0.3f, 0.4f, 1};
    frame = std::make_unique<renderer::FrameRenderer>(*device);
    frame->SetScreen({kWidth, kHeight, 1.0f});
    // Overlapping, half-transparent squares: blending order shows in the pixels.
    frame->SetSceneDrawer([](const engine::Scene&, const engine::Camera&, DrawList& l) {
        for (int i = 0; i < 8; ++i)
            l.AddRect(float(10 + 15 * i), float(10 + 5 * i), float(50 + 15 * i), float(60 + 5 * i),
                      0,
                      {static_cast<std::uint8_t>(30 * i), 200,
                       static_cast<std::uint8_t>(255 - 30 * i), 160},
                      {0, i});
    });
    frame->Render(scene);  // nothing to compare with yet: drawn item by item
    EXPECT_EQ(frame->lastFrameLayeredItems(), 0u);
    const Image direct = Screen();
    frame->Render(scene);
    EXPECT_EQ(frame->lastFrameLayeredItems(), 8u);
    const Image layered = Screen();
    ASSERT_EQ(direct.rgba.size(), layered.rgba.size());
    int largest = 0;
    for (std::size_t k = 0; k < direct.rgba.size(); ++k)
        largest = std::max(largest, std::abs(int(direct.rgba[k]) - int(layered.rgba[k])));
    EXPECT_LE(largest, 1);
}

// The mesh renderer's shaders on GLSL ES 3.00, the shadow map's depth-only framebuffer, and
// instanced groups whose indices are offset to their model's place in the shared buffer.
TEST_F(GlesRendererTest, ModelsDrawTheSameWhereverTheirVerticesSitInTheSharedBuffer) {
    if (!std::filesystem::exists(renderer::ModelLibrary::DefaultRoot() + "/models.stamp"))
        GTEST_SKIP() << "no generated models in " << renderer::ModelLibrary::DefaultRoot();
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.scene();
    auto* cam = scene.CreateGameObject("camera");
    cam->transform().localPosition = {0, 18, -45};
    cam->transform().localRotation = engine::Quat::Euler(20, 0, 0);
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->backgroundColor = {0.1f, 0.1f, 0.1f, 1};
    auto* sun = scene.CreateGameObject("Sun");
    sun->transform().localRotation = engine::Quat::Euler(50, 30, 0);
    sun->AddComponent<engine::Light>();
    for (float x : {-12.0f, 12.0f}) {  // two copies: one instanced group
        auto* o = scene.CreateGameObject("house");
        o->transform().localPosition = {x, 0, 0};
        o->AddComponent<engine::MeshRenderer>()->model = "city/house1";
    }
    // Draws the scene with a fresh library, after loading `first` (when given) into it.
    auto draw = [&](const char* first) {
        renderer::ModelLibrary models;
        if (first) models.Get(first);
        renderer::MeshDrawer drawer(models);
        meshes = std::make_unique<renderer::GlMeshRenderer>();
        std::string error;
        EXPECT_TRUE(meshes->Initialise(&error, &device->programs())) << error;
        renderer::MeshFrame mesh;
        frame = std::make_unique<renderer::FrameRenderer>(*device);
        frame->SetScreen({kWidth, kHeight, 1.0f});
        frame->SetMeshPass([&](const engine::Scene& s, const engine::Camera& c) {
            drawer.Build(s, c, mesh);
            return meshes->Draw(mesh, models, c.pixelRect());
        });
        frame->Render(scene);
        EXPECT_EQ(mesh.opaque.size(), 1u);
        EXPECT_EQ(frame->lastFrameDrawCalls(), 2) << "the shadow pass and the lit pass";
        return Screen();
    };
    const Image alone = draw(nullptr);
    const Rgba8 bg{26, 26, 26, 255};
    int drawn = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) drawn += !(alone.At(x, y) == bg);
    EXPECT_GT(drawn, kWidth * kHeight / 20) << "the houses show";
    const Image after = draw("city/trees1");  // the houses' vertices now come after the trees'
    EXPECT_EQ(alone.rgba, after.rgba);
}

}  // namespace
