// The frame's logic without a GPU: a recording device writes down what FrameRenderer asks of
// it (camera order, clears, mesh pass, the static layer's bake and copy), one line a call.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "renderer/FrameRenderer.h"

namespace {

using renderer::DrawList;
using renderer::FrameRenderer;
using renderer::TextureId;
using Calls = std::vector<std::string>;

// Whole numbers print without decimals, so {100, 0, 100, 100} becomes "100,0 100x100", the form
// the expected lists use.
std::string Box(const engine::Rect& r) {
    std::ostringstream s;
    s << r.x << ',' << r.y << ' ' << r.width << 'x' << r.height;
    return s.str();
}

// Stands in for the GPU: the calls whose order matters each append a line, the rest only answer
// with a fixed or settable value. The lists are compared whole, so a new line here changes what
// the tests must expect.
class RecordingDevice final : public renderer::RenderDevice {
  public:
    bool initialised() const override { return true; }
    void BeginFrame(const engine::ScreenInfo& screen) override {
        calls.push_back("begin " + std::to_string(screen.width) + 'x' +
                        std::to_string(screen.height));
    }
    void SetViewport(const engine::Rect& r) override { calls.push_back("viewport " + Box(r)); }
    // A null `within` leaves out the " in ..." part. That tells the clear of a whole target, as
    // when a layer is baked, from a camera's clear of its own rectangle.
    void Clear(const std::array<float, 4>& c, bool colourToo, const engine::Rect* within) override {
        std::ostringstream s;
        s << "clear ";
        if (colourToo)
            s << "colour " << c[0] << ',' << c[1] << ',' << c[2] << ',' << c[3];
        else
            s << "depth";
        if (within) s << " in " << Box(*within);
        calls.push_back(s.str());
    }
    // "draw" with the items it covers ("draw 0-7"), "copy" with the texture it copies.
    int DrawRange(const DrawList& list, const engine::Mat4&, std::uint32_t first, std::uint32_t end,
                  bool blend) override {
        // An unblended draw is taken to be the layer's copy and named by the texture of its first
        // batch; at() throws if the list has no batch.
        if (!blend) {
            calls.push_back("copy " + std::to_string(list.batches().at(0).texture));
            return 1;
        }
        // Turns an index range into item numbers by counting the items that start before each end.
        // If every item had six indices, 36 to 42 would give from = 6 and to = 7, written "draw
        // 6-7": the end is exclusive.
        std::size_t from = 0, to = 0;
        for (const auto& item : list.items()) {
            from += item.firstIndex < first;
            to += item.firstIndex < end;
        }
        calls.push_back("draw " + std::to_string(from) + '-' + std::to_string(to));
        return 1;
    }
    // Ids are handed out from 7 upwards, so the first target of a test is the "7" in its expected
    // lines.
    TextureId CreateRenderTarget(int width, int height) override {
        calls.push_back("new target " + std::to_string(width) + 'x' + std::to_string(height));
        return next++;
    }
    int DrawToTarget(TextureId, const DrawList&, const engine::Mat4&, bool) override { return 0; }
    // Destroying a texture counts as a content change, so contentVersion() moves on here too.
    void DestroyTexture(TextureId texture) override {
        calls.push_back("destroy " + std::to_string(texture));
        ++version;
    }
    bool BeginTarget(TextureId target) override {
        calls.push_back("into " + std::to_string(target));
        return true;
    }
    void EndTarget() override { calls.push_back("back to the screen"); }
    // Only Nearest leaves a line; any other filter is accepted silently.
    void SetFilter(TextureId texture, renderer::TextureFilter filter) override {
        if (filter == renderer::TextureFilter::Nearest)
            calls.push_back("nearest " + std::to_string(texture));
    }
    // Tests raise `version` by hand to play a texture whose pixels changed.
    std::uint64_t contentVersion() const override { return version; }
    bool BeginSampleCount() override { return canCount; }
    // 40,000 samples, twice the 200x100 pixels of the fixture's screen, which should be reported
    // as 2.0 screens.
    std::uint64_t EndSampleCount() override { return 2 * 200 * 100; }

    // The calls since the last Take.
    Calls Take() { return std::exchange(calls, {}); }

    Calls calls;
    TextureId next = 7;
    std::uint64_t version = 0;
    bool canCount = false;
};

// Everything but the position stays at the component's defaults, and the tests lean on them: depth
// 0, the whole screen as rectangle and a solid colour clear.
engine::Camera* AddCamera(engine::Scene& scene, const char* name) {
    auto* c = scene.CreateGameObject(name)->AddComponent<engine::Camera>();
    c->transform().localPosition = {0, 0, -10};
    return c;
}

// `device` must be declared before `frame`, which is built on it: members are initialised in this
// order and destroyed in reverse.
class FrameRendererTest : public ::testing::Test {
  protected:
    void SetUp() override { frame.SetScreen({200, 100, 1.0f}); }
    RecordingDevice device;
    FrameRenderer frame{device};
    engine::Scene scene;
};

// The cameras are created out of order on purpose: depths -1, 0 and 2 must give first, world, ui,
// and the disabled and the inactive one must not reach the drawer.
TEST_F(FrameRendererTest, CamerasDrawInDepthOrderEachClearingItsOwnRectangleAsItsFlagsSay) {
    frame.SetStaticLayer(false);
    auto* world = AddCamera(scene, "world");  // depth 0, solid colour
    // Multiplied by the tint this gives 0.5,0.25,0.125. These fractions are exact in binary, so
    // the printed text is exact as well.
    world->backgroundColor = {1, 0.5f, 0.25f, 1};
    world->tint = {0.5f, 0.5f, 0.5f, 1};  // the background too
    auto* ui = AddCamera(scene, "ui");
    ui->depth = 2;
    // Fractions of the screen: half of 200 is 100, hence the viewport "100,0 100x100".
    ui->rect = {0.5f, 0, 0.5f, 1};
    ui->clearFlags = engine::Camera::ClearFlags::DepthOnly;
    auto* first = AddCamera(scene, "first");
    first->depth = -1;
    // Shows up as a viewport line followed directly by the draw, with no clear between them.
    first->clearFlags = engine::Camera::ClearFlags::Nothing;
    AddCamera(scene, "off")->SetEnabled(false);
    AddCamera(scene, "inactive")->gameObject().SetActive(false);
    std::vector<const engine::Camera*> drawn;
    frame.SetSceneDrawer([&](const engine::Scene&, const engine::Camera& c, DrawList& list) {
        drawn.push_back(&c);
        list.AddRect(0, 0, 1, 1, 0, {}, {});
    });
    // The overlay comes after the last camera and clears nothing. It needs the full viewport set
    // again, since `ui` left it on the right half.
    frame.SetOverlayDrawer([](const engine::Scene&, const engine::ScreenInfo&, DrawList& list,
                              engine::Mat4&) { list.AddRect(0, 0, 1, 1, 0, {}, {}); });
    frame.Render(scene);
    EXPECT_EQ(drawn, (std::vector<const engine::Camera*>{first, world, ui}));
    EXPECT_EQ(
        device.Take(),
        (Calls{"begin 200x100", "viewport 0,0 200x100", "draw 0-1", "viewport 0,0 200x100",
               "clear colour 0.5,0.25,0.125,1 in 0,0 200x100", "draw 0-1", "viewport 100,0 100x100",
               "clear depth in 100,0 100x100", "draw 0-1", "viewport 0,0 200x100", "draw 0-1"}));
    // One draw for each of the three live cameras and one for the overlay.
    EXPECT_EQ(frame.lastFrameDrawCalls(), 4);
}

// With no camera the whole screen is cleared and no viewport is set; with a camera but no scene
// drawer, its viewport and clear remain and no draw follows.
TEST_F(FrameRendererTest, WithoutCamerasTheScreenIsClearedToBlackAndWithoutADrawerOnlyCleared) {
    frame.Render(scene);
    EXPECT_EQ(device.Take(), (Calls{"begin 200x100", "clear colour 0,0,0,1"}));
    AddCamera(scene, "world")->backgroundColor = {0, 0, 1, 1};
    frame.Render(scene);
    EXPECT_EQ(device.Take(), (Calls{"begin 200x100", "viewport 0,0 200x100",
                                    "clear colour 0,0,1,1 in 0,0 200x100"}));
}

// Only the perspective camera may reach the mesh pass, which runs between its clear and its
// sprites; the viewport is set again after the pass.
TEST_F(FrameRendererTest, APerspectiveCameraDrawsItsModelsOverItsClearAndItsSpritesOverThem) {
    auto* flat = AddCamera(scene, "flat");
    flat->clearFlags = engine::Camera::ClearFlags::DepthOnly;
    auto* view = AddCamera(scene, "3d");
    view->orthographic = false;
    view->depth = 1;
    std::vector<const engine::Camera*> meshed;
    frame.SetMeshPass([&](const engine::Scene&, const engine::Camera& c) {
        meshed.push_back(&c);
        // Written into the device's own record, so the pass's place among the other calls is
        // checked too.
        device.calls.push_back("models");
        // The pass reports its own draw calls: 5 here and one sprite draw for each camera make the
        // 7 below.
        return 5;
    });
    frame.SetSceneDrawer([](const engine::Scene&, const engine::Camera&, DrawList& list) {
        list.AddRect(0, 0, 1, 1, 0, {}, {});
    });
    frame.Render(scene);
    EXPECT_EQ(meshed, (std::vector<const engine::Camera*>{view}));
    // The background is left at its default, so the expected line is built from its value with the
    // same formatting as Clear.
    const auto& bg = view->backgroundColor;
    std::ostringstream clear;
    clear << "clear colour " << bg[0] << ',' << bg[1] << ',' << bg[2] << ',' << bg[3]
          << " in 0,0 200x100";
    EXPECT_EQ(
        device.Take(),
        (Calls{"begin 200x100", "viewport 0,0 200x100", "clear depth in 0,0 200x100", "draw 0-1",
               "viewport 0,0 200x100", clear.str(), "models", "viewport 0,0 200x100", "draw 0-1"}));
    EXPECT_EQ(frame.lastFrameDrawCalls(), 7);
}

// A 2D city: six items that stay (ground, buildings) and a walker drawn over them that moves
// while `walking`.
class StaticLayerTest : public FrameRendererTest {
  protected:
    // The base SetUp has to run as well, for it sets the screen size.
    void SetUp() override {
        FrameRendererTest::SetUp();
        camera = AddCamera(scene, "city");
        camera->backgroundColor = {0, 0, 1, 1};
        frame.SetSceneDrawer([this](const engine::Scene&, const engine::Camera&, DrawList& l) {
            // `groundShift` moves only the left edge of item 0, so a change there leaves no
            // unchanged items at the head of the list.
            for (int i = 0; i < kStill; ++i)
                l.AddRect(float(i) + (i == 0 ? groundShift : 0), 0, float(i) + 1, 1, 0, {},
                          {0, i, 1, renderer::DrawMode::Colour, depthTested && i == 3});
            // Comes after the six still items, as item 6. It moves on only after being added, so
            // the first frame draws it at 0 and the next at 1.
            l.AddRect(walker, 0, walker + 1, 1, 0, {}, {1, 0, 1});
            if (walking) walker += 1;
        });
    }
    // Take empties the record, so each result holds the calls of this one frame.
    Calls Frame() {
        frame.Render(scene);
        return device.Take();
    }
    // Has to be enough items for a layer; the test below shows that three are not.
    static constexpr int kStill = 6;
    engine::Camera* camera = nullptr;
    float walker = 0, groundShift = 0;
    bool walking = true, depthTested = false;
    const std::string clear = "clear colour 0,0,1,1 in 0,0 200x100";
};

TEST_F(StaticLayerTest, ItemsThatStayAreDrawnOnceIntoALayerAndCopiedAfterwards) {
    const Calls direct{"begin 200x100", "viewport 0,0 200x100", clear, "draw 0-7"};
    EXPECT_EQ(Frame(), direct) << "the first frame has nothing to compare with";
    EXPECT_EQ(frame.lastFrameLayeredItems(), 0u);
    // Six items match the previous frame, so they are baked into a new target. The screen then
    // needs only its depth cleared, as the copy brings the colour. Bake, copy and walker make
    // three draw calls.
    EXPECT_EQ(Frame(),
              (Calls{"begin 200x100", "viewport 0,0 200x100", "new target 200x100", "nearest 7",
                     "into 7", "clear colour 0,0,1,1", "draw 0-6", "back to the screen",
                     "viewport 0,0 200x100", "clear depth in 0,0 200x100", "copy 7", "draw 6-7"}));
    EXPECT_EQ(frame.lastFrameLayeredItems(), 6u);
    EXPECT_EQ(frame.lastFrameDrawCalls(), 3);
    const Calls copied{"begin 200x100", "viewport 0,0 200x100", "clear depth in 0,0 200x100",
                       "copy 7", "draw 6-7"};
    EXPECT_EQ(Frame(), copied);
    EXPECT_EQ(frame.lastFrameDrawCalls(), 2);

    // A texture changed its pixels: drawn into the same layer again.
    ++device.version;
    // Index 2 follows "begin" and "viewport": finding "into 7" there means no new target was made.
    Calls again = Frame();
    ASSERT_GE(again.size(), 3u);
    EXPECT_EQ(again[2], "into 7");
    EXPECT_EQ(Frame(), copied);

    // The background changed (the menu tints the city).
    camera->tint = {0.5f, 0.5f, 0.5f, 1};
    again = Frame();
    ASSERT_GE(again.size(), 4u);
    EXPECT_EQ(again[2], "into 7");
    EXPECT_EQ(again[3], "clear colour 0,0,0.5,1");
    // An empty tint leaves the background plain blue again. The extra frame takes up that change,
    // so the next check starts from a standing layer.
    camera->tint = {};
    Frame();

    // The first item changed: nothing before it stayed, so everything is drawn.
    groundShift = 0.5f;
    EXPECT_EQ(Frame(), direct);
    EXPECT_EQ(frame.lastFrameLayeredItems(), 0u);
    EXPECT_EQ(Frame()[2], "into 7") << "and the layer is made again once it stays";

    // Off: everything drawn each frame.
    frame.SetStaticLayer(false);
    EXPECT_EQ(Frame(), direct);
}

TEST_F(StaticLayerTest, AMovingViewAFewItemsOrDepthTestedOnesMakeNoLayer) {
    for (int i = 0; i < 3; ++i) {
        camera->transform().localPosition = {float(i), 0, -10};
        Frame();
        EXPECT_EQ(frame.lastFrameLayeredItems(), 0u) << "the camera glides";
    }
    // Same position as the last turn of the loop, so this frame is the first whose view matches
    // the one before.
    Frame();
    EXPECT_EQ(frame.lastFrameLayeredItems(), 6u) << "the camera came to rest";

    depthTested = true;
    // The first frame differs from the one before it; the second has equal items to compare with,
    // so its zero comes from the depth test alone.
    Frame();
    Frame();
    EXPECT_EQ(frame.lastFrameLayeredItems(), 0u) << "depth-tested items";
    depthTested = false;

    groundShift = 0;
    walker = 0;
    // Only three items stay (the walker is now the fourth and moves on).
    frame.SetSceneDrawer([&](const engine::Scene&, const engine::Camera&, DrawList& l) {
        for (int i = 0; i < 3; ++i) l.AddRect(float(i), 0, float(i) + 1, 1, 0, {}, {0, i});
        l.AddRect(walker, 0, walker + 1, 1, 0, {}, {1, 0});
        walker += 1;
    });
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(frame.lastFrameLayeredItems(), 0u) << "fewer than " << FrameRenderer::kMinLayerItems;
}

TEST_F(StaticLayerTest, ItemsThatCameToRestJoinTheLayerAfterAWhile) {
    Frame();
    Frame();
    EXPECT_EQ(frame.lastFrameLayeredItems(), 6u);
    // The walker was last drawn at 1 and already stands at 2, so the next frame still sees it
    // move; only the one after finds it unchanged.
    walking = false;  // the walker stops: it stays the same from now on
    int frames = 0;
    // The limit of 100 ends the loop if the layer never grows; the check after it then fails
    // instead of hanging.
    while (frame.lastFrameLayeredItems() == 6u && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frame.lastFrameLayeredItems(), 7u);
    EXPECT_LE(frames, FrameRenderer::kLayerGrowthFrames);
    EXPECT_GT(frames, 1) << "not at once: a layer is not redrawn for every item that stops";
}

TEST_F(FrameRendererTest, CountsSamplesOnlyWhereTheDeviceCan) {
    AddCamera(scene, "world");
    frame.SetCountShadedPixels(true);
    frame.Render(scene);
    // The device declined to begin counting, so the result must be zero and not the figure
    // EndSampleCount would give.
    EXPECT_EQ(frame.lastFrameShadedScreens(), 0.0);
    device.canCount = true;
    frame.Render(scene);
    EXPECT_DOUBLE_EQ(frame.lastFrameShadedScreens(), 2.0);
}

}  // namespace
