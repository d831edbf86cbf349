/*
 * Opens real GLFW windows on a virtual X server, feeds them events or draws through OpenGL, and
 * checks what comes out. Drawing tests open a window first, because the GL device needs its
 * context, then initialise the device, submit a draw list and read pixels back from the window or
 * a texture. Input and window tests call the window's callbacks directly and look at the state the
 * engine sees. The server is shared by the fixture, and without one the tests are skipped rather
 * than failed. The whole suite is built only when BC_HAVE_DESKTOP_WINDOW is defined.
 */
#include <gtest/gtest.h>

#ifdef BC_HAVE_DESKTOP_WINDOW
#include <GLFW/glfw3.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "GlReadback.h"
#include "XvfbServer.h"
#include "backend/desktop/DesktopWindow.h"
#include "backend/desktop/GlfwInputSource.h"
#include "backend/desktop/Screenshot.h"
#include "backend/desktop/WindowDemo.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "renderer/FrameRenderer.h"
#include "renderer/GlDevice.h"

namespace {

using backend::DesktopWindow;
using renderer::Rgba8;

// Every test here gets its own X server (ctest runs each test in its own process).
class DesktopWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        server = std::make_unique<testsupport::XvfbServer>();
        // A null server is the sign that the start failed; whyNot then holds the reason that SetUp
        // prints for each skipped test.
        if (!server->Start(&whyNot)) server.reset();
    }
    static void TearDownTestSuite() { server.reset(); }
    void SetUp() override {
        if (!server) GTEST_SKIP() << whyNot;
    }
    static std::unique_ptr<testsupport::XvfbServer> server;
    static std::string whyNot;
};
std::unique_ptr<testsupport::XvfbServer> DesktopWindowTest::server;
std::string DesktopWindowTest::whyNot;

// x and y count from the bottom left corner, as in GL. The channels are cast to int because a byte
// would be printed as a character.
void ExpectColour(const renderer::Image& img, int x, int y, Rgba8 want, const char* what) {
    Rgba8 got = img.AtFromBottom(x, y);
    EXPECT_EQ(got, want) << what << " at (" << x << "," << y << "): got " << int(got.r) << ","
                         << int(got.g) << "," << int(got.b) << "," << int(got.a);
}

TEST_F(DesktopWindowTest, DemoFrameShowsKnownShapesAndIsSavedAsPng) {
    namespace fs = std::filesystem;
    // The display name without its first character goes into the file name, so runs on different
    // servers do not overwrite each other's picture.
    fs::path png =
        fs::temp_directory_path() / ("bc-window-demo-" + server->display().substr(1) + ".png");
    auto r = backend::WindowDemo::Run(png.string());
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.image.width, backend::WindowDemo::kWidth);
    ASSERT_EQ(r.image.height, backend::WindowDemo::kHeight);
    const renderer::Image& img = r.image;
    const Rgba8 background{20, 30, 60, 255};
    ExpectColour(img, 5, 5, background, "background");
    ExpectColour(img, 60, 60, {255, 0, 0, 255}, "red rectangle");
    // A point just past the edge catches a rectangle that is too wide, which a check of its middle
    // would miss.
    ExpectColour(img, 101, 60, background, "right of the red rectangle");
    ExpectColour(img, 160, 40, {0, 255, 0, 255}, "green triangle");
    ExpectColour(img, 125, 95, background, "outside the triangle's slanted edge");
    // The four checker fields differ between top and bottom as well as left and right, so a
    // texture that is upside down or mirrored fails here.
    ExpectColour(img, 240, 80, {255, 255, 255, 255}, "checker top left");
    ExpectColour(img, 280, 80, {0, 0, 0, 255}, "checker top right");
    ExpectColour(img, 240, 40, {0, 0, 0, 255}, "checker bottom left");
    ExpectColour(img, 280, 40, {255, 255, 255, 255}, "checker bottom right");
    ExpectColour(img, 40, 180, {255, 255, 0, 255}, "text mask, covered half");
    ExpectColour(img, 80, 180, background, "text mask, empty half");
    ExpectColour(img, 160, 180, {0, 0, 255, 255}, "near box in front");
    // The far box is larger, so its rim shows around the near one. With this point and the one
    // before it, both boxes are proved drawn and the depth test proved to choose the nearer.
    ExpectColour(img, 115, 180, {255, 0, 255, 255}, "far box's rim");
    // Three untextured world items, the textured quad, the two depth-tested boxes and the text.
    EXPECT_EQ(r.drawCalls, 4);

    std::string error;
    // PNG is lossless, so the file must give back exactly the captured bytes, with rows in the
    // same order.
    auto back = backend::Screenshot::ReadPng(png.string(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, img.width);
    EXPECT_EQ(back->rgba, img.rgba);
    fs::remove(png);
}

TEST_F(DesktopWindowTest, AThousandQuadsOfTwoAtlasesAndTextGoOutInAtMostFiveDrawCalls) {
    DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.Open({400, 300, "Burger City", true}, &error)) << error;
    engine::ScreenInfo screen = window.screen();
    EXPECT_EQ(screen.width, 400);
    EXPECT_EQ(screen.height, 300);
    renderer::GlDevice gl;
    ASSERT_TRUE(gl.Initialise(&error)) << error;
    const std::uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
    auto atlasA = gl.CreateTexture(1, 1, renderer::TextureFormat::Rgba8, red);
    auto atlasB = gl.CreateTexture(1, 1, renderer::TextureFormat::Rgba8, blue);
    // The font atlas starts empty and is filled by the update below. If that update were lost,
    // tile 0 would not come out green.
    std::vector<std::uint8_t> glyphs(16 * 16, 0);
    auto font = gl.CreateTexture(16, 16, renderer::TextureFormat::Alpha8, glyphs.data());
    std::vector<std::uint8_t> full(16 * 16, 255);
    gl.UpdateTexture(font, 0, 0, 16, 16, full.data());  // the atlas fills in after creation

    renderer::DrawList list;
    // 40 x 25 tiles of 10 px: a city atlas at three sorting orders (ground, buildings, people),
    // a UI atlas on the layer above, and text above that.
    for (int i = 0; i < 1000; ++i) {
        float x = float(i % 40) * 10, y = float(i / 40) * 10;
        // Every 50th tile is text, 20 in all. Those are even numbers, so 500 tiles are left for
        // atlas B and 480 for atlas A, the latter spread over three orders.
        bool text = i % 50 == 0;
        // The tiles are added with their textures interleaved, so drawing in the order of adding
        // would take hundreds of calls. Only grouping by key brings that down to a few.
        renderer::DrawKey key = text ? renderer::DrawKey{2, 0, font, renderer::DrawMode::AlphaMask}
                                : i % 2 ? renderer::DrawKey{1, 0, atlasB}
                                        : renderer::DrawKey{0, i % 3, atlasA};
        list.AddRect(x, y, x + 10, y + 10, 0, text ? Rgba8{0, 255, 0, 255} : Rgba8{}, key);
    }
    list.Build();
    gl.BeginFrame(screen);
    gl.Clear({0, 0, 0, 1});
    // Pixels as world units, origin bottom left.
    engine::Mat4 vp = engine::Mat4::Orthographic(200, 150, -1, 1);
    // Moves the origin from the centre to the bottom left: x = 0 gives 0/200 - 1 = -1 and x = 400
    // gives 400/200 - 1 = 1. Height works the same way with 150.
    vp.at(0, 3) = -1.0f;
    vp.at(1, 3) = -1.0f;
    int calls = gl.Draw(list, vp);
    EXPECT_LE(calls, 5);
    EXPECT_EQ(calls, 3);  // the city atlas runs on across its orders: one call per atlas
    // The count returned by Draw and the frame's running count must agree; this is the only draw
    // since BeginFrame.
    EXPECT_EQ(calls, gl.drawCallsThisFrame());
    auto img = backend::Screenshot::Capture(screen.width, screen.height);
    ExpectColour(img, 5, 5, {0, 255, 0, 255}, "tile 0 carries text");
    ExpectColour(img, 15, 5, {0, 0, 255, 255}, "tile 1 (atlas B)");
    ExpectColour(img, 25, 5, {255, 0, 0, 255}, "tile 2 (atlas A)");
    // 999 is column 39 of row 24, so it covers x 390 to 400 and y 240 to 250. Being odd, it
    // belongs to atlas B.
    ExpectColour(img, 395, 245, {0, 0, 255, 255}, "tile 999 (atlas B)");
    // 25 rows of 10 px end at y = 250, so the clear colour must still be there above them.
    ExpectColour(img, 200, 280, {0, 0, 0, 255}, "above the tiles");
}

// Draws one red square with the colour program and reads the middle of the window.
renderer::Rgba8 DrawRedSquare(renderer::GlDevice& gl, const engine::ScreenInfo& screen) {
    renderer::DrawList list;
    // With the identity matrix, -1 to 1 is all of clip space, so the square fills the window. The
    // empty key means no texture.
    list.AddRect(-1, -1, 1, 1, 0, {255, 0, 0, 255}, {});
    list.Build();
    gl.BeginFrame(screen);
    // Blue, so that a program which loads but draws nothing cannot pass for the red square.
    gl.Clear({0, 0, 1, 1});
    gl.Draw(list, engine::Mat4{});
    return backend::Screenshot::Capture(screen.width, screen.height).AtFromBottom(8, 8);
}

TEST_F(DesktopWindowTest, LinkedProgramsComeBackFromTheCacheAndADamagedFileIsCompiledAgain) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("bc-programs-" + server->display().substr(1));
    // The first run has to find an empty cache, even if an earlier run with the same display left
    // files here.
    fs::remove_all(dir);
    DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.Open({16, 16, "Burger City", false, false}, &error)) << error;
    const Rgba8 red{255, 0, 0, 255};
    // Each run builds a new device, so a program can only come from the directory or from the
    // compiler. The directory is set before Initialise, which is where programs are loaded or
    // compiled. Drawing afterwards shows that a program taken from a file also works, not just
    // that it was counted.
    auto run = [&](int wantLoaded, int wantCompiled, const char* what) {
        renderer::GlDevice gl;
        gl.programs().SetDirectory(dir.string());
        ASSERT_TRUE(gl.Initialise(&error)) << what << ": " << error;
        EXPECT_EQ(gl.programs().loadedCount(), wantLoaded) << what;
        EXPECT_EQ(gl.programs().compiledCount(), wantCompiled) << what;
        EXPECT_EQ(DrawRedSquare(gl, window.screen()), red) << what;
    };
    run(0, 2, "first run: both programs compiled and stored");
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
    // One file per program. The paths are kept, and the damage below is done at these same names.
    ASSERT_EQ(files.size(), 2u);  // nothing left half-written beside them
    run(2, 0, "second run: both from their binaries");
    // Whatever stands at a program's name, the start goes on: the program is compiled again
    // and its file replaced, and nothing a link points to is touched.
    struct Damage {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Damage damages[] = {
        {"the tag and too few bytes after it",
         [](const fs::path& f) {
             // The right start with almost nothing behind it: a check of the tag alone would
             // accept this file.
             std::ofstream(f, std::ios::binary | std::ios::trunc) << "BCPROG1\n\x01\x02";
         }},
        {"not a program",
         [](const fs::path& f) {
             std::ofstream(f, std::ios::binary | std::ios::trunc) << "not a program";
         }},
        {"a directory",
         [](const fs::path& f) {
             // The cached file has to go first, since a directory cannot be created where a file
             // stands.
             fs::remove(f);
             fs::create_directory(f);
         }},
        {"a FIFO (reading it would wait for ever)",
         [](const fs::path& f) {
             fs::remove(f);
             ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0);
         }},
        {"a link to /dev/zero (reading it would never end)",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_symlink("/dev/zero", f);
         }},
        {"larger than any program",
         [](const fs::path& f) {
             std::ofstream(f, std::ios::binary | std::ios::trunc) << "BCPROG1\n";
             // 4 GiB, far too much to read into memory at a start. The shift is done on uintmax_t
             // because 1 << 32 overflows an int. The stream above is a temporary, closed before
             // the file is resized.
             fs::resize_file(f, std::uintmax_t{1} << 32);  // sparse: no disk is used
         }},
    };
    // Both files are damaged before each pair of runs. The first run must compile both programs
    // and the second must load both, which proves that good files were stored in place of the
    // damaged ones. Later cases build on that, as they expect ordinary files to remove or
    // overwrite.
    for (const Damage& d : damages) {
        for (const fs::path& f : files) d.make(f);
        run(0, 2, d.what);
        run(2, 0, d.what);
    }
    // The link itself was to be replaced; had the write followed it, the device might have been
    // hit.
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));
    fs::remove_all(dir);
}

TEST_F(DesktopWindowTest, MinimiseRestoreCloseAndResizeReachTheApp) {
    DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.Open({320, 200, "Burger City", true}, &error)) << error;
    DesktopWindow second;
    // Only one window can be open at a time, and the refusal leaves the first one usable for the
    // rest of the test.
    EXPECT_FALSE(second.Open({}, &error));
    EXPECT_NE(error.find("already open"), std::string::npos);

    std::vector<bool> pauses;
    window.onPause = [&](bool paused) { pauses.push_back(paused); };
    // Without a window manager the server never iconifies; drive the callback GLFW would call.
    window.HandleIconify(true);
    // The second call repeats the state already reported, so three calls give only two pause
    // events.
    window.HandleIconify(true);
    window.HandleIconify(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    window.SetWindowSize(500, 260);
    // The server answers the resize when it gets to it: wait for its size event (up to 5 s).
    for (int i = 0; i < 250 && window.screen().width != 500; ++i) {
        // Each wait lasts at most 0.02 s, and 250 of them make the 5 s. The loop ends as soon as
        // the width has changed; if it never does, the check below fails instead of the test
        // hanging.
        glfwWaitEventsTimeout(0.02);
        window.PollEvents();
    }
    EXPECT_EQ(window.screen().width, 500);
    EXPECT_EQ(window.screen().height, 260);
    EXPECT_FLOAT_EQ(window.screen().dpiScale, 1.0f);

    EXPECT_FALSE(window.quitRequested());
    // Setting the flag does not raise GLFW's close callback, so the handler is called by hand on
    // the next line.
    glfwSetWindowShouldClose(window.handle(), GLFW_TRUE);  // what the close button sets...
    window.HandleClose();                                  // ...and the callback it raises
    EXPECT_TRUE(window.quitRequested());
}

TEST_F(DesktopWindowTest, InputSourceFeedsKeysButtonsPointerAndScrollToTheEngine) {
    DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.Open({320, 200, "Burger City", true}, &error)) << error;
    backend::GlfwInputSource source(&window);
    engine::Input input;

    // A click shorter than a frame, Escape held, the pointer near the top-left corner.
    window.onMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
    window.onCursor(10.0, 20.0);
    window.onMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE);
    window.onKey(GLFW_KEY_ESCAPE, GLFW_PRESS);
    // A repeat of a key that is already held must not disturb its state.
    window.onKey(GLFW_KEY_ESCAPE, GLFW_REPEAT);
    window.onKey(GLFW_KEY_F5, GLFW_PRESS);  // not a game key: ignored
    window.onScroll(0.0, -2.0);
    // Events gathered since the last sample are handed to the input here, and BeginFrame then
    // makes them the state of the new frame. The queries below need both steps, in this order.
    source.Sample(input);
    input.BeginFrame();
    // Press and release fell into one frame: both edges are reported although the button is no
    // longer held. Keeping only the latest state would lose the click.
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    // The Escape key answers to both names, Back and Escape.
    EXPECT_TRUE(input.GetKeyDown(engine::KeyCode::Back));
    EXPECT_TRUE(input.GetKey(engine::KeyCode::Escape));
    EXPECT_EQ(input.mousePosition().x, 10.0f);
    // GLFW counts y from the top and the engine from the bottom: 200 - 20 = 180.
    EXPECT_EQ(input.mousePosition().y, 180.0f);  // from the bottom of a 200 px framebuffer
    EXPECT_EQ(input.mouseScrollDelta().y, -2.0f);
    // The mouse is not passed on as a touch.
    EXPECT_EQ(input.touchCount(), 0);

    window.onKey(GLFW_KEY_ESCAPE, GLFW_RELEASE);
    window.onCursor(30.0, 20.0);
    source.Sample(input);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(engine::KeyCode::Back));
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    // The pointer went from 10 to 30, and the axis reports a tenth of those 20 pixels. The earlier
    // click and scroll must be gone, as they belong to one frame only.
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 2.0f);
    EXPECT_EQ(input.mouseScrollDelta().y, 0.0f);
}

TEST_F(DesktopWindowTest, RendererDrawsEachCameraInDepthOrderInItsOwnViewport) {
    DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.Open({200, 100, "Burger City", true}, &error)) << error;
    renderer::GlDevice device;
    ASSERT_TRUE(device.Initialise(&error)) << error;
    renderer::FrameRenderer gl(device);
    engine::Scene scene;
    auto* world = scene.CreateGameObject("world")->AddComponent<engine::Camera>();
    world->backgroundColor = {1, 1, 1, 1};
    world->transform().localPosition = {0, 0, -10};
    // A UI camera over the right half that clears only depth, drawn after the world camera.
    auto* ui = scene.CreateGameObject("ui")->AddComponent<engine::Camera>();
    ui->depth = 1;
    // The right half of a 200 px wide window, so x runs from 100 to 200 and the centre is at 150.
    ui->rect = {0.5f, 0, 0.5f, 1};
    ui->clearFlags = engine::Camera::ClearFlags::DepthOnly;
    ui->transform().localPosition = {100, 0, -10};
    std::vector<const engine::Camera*> seen;
    gl.SetSceneDrawer([&](const engine::Scene&, const engine::Camera& cam, renderer::DrawList& l) {
        // Records the order of the calls, which must follow the cameras' depth.
        seen.push_back(&cam);
        // A small square at each camera's centre: black for the world, red for the UI.
        engine::Vec3 c = cam.transform().position();
        Rgba8 colour = &cam == ui ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 0, 255};
        l.AddRect(c.x - 1, c.y - 1, c.x + 1, c.y + 1, 0, colour, {});
    });
    gl.SetScreen(window.screen());
    gl.Render(scene);
    EXPECT_EQ((std::vector<const engine::Camera*>{world, ui}), seen);
    // One batch for each camera: the two squares share a key but not a view, so they cannot be
    // merged.
    EXPECT_EQ(gl.lastFrameDrawCalls(), 2);
    auto img = backend::Screenshot::Capture(200, 100);
    ExpectColour(img, 95, 50, {0, 0, 0, 255}, "world square at the centre of the screen");
    // The world square straddles x = 100, so this point also lies in the UI viewport. It stays
    // black only if the UI camera leaves the colours alone when it clears.
    ExpectColour(img, 105, 50, {0, 0, 0, 255}, "world square under the UI viewport");
    ExpectColour(img, 50, 50, {255, 255, 255, 255}, "world background");
    ExpectColour(img, 150, 50, {255, 0, 0, 255}, "UI square at the centre of its viewport");
    ExpectColour(img, 170, 80, {255, 255, 255, 255}, "UI camera kept the world's background");
}

// Readback in the tests: glGetTexImage on the desktop; OpenGL ES and WebGL read through a
// framebuffer. Both give the same pixels, top row first, for both formats.
TEST_F(DesktopWindowTest, TexturesReadBackTheSameDirectlyAndThroughAFramebuffer) {
    DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.Open({16, 16, "Burger City", false, false}, &error)) << error;
    renderer::GlDevice gl;
    ASSERT_TRUE(gl.Initialise(&error)) << error;
    // Three texels wide, two high (odd rows test the packing), rows from the bottom.
    const std::uint8_t rgba[24] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                   13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    // Rows of three bytes are the hard case: GL by default expects rows to start at multiples of
    // four bytes, so a wrong alignment would shift the second row.
    const std::uint8_t alpha[6] = {10, 20, 30, 40, 50, 60};
    const auto colour = gl.CreateTexture(3, 2, renderer::TextureFormat::Rgba8, rgba);
    const auto mask = gl.CreateTexture(3, 2, renderer::TextureFormat::Alpha8, alpha);
    const auto target = gl.CreateRenderTarget(4, 4);
    renderer::DrawList list;
    // In the 4 x 4 target this covers the two left columns of the two bottom rows.
    list.AddRect(-1, -1, 0, 0, 0, {255, 0, 0, 255}, {});  // the bottom-left quarter
    list.Build();
    gl.DrawToTarget(target, list, engine::Mat4{}, false);

    const renderer::Image c = testsupport::ReadTexture(gl, colour);
    ASSERT_EQ(c.width, 3);
    ASSERT_EQ(c.height, 2);
    // The upload starts with the bottom row, so the top left texel is the first of the second row,
    // 13 to 16. The one at (2, 1) is the last of the first row, 9 to 12.
    EXPECT_EQ(c.At(0, 0), (Rgba8{13, 14, 15, 16})) << "top row first";
    EXPECT_EQ(c.At(2, 1), (Rgba8{9, 10, 11, 12}));
    EXPECT_EQ(c.rgba, testsupport::ReadTextureThroughFramebuffer(gl, colour).rgba);

    const renderer::Image m = testsupport::ReadTexture(gl, mask);
    // A mask has one channel, which reads back as alpha on white. The top left value is 40, the
    // fourth byte uploaded.
    EXPECT_EQ(m.At(0, 0), (Rgba8{255, 255, 255, 40}));
    EXPECT_EQ(m.At(2, 1), (Rgba8{255, 255, 255, 30}));
    EXPECT_EQ(m.rgba, testsupport::ReadTextureThroughFramebuffer(gl, mask).rgba);

    const renderer::Image t = testsupport::ReadTexture(gl, target);
    // Row 3 is the lowest in the image, so the drawn quarter appears at its bottom left, and the
    // opposite corner must be untouched.
    EXPECT_EQ(t.At(0, 3), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(t.At(3, 0), (Rgba8{0, 0, 0, 0})) << "cleared to transparent";
    EXPECT_EQ(t.rgba, testsupport::ReadTextureThroughFramebuffer(gl, target).rgba);

    // An id that names no texture gives an empty image by either route.
    EXPECT_TRUE(testsupport::ReadTexture(gl, 999).rgba.empty());
    EXPECT_TRUE(testsupport::ReadTextureThroughFramebuffer(gl, 999).rgba.empty());
}

TEST_F(DesktopWindowTest, ATargetGivenRoomForMipsKeepsItsIdAndDrawsTheSamePixelsAgain) {
    DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.Open({16, 16, "Burger City", false, false}, &error)) << error;
    renderer::GlDevice gl;
    ASSERT_TRUE(gl.Initialise(&error)) << error;
    const std::uint8_t rgba[4] = {1, 2, 3, 4};
    const auto plain = gl.CreateTexture(1, 1, renderer::TextureFormat::Rgba8, rgba);
    const auto target = gl.CreateRenderTarget(8, 8);
    renderer::DrawList list;
    list.AddRect(-1, -1, 0, 0, 0, {255, 0, 0, 255}, {});  // the bottom-left quarter
    list.Build();
    gl.DrawToTarget(target, list, engine::Mat4{}, false);
    // Taken before the storage changes, as the reference for the second drawing.
    const renderer::Image drawn = testsupport::ReadTexture(gl, target);

    EXPECT_FALSE(gl.MakeRoomForMips(plain)) << "not a render target";
    EXPECT_FALSE(gl.MakeRoomForMips(999));
    ASSERT_TRUE(gl.MakeRoomForMips(target));
    const renderer::Image emptied = testsupport::ReadTexture(gl, target);
    // The next check takes its size from the image itself, so an empty image would pass it. This
    // assertion rules that out.
    ASSERT_EQ(emptied.width, 8);
    EXPECT_EQ(emptied.rgba, std::vector<std::uint8_t>(emptied.rgba.size(), 0))
        << "starts transparent, as a new target does";
    // A refusal here also means that a second call cannot wipe what has been drawn since the
    // first.
    EXPECT_FALSE(gl.MakeRoomForMips(target)) << "the room is made once";

    // Making room cleared the target, so its content has to be drawn again, under the same id,
    // before mipmapping is switched on.
    gl.DrawToTarget(target, list, engine::Mat4{}, false);
    gl.SetMipmapped(target, true);
    // The full-size level must match the first drawing byte for byte by both ways of reading; mips
    // add smaller levels but may not alter this one.
    EXPECT_EQ(testsupport::ReadTexture(gl, target).rgba, drawn.rgba);
    EXPECT_EQ(testsupport::ReadTextureThroughFramebuffer(gl, target).rgba, drawn.rgba);
}

}  // namespace
#endif
