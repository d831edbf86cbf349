/*
 * Draws one fixed test frame in a real window and returns its pixels, draw call count and any
 * error. The shapes cover flat colour, a texture, an alpha mask and the depth test. The window
 * opens before the GL device is initialised, and the pixels are captured between Render and the
 * buffer swap.
 */
#include "backend/desktop/WindowDemo.h"

#include <array>

#include "backend/desktop/DesktopWindow.h"
#include "backend/desktop/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "renderer/FrameRenderer.h"
#include "renderer/GlDevice.h"

namespace backend {

using renderer::DrawList;
using renderer::DrawMode;
using renderer::FrameRenderer;
using renderer::GlDevice;
using renderer::TextureFilter;
using renderer::TextureFormat;
using renderer::TextureId;

WindowDemoResult WindowDemo::Run(const std::string& pngPath) {
    WindowDemoResult result;
    DesktopWindow window;
    if (!window.Open({kWidth, kHeight, "Burger City", true}, &result.error)) return result;
    GlDevice device;
    if (!device.Initialise(&result.error)) return result;
    // Locals are destroyed in reverse order, so the renderer goes before the device and the device
    // before the window.
    FrameRenderer renderer(device);

    // Texture rows go from the bottom: the bottom row is black, white; the top row white, black.
    const std::uint8_t checker[16] = {0,   0,   0,   255, 255, 255, 255, 255,
                                      255, 255, 255, 255, 0,   0,   0,   255};
    TextureId tex =
        device.CreateTexture(2, 2, TextureFormat::Rgba8, checker, TextureFilter::Nearest);
    // One full and one empty texel; nearest filtering keeps the edge between them sharp.
    const std::uint8_t mask[2] = {255, 0};
    TextureId glyphs =
        device.CreateTexture(2, 1, TextureFormat::Alpha8, mask, TextureFilter::Nearest);

    engine::Scene scene;
    auto* cam = scene.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    // Half the height, with the camera at the centre, puts world (0, 0) at the bottom left. On a
    // kWidth x kHeight framebuffer one unit is one pixel, so a side from 20 to 100 covers 80
    // pixels.
    cam->orthographicSize = kHeight / 2.0f;
    cam->transform().localPosition = {kWidth / 2.0f, kHeight / 2.0f, -10.0f};
    // From z = -10 the shapes at z 0, 5 and 20 lie 10, 15 and 30 away, all between the clip
    // planes.
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 100.0f;
    cam->backgroundColor = {20 / 255.0f, 30 / 255.0f, 60 / 255.0f, 1.0f};

    // Captures the texture ids by reference, so it may run only while this method's locals exist.
    renderer.SetSceneDrawer([&](const engine::Scene&, const engine::Camera&, DrawList& list) {
        list.AddRect(20, 20, 100, 100, 0, {255, 0, 0, 255}, {0, 0});
        list.AddTriangle({engine::Vec3{120, 20, 0}, {200, 20, 0}, {160, 100, 0}}, {0, 255, 0, 255},
                         {0, 0});
        list.AddRect(220, 20, 300, 100, 0, {255, 255, 255, 255}, {0, 1, tex});
        list.AddRect(20, 140, 100, 220, 0, {255, 255, 0, 255}, {1, 0, glyphs, DrawMode::AlphaMask});
        // Submitted near first: only the depth test keeps the far one behind.
        list.AddRect(120, 140, 200, 220, 5, {0, 0, 255, 255}, {0, 2, 0, DrawMode::Colour, true});
        list.AddRect(110, 130, 210, 230, 20, {255, 0, 255, 255}, {0, 3, 0, DrawMode::Colour, true});
    });
    renderer.SetScreen(window.screen());
    renderer.Render(scene);
    result.drawCalls = renderer.lastFrameDrawCalls();
    engine::ScreenInfo s = window.screen();
    // Read before the swap, after which the back buffer's content is undefined.
    result.image = Screenshot::Capture(s.width, s.height);
    window.SwapBuffers();
    // An empty path skips the file; a failed write still returns the captured image, without
    // setting ok.
    if (!pngPath.empty() && !Screenshot::WritePng(result.image, pngPath, &result.error))
        return result;
    result.ok = true;
    return result;
}

}  // namespace backend
