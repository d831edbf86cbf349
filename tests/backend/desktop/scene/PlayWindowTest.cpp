// `burgercity play` for real: the screenshot of a scripted run shows the city, the first floor,
// its labels and the head-up display where the camera and the scene put them; without a display
// the game says so and names the headless game.
#ifdef BC_HAVE_DESKTOP_SCENE
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../GlReadback.h"
#include "../XvfbServer.h"
#include "app/DesktopPlay.h"
#include "app/GameStart.h"
#include "app/PlayCommand.h"
#include "backend/desktop/DesktopWindow.h"
#include "backend/desktop/Screenshot.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Widget.h"
#include "game/art/Art.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/buildings/UnitController.h"
#include "game/city/CityController.h"
#include "game/ui/MainMenuController.h"
#include "renderer/FrameRenderer.h"
#include "renderer/GlDevice.h"
#include "renderer/scene/ArtAtlas.h"
#include "renderer/scene/SceneDrawer.h"
#include "renderer/scene/SceneRenderer.h"

namespace {

namespace fs = std::filesystem;
using renderer::Image;
using renderer::Rgba8;

// What a finished run left behind. An exitCode of -1 means that the program did not exit by
// itself, for instance because a signal ended it.
struct ProgramRun {
    int exitCode = -1;
    std::string out, err;
};

// Runs the executable with these arguments; `unset` names variables removed from its
// environment and `set` ones given a value.
ProgramRun RunBurgercity(const std::vector<std::string>& args,
                         const std::vector<std::string>& unset = {},
                         const std::vector<std::pair<std::string, std::string>>& set = {}) {
    // Named after the test process, so test processes running side by side do not share output
    // files. Calls within one process use the same name in turn: each waits for its child and
    // removes the directory before it returns.
    const fs::path dir = fs::temp_directory_path() / ("bc-play-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "out.txt", err = dir / "err.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        // The child writes to files and not to pipes, so it cannot block on a full pipe while the
        // parent waits for it to end.
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(o, STDOUT_FILENO);
        dup2(e, STDERR_FILENO);
        // The environment is changed after the fork, so the changes reach the child only and the
        // test process keeps its own DISPLAY.
        for (const auto& name : unset) unsetenv(name.c_str());
        for (const auto& [name, value] : set) setenv(name.c_str(), value.c_str(), 1);
        std::vector<std::string> all{BC_BURGERCITY_EXE};
        all.insert(all.end(), args.begin(), args.end());
        // execv needs writable strings and a null pointer at the end. The pointers lead into the
        // strings of `all`, so `all` must not grow or change once they are taken.
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit leaves out the exit handlers and stream buffers
        // inherited from the test process, which would otherwise run or be written twice; the
        // parent sees 127 as the exit code.
        _exit(127);
    }
    ProgramRun r;
    int status = 0;
    // The files are read only after the child has ended, when its output is complete.
    waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream o, e;
    o << std::ifstream(out).rdbuf();
    e << std::ifstream(err).rdbuf();
    r.out = o.str();
    r.err = e.str();
    fs::remove_all(dir);
    return r;
}

// Counts newline characters, so a last line without one is left out: "a\nb" gives 1.
int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

TEST(PlayWithoutDisplayTest, SaysThereIsNoDisplayAndNamesTheHeadlessGame) {
    struct Case {
        const char* what;
        std::vector<std::string> unset;
        std::vector<std::pair<std::string, std::string>> set;
    };
    // WAYLAND_DISPLAY is removed in both cases; otherwise a developer's own Wayland session could
    // give the game a display and the run would not fail as expected.
    const Case cases[] = {
        {"no display variable", {"DISPLAY", "WAYLAND_DISPLAY"}, {}},
        {"a display nobody serves", {"WAYLAND_DISPLAY"}, {{"DISPLAY", ":8765"}}},
    };
    for (const Case& c : cases) {
        const ProgramRun r = RunBurgercity({"play", "--frames", "1"}, c.unset, c.set);
        EXPECT_EQ(r.exitCode, 1) << c.what;
        // Exactly one line: a message from a library beside the game's own would fail here, even
        // with the right text present.
        EXPECT_EQ(Lines(r.err), 1) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find("no display"), std::string::npos) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find("burgercity sim"), std::string::npos) << c.what << ": " << r.err;
    }
}

// Records what the app tells the scene's components about going to the background.
class PauseProbe : public engine::Component {
  public:
    // One entry for each call, in order, true for a pause and false for a resume. A second pause
    // without a resume between would show as an extra entry.
    std::vector<bool> calls;

  protected:
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// Takes one session through an autosave, minimising, restoring and closing, and follows the save
// file's generation from 1 to 3 on the way. The server is declared before the session, so the
// session is destroyed first, while its display still exists.
TEST(PlaySessionTest, MinimisingPausesRestoringResumesClosingPausesAndEnds) {
    testsupport::XvfbServer server;
    std::string why;
    if (!server.Start(&why)) GTEST_SKIP() << why;
    // The display's name without its colon (":99" gives "99") keeps the directories of tests that
    // run at the same time apart, since each has a server of its own.
    const fs::path dir = fs::temp_directory_path() / ("bc-session-" + server.display().substr(1));
    fs::remove_all(dir);
    std::string error;
    bool help = false;
    // Typed in any case, stored as the table's name.
    auto options =
        app::ParsePlayArgs({"--data-dir", dir.string(), "--lang", "gERMAN"}, error, help);
    ASSERT_TRUE(options) << error;
    app::DesktopPlay session(*options);
    ASSERT_EQ(session.Start(why), app::DesktopPlay::StartResult::Started) << why;
    auto* probe = session.engine().scene().CreateGameObject("probe")->AddComponent<PauseProbe>();
    // Reads the save file anew at each call. "generation=" has 11 characters, so at + 11 is the
    // first digit after it. Only that one character is taken, which is enough for the values 1 to
    // 3 expected here; "none" stands for a file that is missing or has no such entry.
    auto generation = [&] {
        std::stringstream main;
        main << std::ifstream(dir / "main.txt").rdbuf();
        const auto at = main.str().find("generation=");
        return at == std::string::npos ? std::string("none") : main.str().substr(at + 11, 1);
    };
    for (int i = 0; i < 3; ++i) {  // the saved game (none) has loaded after two
        EXPECT_TRUE(session.Frame()) << "a frame says to go on";
        session.Present();
    }
    EXPECT_GT(session.engine().time().frameCount(), 0u);

    // While it plays, the live loop's autosave saves it; minimised, the game saves; closed, it
    // saves again.
    session.session().Autosave();
    EXPECT_EQ(generation(), "1");
    EXPECT_FALSE(session.engine().paused()) << "an autosave is no pause";
    // The window's handler is called directly, so the test needs no window manager to minimise the
    // window.
    session.window().HandleIconify(true);
    EXPECT_TRUE(session.engine().paused());
    EXPECT_EQ(generation(), "2");
    session.window().HandleIconify(false);
    EXPECT_FALSE(session.engine().paused());
    // Two entries only: the autosave before them told the components nothing.
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
    for (int i = 0; i < 3; ++i) session.Frame();

    session.window().HandleClose();
    EXPECT_FALSE(session.Frame()) << "the window asked to close";
    session.RunLive();  // returns at once
    EXPECT_TRUE(session.engine().paused());
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(generation(), "3");
    // --lang is the player's choice from now on.
    std::stringstream settings;
    settings << std::ifstream(dir / "settings.txt").rdbuf();
    // rfind with position 0 can match only at the start, so this checks that the file begins with
    // its header line.
    EXPECT_EQ(settings.str().rfind("burgercity-settings 1\n", 0), 0u) << settings.str();
    // The tab and the newline make the whole value count, not just a part of a longer one.
    EXPECT_NE(settings.str().find("\tGerman\n"), std::string::npos) << settings.str();
    fs::remove_all(dir);
}

// The frame a browser's animation frame would call says when to stop: once the game quits.
TEST(PlaySessionTest, AFrameSaysToStopOnceTheGameQuits) {
    testsupport::XvfbServer server;
    std::string why;
    if (!server.Start(&why)) GTEST_SKIP() << why;
    const fs::path dir = fs::temp_directory_path() / ("bc-quit-" + server.display().substr(1));
    app::PlayOptions options;
    options.dataDir = dir.string();
    options.frames = 1;
    app::DesktopPlay session(options);
    ASSERT_EQ(session.Start(why), app::DesktopPlay::StartResult::Started) << why;
    EXPECT_TRUE(session.Frame());
    // The frame before this one returned true, so the false that follows comes after the request
    // to quit.
    session.settings()->Quit();
    EXPECT_FALSE(session.Frame());
    session.RunLive();  // returns at once, and the game went to the background (it saved)
    EXPECT_TRUE(session.engine().paused());
    fs::remove_all(dir);
}

// Runs the executable twice on one data directory. The first run presses a button that works, and
// its effect must be found in the settings file. The second names a button that is hidden, and
// must end with code 2 and a message giving both the option's word and the object's path.
TEST(PlaySessionTest, OpenPressesTheNamedButtonsAndNamesOneThatCannotBePressed) {
    testsupport::XvfbServer server;
    std::string why;
    if (!server.Start(&why)) GTEST_SKIP() << why;
    const fs::path dir = fs::temp_directory_path() / ("bc-open-" + server.display().substr(1));
    fs::remove_all(dir);
    const std::vector<std::pair<std::string, std::string>> display = {
        {"DISPLAY", server.display()}};
    ProgramRun r = RunBurgercity(
        {"play", "--frames", "3", "--open", "sound", "--data-dir", dir.string()}, {}, display);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::stringstream settings;
    settings << std::ifstream(dir / "settings.txt").rdbuf();
    EXPECT_NE(settings.str().find("Sound\toff"), std::string::npos) << settings.str();

    r = RunBurgercity({"play", "--frames", "3", "--open", "back", "--data-dir", dir.string()}, {},
                      display);
    EXPECT_EQ(r.exitCode, 2);
    // The whole of standard error is compared, so no other output may come with the message.
    EXPECT_EQ(r.err,
              "burgercity play: --open back: 'Windows/SaveTransfer/Panel/Close' is hidden\n");
    fs::remove_all(dir);
}

// The static layer gives the pixels of drawing every item: after the city has run (the layer
// made and in use), after the bank moved (what the layer holds after the bank stays in it) and
// after the camera moved (no layer while the view moves, a new one once it rests), the frame
// through the layer and the frame drawn item by item agree up to the rasteriser's rounding.
TEST(PlaySessionTest, TheStaticLayerKeepsThePixels) {
    testsupport::XvfbServer server;
    std::string why;
    if (!server.Start(&why)) GTEST_SKIP() << why;
    const fs::path dir = fs::temp_directory_path() / ("bc-layer-" + server.display().substr(1));
    app::PlayOptions options;
    options.dataDir = dir.string();
    options.frames = 1;  // the virtual clock
    app::DesktopPlay session(options);
    ASSERT_EQ(session.Start(why), app::DesktopPlay::StartResult::Started) << why;
    renderer::FrameRenderer& gl = session.renderer().frame();
    const engine::Scene& scene = session.engine().scene();
    // Draws the same scene twice, through the layer and item by item, with no game frame between,
    // so a difference can come only from the way of drawing. The layer is switched on again at the
    // end, because the steps between two comparisons count on it.
    auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        gl.SetStaticLayer(true);
        gl.Render(scene);  // as the last frame: through the layer
        // Without this check a layer that was never used would pass: two direct frames are alike
        // anyway.
        EXPECT_GT(gl.lastFrameLayeredItems(), 0u);
        const Image layered = session.Capture();
        gl.SetStaticLayer(false);
        gl.Render(scene);
        EXPECT_EQ(gl.lastFrameLayeredItems(), 0u);
        const Image direct = session.Capture();
        ASSERT_EQ(layered.rgba.size(), direct.rgba.size());
        // The rasteriser rounds a colour now and then one step apart in a texture and in the
        // window (two where such edges stack); nothing else may differ.
        std::size_t differing = 0;
        int largest = 0;
        for (std::size_t k = 0; k < layered.rgba.size(); ++k) {
            const int d = std::abs(int(layered.rgba[k]) - int(direct.rgba[k]));
            differing += d != 0;
            largest = std::max(largest, d);
        }
        EXPECT_LE(largest, 2);
        // Counts single colour bytes, not pixels: a picture of 100 by 100 has 40,000 of them, so
        // at most 39 may differ.
        EXPECT_LT(differing, layered.rgba.size() / 1000);
        gl.SetStaticLayer(true);
    };
    for (int i = 0; i < 60; ++i) {
        session.Frame();
        session.Present();
    }
    gl.Render(scene);  // two frames alike make the layer
    compare("after a minute of play");

    // The comparison ended with a frame drawn item by item, which has a count of 0. This frame
    // gives the layered count that the next check needs.
    gl.Render(scene);
    const std::size_t layered = gl.lastFrameLayeredItems();
    auto& bank = game::CityController::instance->Bank->gameObject();
    // The bank is moved directly, without a game frame, so nothing else in the scene changes
    // between the two counts.
    bank.transform().localPosition.SetX(bank.transform().localPosition.value().x + 7.0f);
    gl.Render(scene);
    EXPECT_LT(gl.lastFrameLayeredItems(), layered) << "the bank's items left the layer";
    compare("after the bank moved");

    engine::Camera* camera = engine::Camera::FindMain(session.engine().scene());
    ASSERT_NE(camera, nullptr);
    camera->transform().localPosition.SetY(camera->transform().localPosition.value().y + 3.0f);
    gl.Render(scene);
    EXPECT_EQ(gl.lastFrameLayeredItems(), 0u) << "a moved camera sees other pixels";
    // The view is now the same for a second frame, so the layer can return before the comparison,
    // which expects layered items.
    gl.Render(scene);
    compare("after the camera moved");
    session.End();
    fs::remove_all(dir);
}

// The 3D view's still layer gives the pixels of drawing every model: while the city runs (its
// walkers and vehicles moving over the layer, their shadows on it), after the camera moved (no
// layer while the view moves, a new one once it rests) and under a window (the tint), the frame
// through the layer and the frame drawn model by model agree up to the rasteriser's rounding.
TEST(PlaySessionTest, TheStill3dLayerKeepsThePixels) {
    testsupport::XvfbServer server;
    std::string why;
    if (!server.Start(&why)) GTEST_SKIP() << why;
    const fs::path dir = fs::temp_directory_path() / ("bc-layer3d-" + server.display().substr(1));
    app::PlayOptions options;
    options.dataDir = dir.string();
    options.frames = 1;  // the virtual clock
    options.is3d = true;
    app::DesktopPlay session(options);
    ASSERT_EQ(session.Start(why), app::DesktopPlay::StartResult::Started) << why;
    renderer::GlMeshRenderer& mesh = session.renderer().meshRenderer();
    const engine::Scene& scene = session.engine().scene();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            session.Frame();
            session.Present();
        }
    };
    // Compares a layered frame with a direct one of the same moment. The second is drawn by the
    // renderer alone, without a game frame, so walkers and vehicles stand where they stood in the
    // first.
    auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        frames(3);  // a view that rests makes its layer
        session.Frame();
        const renderer::MeshLayerPlan& plan = mesh.lastLayerPlan();
        // An assertion, because without a layer the rest would compare two direct frames and prove
        // nothing. It leaves only this lambda; the test itself goes on.
        ASSERT_EQ(plan.mode, renderer::MeshLayerPlan::Mode::Layer);
        EXPECT_FALSE(plan.dirty.empty()) << "something moves and casts a shadow";
        const Image layered = session.Capture();
        mesh.SetLayer(false);
        session.renderer().frame().Render(scene);
        EXPECT_EQ(mesh.lastLayerPlan().mode, renderer::MeshLayerPlan::Mode::Direct);
        const Image direct = session.Capture();
        // Switched back before the size is asserted, so a failure there cannot leave the layer off
        // for the later comparisons.
        mesh.SetLayer(true);
        session.Present();
        ASSERT_EQ(layered.rgba.size(), direct.rgba.size());
        std::size_t differing = 0;
        int largest = 0;
        for (std::size_t k = 0; k < layered.rgba.size(); ++k) {
            const int d = std::abs(int(layered.rgba[k]) - int(direct.rgba[k]));
            differing += d != 0;
            largest = std::max(largest, d);
        }
        EXPECT_LE(largest, 2);
        EXPECT_LT(differing, layered.rgba.size() / 1000);
    };
    frames(60);
    compare("after two seconds of play");

    engine::Camera* camera = engine::Camera::FindMain(session.engine().scene());
    ASSERT_NE(camera, nullptr);
    camera->transform().localPosition.SetX(camera->transform().localPosition.value().x + 5.0f);
    // The plan must be read after exactly one frame: the further frames in the comparison let the
    // view rest, and the layer comes back.
    session.Frame();
    EXPECT_EQ(mesh.lastLayerPlan().mode, renderer::MeshLayerPlan::Mode::Direct)
        << "a moved camera sees other pixels";
    session.Present();
    compare("after the camera moved");

    ASSERT_NE(game::MainMenuController::Instance, nullptr);
    game::MainMenuController::Instance->ChangeState(game::MainMenuState::NotEnoughDollars, true,
                                                    false);
    frames(10);  // the window and its dimming fade in
    compare("under a window");
    session.End();
    fs::remove_all(dir);
}

// A screen-space rectangle in pixels from the bottom left.
struct Box {
    // The upper edges x1 and y1 are exclusive when pixels are counted.
    float x0, y0, x1, y1;
};

// Sets a picture taken by the real executable against the same game run again in this process. The
// second run's scene and camera say where each thing should be, and a second bake of the art says
// which colours it should have. This holds only while both runs use the same seed, number of
// frames and frame length.
class PlayScreenshotTest : public ::testing::Test {
  protected:
    static constexpr int kFrames = 45;

    void SetUp() override {
        server = std::make_unique<testsupport::XvfbServer>();
        std::string why;
        if (!server->Start(&why)) GTEST_SKIP() << why;
        dir = fs::temp_directory_path() / ("bc-shot-" + server->display().substr(1));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path png = dir / "shot.png";
        // The child inherits the DISPLAY that the server's start has set, so no variable is passed
        // here.
        const ProgramRun r =
            RunBurgercity({"play", "--frames", std::to_string(kFrames), "--screenshot",
                           png.string(), "--data-dir", (dir / "data").string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        std::string error;
        auto read = backend::Screenshot::ReadPng(png.string(), &error);
        ASSERT_TRUE(read) << error;
        shot = std::move(*read);

        // The same game, started and run as the executable did.
        engine.random().Seed(app::kScreenshotSeed);
        // The random numbers are seeded before the game starts, so that choices made while the
        // city is set up follow the seed as well.
        app::StartGame(engine, {});
        for (int i = 0; i < kFrames; ++i)
            engine.AdvanceVirtual(1.0 / app::kPlayFramesPerSecond, app::kPlayFramesPerSecond);
        camera = engine::Camera::FindMain(engine.scene());
        ASSERT_NE(camera, nullptr);
        // From here on, projected points are in the screenshot's pixels, which is what lets boxes
        // and picture be compared.
        camera->SetScreen({shot.width, shot.height, 1.0f});

        // The art as the executable baked it, read back for its colours.
        ASSERT_TRUE(window.Open({64, 64, "Burger City", false}, &error)) << error;
        // The window just opened serves for its GL context. Its small size does not matter, as the
        // colours are read from the atlas texture and not from the window. The context must come
        // before the device, and the plan before the bake.
        ASSERT_TRUE(gl.Initialise(&error)) << error;
        ASSERT_TRUE(atlas.Plan(game::art::Entries()));
        ASSERT_TRUE(atlas.Bake(gl, &error)) << error;
        baked = testsupport::ReadTexture(gl, atlas.texture());
    }
    void TearDown() override {
        // This runs after a skipped SetUp too; the path is still empty if the server did not
        // start.
        if (!dir.empty()) fs::remove_all(dir);
    }

    // The upright box around a sprite's four projected corners. The pivot is a fraction of the
    // size: a width of 4 with pivotX 0.25 runs from -1 to 3. Taking all four corners keeps the box
    // right for a sprite that is turned or mirrored.
    Box ScreenBox(const engine::SpriteRenderer& s) const {
        const game::art::Entry& e = *atlas.Region(s.sprite).entry;
        const float xs[2] = {-e.pivotX * e.width, (1 - e.pivotX) * e.width};
        const float ys[2] = {-e.pivotY * e.height, (1 - e.pivotY) * e.height};
        // Starts inside out, so the first corner replaces all four edges.
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (float x : xs)
            for (float y : ys) {
                const engine::Vec3 p =
                    camera->WorldToScreenPoint(s.transform().TransformPoint({x, y, 0}));
                b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x),
                     std::max(b.y1, p.y)};
            }
        return b;
    }

    // Pixels inside the box (clipped to the picture) for which `match` holds.
    int Count(const Box& b, const std::function<bool(Rgba8)>& match) const {
        int n = 0;
        // The edges are cut to whole pixels: x from 3.7 to 8.2 covers columns 3 to 7. A box wholly
        // outside the picture gives empty loops and a count of 0.
        for (int y = std::max(0, static_cast<int>(b.y0));
             y < std::min(shot.height, static_cast<int>(b.y1)); ++y)
            for (int x = std::max(0, static_cast<int>(b.x0));
                 x < std::min(shot.width, static_cast<int>(b.x1)); ++x)
                n += match(shot.AtFromBottom(x, y));
        return n;
    }

    // Compares each channel by itself and leaves alpha out. The bytes widen to int before the
    // subtraction, so a negative difference is handled correctly.
    static bool Near(Rgba8 a, Rgba8 b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    // Multiplies each channel by the tint, held to between 0 and 1: 200 with a factor of 0.5 gives
    // 100. The result is always opaque, so the tint's own alpha has no effect.
    static Rgba8 Tint(Rgba8 c, const engine::Color& t) {
        auto m = [](std::uint8_t v, float f) {
            return static_cast<std::uint8_t>(std::lround(v * std::clamp(f, 0.0f, 1.0f)));
        };
        return {m(c.r, t.r), m(c.g, t.g), m(c.b, t.b), 255};
    }

    // The fully opaque colours of a sprite's baked art, tinted as the sprite is.
    std::vector<Rgba8> ArtColours(const std::string& sprite, const engine::Color& tint) const {
        const renderer::ArtRegion& r = atlas.Region(sprite);
        // Holds the colours already taken, so each is returned once; callers go through the whole
        // list for every pixel they test.
        std::set<std::tuple<int, int, int>> seen;
        std::vector<Rgba8> out;
        // The outermost ring of texels is left out, so a region of 10 by 10 gives 8 by 8. A region
        // 2 texels wide or less gives no colours.
        for (int y = r.y + 1; y < r.y + r.height - 1; ++y)
            for (int x = r.x + 1; x < r.x + r.width - 1; ++x) {
                const Rgba8 c = baked.AtFromBottom(x, y);
                // A texel that is partly transparent mixes with whatever lies behind it, so its
                // own colour could not be looked for in the picture.
                if (c.a != 255) continue;
                const Rgba8 t = Tint(c, tint);
                if (seen.insert({t.r, t.g, t.b}).second) out.push_back(t);
            }
        return out;
    }

    // How many of these sprites show their own colours inside their place on the screen.
    int SpritesShown(const std::vector<const engine::SpriteRenderer*>& sprites,
                     int* onScreen) const {
        int shown = 0;
        *onScreen = 0;
        for (const auto* s : sprites) {
            const Box b = ScreenBox(*s);
            // A sprite wholly outside the picture counts neither as on screen nor as missing.
            if (b.x1 < 0 || b.y1 < 0 || b.x0 >= shot.width || b.y0 >= shot.height) continue;
            ++*onScreen;
            const auto colours = ArtColours(s->sprite, s->color);
            // One matching pixel is enough, and the comparison with 0 makes each sprite add 1 at
            // most. The tolerance of 3 allows for small rounding differences.
            shown += Count(b, [&](Rgba8 p) {
                         for (const Rgba8& c : colours)
                             if (Near(p, c, 3)) return true;
                         return false;
                     }) > 0;
        }
        return shown;
    }

    // Gathers the sprites and labels that can be checked by colour, in this object and everything
    // under it. It adds to the lists without clearing them, so several roots can share one list.
    static void Collect(const engine::GameObject& root,
                        std::vector<const engine::SpriteRenderer*>& sprites,
                        std::vector<const engine::Label*>& labels) {
        // An inactive object ends the walk here, since its children are not active in the
        // hierarchy either.
        if (!root.activeInHierarchy()) return;
        // Nearly transparent or fading sprites are passed over: blended with their background,
        // they would not show the colours of their art.
        for (const auto* s : root.GetComponents<engine::SpriteRenderer>())
            if (s->enabled() && !s->sprite.empty() && s->color.a > 0.99f) sprites.push_back(s);
        for (const auto* l : root.GetComponents<engine::Label>())
            if (l->enabled() && l->visible && !l->text.empty() && l->color.a > 0.99f)
                labels.push_back(l);
        for (const auto* c : root.transform().children()) Collect(c->gameObject(), sprites, labels);
    }

    std::unique_ptr<testsupport::XvfbServer> server;
    fs::path dir;
    Image shot;
    // Must stay before the engine, whose initialiser refers to it.
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::Camera* camera = nullptr;
    // Members are destroyed in reverse order, so the atlas and the device go before the window
    // that holds their GL context, and the window before the X server declared at the top.
    backend::DesktopWindow window;
    renderer::GlDevice gl;
    renderer::ArtAtlas atlas;
    Image baked;
};

TEST_F(PlayScreenshotTest, ShowsTheCityAndTheFirstFloorWhereTheCameraPutsThem) {
    ASSERT_EQ(shot.width, app::kWindowWidth);
    ASSERT_EQ(shot.height, app::kWindowHeight);
    const auto& bg = camera->backgroundColor;
    // Turns the camera's colour from fractions into bytes: 0.5 becomes 127.5 and rounds to 128.
    const Rgba8 sky{static_cast<std::uint8_t>(std::lround(bg[0] * 255)),
                    static_cast<std::uint8_t>(std::lround(bg[1] * 255)),
                    static_cast<std::uint8_t>(std::lround(bg[2] * 255)), 255};
    const Box whole{0, 0, static_cast<float>(shot.width), static_cast<float>(shot.height)};
    const int pixels = shot.width * shot.height;
    // The quarters' grass covers the view from edge to edge: the background shows at most in
    // a sliver, and the grass itself in much of the picture.
    const int skyPixels = Count(whole, [&](Rgba8 p) { return Near(p, sky, 2); });
    // Less than a fiftieth, or 2 percent, of the picture may show the background.
    EXPECT_LT(skyPixels, pixels / 50) << "the city's ground is drawn over the background";
    const auto grass = ArtColours("quarterGround", {});
    const int grassPixels = Count(whole, [&](Rgba8 p) {
        for (const Rgba8& c : grass)
            if (Near(p, c, 3)) return true;
        return false;
    });
    EXPECT_GT(grassPixels, pixels / 5) << "the quarters' ground shows around the buildings";

    auto* city = game::CityController::instance;
    ASSERT_NE(city, nullptr);
    ASSERT_FALSE(city->Floors.empty());
    struct Building {
        const char* name;
        std::vector<const engine::GameObject*> parts;
    };
    // The workers are named as parts beside the floor, and their sprites count towards the floor's
    // result.
    std::vector<const engine::GameObject*> floorParts{&city->Floors.front()->gameObject()};
    for (auto* w : city->Floors.front()->workers) floorParts.push_back(&w->gameObject());
    const Building buildings[] = {
        {"the first floor", floorParts},
        {"the warehouse", {&city->Storage->gameObject()}},
        {"the bank", {&city->Bank->gameObject()}},
    };
    for (const Building& b : buildings) {
        std::vector<const engine::SpriteRenderer*> sprites;
        std::vector<const engine::Label*> labels;
        for (const auto* part : b.parts) Collect(*part, sprites, labels);
        int onScreen = 0;
        const int shown = SpritesShown(sprites, &onScreen);
        // Needed before the next check, which would pass with nothing on screen, as 0 is at least
        // 0.
        ASSERT_GT(onScreen, 0) << b.name << " is outside the picture";
        // Some parts may hide behind others; most must show.
        EXPECT_GE(shown * 2, onScreen)
            << b.name << ": " << shown << " of " << onScreen << " sprites show their art";
    }
}

TEST_F(PlayScreenshotTest, LabelsOfTheFirstFloorShowTheirGlyphs) {
    auto* floor = game::CityController::instance->Floors.front();
    std::vector<const engine::SpriteRenderer*> sprites;
    std::vector<const engine::Label*> labels;
    Collect(floor->gameObject(), sprites, labels);
    ASSERT_FALSE(labels.empty()) << "the first floor shows its level and number";
    // The orthographic size is half the height of the view. With a size of 5 and a picture 500
    // pixels high, one pixel is 10 / 500 = 0.02 units, and a label size of 0.4 units would give
    // lines of 20 pixels.
    const float unitsPerPixel = 2.0f * camera->orthographicSize / static_cast<float>(shot.height);
    const float lineHeight = renderer::SceneDrawer::kLabelSize2d / unitsPerPixel;
    for (const auto* l : labels) {
        const engine::Vec3 at = camera->WorldToScreenPoint(l->transform().position());
        // An estimate that takes a glyph as 0.6 of the line height wide, with 4 pixels to spare.
        // For lines of 20 pixels and 4 characters it gives 20 * 0.6 * 4 / 2 + 4 = 28 pixels to
        // each side.
        const float halfWidth =
            lineHeight * 0.6f * static_cast<float>(l->text.size()) / 2.0f + 4.0f;
        // Reaches a full line above and below the label's position, so it is two lines high.
        const Box box{at.x - halfWidth, at.y - lineHeight, at.x + halfWidth, at.y + lineHeight};
        // White times the label's colour is that colour itself, as bytes. The tolerance of 8 below
        // is wider than the one used for sprites.
        const Rgba8 fill = Tint({255, 255, 255, 255}, l->color);
        const Rgba8 outline = Tint({255, 255, 255, 255}, l->effectColor);
        EXPECT_GE(Count(box, [&](Rgba8 p) { return Near(p, fill, 8); }), 10)
            << "\"" << l->text << "\" glyphs";
        // An outline that is partly transparent would blend with the picture behind it, so only an
        // opaque one is looked for.
        if (l->effectColor.a > 0.99f) {
            EXPECT_GE(Count(box, [&](Rgba8 p) { return Near(p, outline, 8); }), 10)
                << "\"" << l->text << "\" outline";
        }
    }
}

TEST_F(PlayScreenshotTest, HeadUpDisplayIsDrawnInItsCanvasRectangles) {
    // Canvas units scale with the picture's height: were the reference height 1000, a picture 500
    // pixels high would have 0.5 pixels to a unit. The same factor serves both directions.
    const float pixelsPerUnit = static_cast<float>(shot.height) / engine::Canvas::kReferenceHeight;
    const float width =
        engine::Canvas::Width(static_cast<float>(shot.width), static_cast<float>(shot.height));
    int checked = 0;
    // Walks down the tree and hands each object the rectangle its parent was laid out in. It is a
    // std::function because the lambda has to call itself by name.
    std::function<void(const engine::GameObject&, engine::CanvasRect)> visit =
        [&](const engine::GameObject& o, engine::CanvasRect parent) {
            if (!o.activeInHierarchy()) return;
            engine::CanvasRect r = parent;
            if (const auto* w = o.GetComponent<engine::Widget>()) {
                const engine::Vec3 scale = o.transform().localScale;
                // The layout is worked out even for a disabled widget, since its children are
                // placed within the result. An object without a widget passes its parent's
                // rectangle on unchanged.
                r = w->Layout(parent, {scale.x, scale.y});
                const Box box{r.x * pixelsPerUnit, r.y * pixelsPerUnit,
                              (r.x + r.width) * pixelsPerUnit, (r.y + r.height) * pixelsPerUnit};
                if (const auto* s = dynamic_cast<const engine::SpriteWidget*>(w);
                    s && s->enabled() && s->color.a > 0.99f) {
                    const auto colours = ArtColours(s->sprite, s->color);
                    // A single pixel in one of the sprite's tinted colours is enough, as other
                    // widgets may cover most of it.
                    EXPECT_GT(Count(box,
                                    [&](Rgba8 p) {
                                        for (const Rgba8& c : colours)
                                            if (Near(p, c, 3)) return true;
                                        return false;
                                    }),
                              0)
                        << o.name << " (" << s->sprite << ") is not drawn in its rectangle";
                    ++checked;
                }
                if (const auto* l = dynamic_cast<const engine::LabelWidget*>(w);
                    l && l->enabled() && !l->text.empty() && l->color.a > 0.99f) {
                    const Rgba8 fill = Tint({255, 255, 255, 255}, l->color);
                    // Five pixels are asked for here, half as many as for the labels in the city.
                    EXPECT_GE(Count(box, [&](Rgba8 p) { return Near(p, fill, 8); }), 5)
                        << o.name << " (\"" << l->text << "\") shows no glyphs";
                    ++checked;
                }
            }
            for (const auto* c : o.transform().children()) visit(c->gameObject(), r);
        };
    // Starts only at canvases without a parent; what lies under them is reached by the walk, so
    // nothing is checked twice.
    for (const auto& obj : engine.scene().objects())
        if (obj->GetComponent<engine::Canvas>() && !obj->parent())
            visit(*obj, {0, 0, width, engine::Canvas::kReferenceHeight});
    // Without this, a display with no widget to check would pass as if it had been examined.
    if (checked == 0) GTEST_SKIP() << "the game scene has no head-up display widgets yet";
}

}  // namespace
#endif
