// The scene drawer without a GPU: what goes into the draw lists, in which order, where.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "../text/TextFixture.h"
#include "app/GameStart.h"
#include "app/UiButtons.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRaycaster.h"
#include "game/art/Art.h"
#include "game/scenes/MenuTemplate.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/Tutorial.h"
#include "renderer/scene/SceneDrawer.h"
#include "renderer/text/GlyphAtlas.h"
#include "renderer/text/TextLayout.h"
#include "renderer/text/TextShaper.h"

namespace renderer {
namespace {

// Fixture shared by the sprite, label and widget tests: one scene with one camera, and a drawer
// whose textures are plain numbers. Tests fill the scene through Sprite() or by hand, draw it with
// World() or DrawOverlay(), and read the vertices back. Member order matters: layout is built from
// shaper and glyphs, and drawer is made from art, layout and glyphs, so it is declared after them
// and destroyed before them.
class SceneDrawerTest : public ::testing::Test {
  protected:
    SceneDrawerTest()
        : shaper(testing::GameFonts()), glyphs(testing::GameFonts()), layout(shaper, glyphs) {
        // An EXPECT, since the fatal ASSERT macros return from the function and cannot be used in
        // a constructor. If planning fails, the test body still runs.
        EXPECT_TRUE(art.Plan(game::art::Entries()));
        art.SetTexture(1);
        GlyphTextures pages;
        // The first glyph page gets texture 101, the next 102, so none can be mistaken for the
        // art's texture 1. The lambda captures this, so the drawer must not outlive the fixture.
        pages.create = [this](int, const std::uint8_t*) { return ++pagesMade + 100; };
        drawer = std::make_unique<SceneDrawer>(art, layout, glyphs, pages);
        auto* camObj = scene.CreateGameObject("Camera");
        camera = camObj->AddComponent<engine::Camera>();
        // Half the view's height in world units: 2 * 360 = 720 units over 720 pixels, so one unit
        // is one pixel and the view spans x -640 to 640 and y -360 to 360 around the camera.
        camera->orthographicSize = 360;
        camera->nearClipPlane = 0.1f;
        camera->farClipPlane = 100;
        camObj->transform().localPosition = {0, 0, -10};
        camera->SetScreen({1280, 720, 1});
    }

    // Adds one sprite object and returns its component, so that a test can go on to change or
    // disable it. The id travels in the red channel as id / 255 and comes back as the same byte in
    // DrawnIds(), so ids must fit 0 to 255 and be unique within a test. Every sprite shows "Coin"
    // unless the caller changes it.
    engine::SpriteRenderer* Sprite(const char* name, engine::Vec3 at, int order, std::uint8_t id,
                                   engine::GameObject* parent = nullptr) {
        auto* o = scene.CreateGameObject(name, parent);
        o->transform().localPosition = at;
        auto* s = o->AddComponent<engine::SpriteRenderer>();
        s->sprite = "Coin";
        s->sortingOrder = order;
        s->color = {id / 255.0f, 0, 0, 1};
        return s;
    }

    // The red channel of each quad's first vertex, in drawing order (sprites are told apart
    // by it).
    static std::vector<int> DrawnIds(const DrawList& list) {
        // Walks the batches rather than the vertices, because the batches hold the order in which
        // quads reach the screen. Six indices, two triangles, make one quad, so a step of 6 gives
        // one id per quad; a list holding other shapes would be misread. Tests build the list
        // before calling this.
        std::vector<int> ids;
        for (const DrawBatch& b : list.batches())
            for (std::uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; i += 6)
                ids.push_back(list.vertices()[list.indices()[i]].colour.r);
        return ids;
    }

    // Starts from an empty list at each call, so a test can change a component and call it again
    // to compare item counts without leftovers from the previous drawing.
    DrawList World() {
        DrawList list;
        drawer->DrawCamera(scene, *camera, list);
        list.Build();
        return list;
    }

    TextShaper shaper;
    GlyphAtlas glyphs;
    TextLayout layout;
    ArtAtlas art;
    int pagesMade = 0;
    std::unique_ptr<SceneDrawer> drawer;
    engine::Scene scene;
    engine::Camera* camera = nullptr;
};

// Within one sorting order a higher y is drawn first, so lower objects cover higher ones; at equal
// y the smaller x goes first, and only then does creation decide. "low right" is made before both
// "low left" sprites, yet x 50 puts it after them.
TEST_F(SceneDrawerTest, OrdersBySortingOrderThenWhereTheObjectStandsThenCreation) {
    // Made in an order unlike the drawing order; the id is the expected place.
    Sprite("top order", {0, -300}, 1, 7);
    Sprite("low right", {50, -100}, 0, 6);
    Sprite("high", {0, 200}, 0, 3);
    Sprite("low left", {-50, -100}, 0, 4);
    Sprite("low left, later", {-50, -100}, 0, 5);
    // The parts of an object sort where the object stands, among themselves in creation order
    // (a client's body, then its hair, even though the hair sits higher).
    auto* walker = scene.CreateGameObject("walker standing highest");
    walker->transform().localPosition = {0, 300};
    // The walker's y of 300 sorts both parts ahead of "high" at 200. Sorted by their own world y,
    // the body (-200) would fall behind the low sprites at -100, and the hair (340) would come
    // before the body.
    Sprite("body", {0, -500}, 0, 1, walker);  // world y -200
    Sprite("hair", {0, 40}, 0, 2, walker);
    DrawList list = World();
    EXPECT_EQ(DrawnIds(list), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(list.batches().size(), 1u) << "every sprite comes from the one atlas";
}

// One visible sprite among six shows two things at once: the only id left must be 7, and the
// extent of all vertices is then that sprite's box alone.
TEST_F(SceneDrawerTest, PlacesTheEntryBoxByTheWorldTransformAndSkipsWhatIsHidden) {
    const art::Entry* coin = game::art::Find("Coin");
    ASSERT_NE(coin, nullptr);
    auto* parent = scene.CreateGameObject("parent");
    parent->transform().localPosition = {100, 50};
    parent->transform().localScale = {2, 2, 1};
    Sprite("coin", {10, 0}, 0, 7, parent);
    // From here on each sprite is hidden by a different route: its object, its component, its
    // alpha, its parent, or its place. Each has its own id, so a failure names the check that let
    // it through.
    Sprite("off object", {0, 0}, 0, 8)->gameObject().SetActive(false);
    Sprite("off component", {0, 0}, 0, 9)->SetEnabled(false);
    Sprite("transparent", {0, 0}, 0, 10)->color.a = 0;
    auto* under = scene.CreateGameObject("off parent");
    under->SetActive(false);
    Sprite("under an off parent", {0, 0}, 0, 11, under);
    Sprite("out of view", {900, 0}, 0, 12);  // the view is 1280 wide around 0

    DrawList list = World();
    ASSERT_EQ(DrawnIds(list), (std::vector<int>{7}));
    // Starting from reversed extremes lets the first vertex set all four bounds, whatever its
    // sign.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const DrawVertex& v : list.vertices()) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    // Centre at 100 + 2 * 10 = 120, 50; the box doubled by the parent's scale.
    EXPECT_FLOAT_EQ(minX, 120 - coin->pivotX * coin->width * 2);
    // The expected edges are those of the full entry box, which holds as long as the Coin drawing
    // reaches every side of it. If the art changed so that its region were trimmed, the quad would
    // be smaller and these four checks would fail.
    EXPECT_FLOAT_EQ(maxX, 120 + (1 - coin->pivotX) * coin->width * 2);
    EXPECT_FLOAT_EQ(minY, 50 - coin->pivotY * coin->height * 2);
    EXPECT_FLOAT_EQ(maxY, 50 + (1 - coin->pivotY) * coin->height * 2);
    const UvRect uv = art.Region("Coin").uv;
    // The vertex that the first index names must carry the u0, v0 corner of the texture, which
    // catches a flipped or turned quad that the bounds above cannot show.
    const DrawVertex& first = list.vertices()[list.indices()[0]];
    EXPECT_FLOAT_EQ(first.u, uv.u0);
    EXPECT_FLOAT_EQ(first.v, uv.v0);
}

// The same trimmed region is placed in two ways: a world sprite uses its edges in world units (x0
// to y1), a widget uses its fractions of the box (fx0 to fy1) times the widget's size. Both must
// use the same texture corners.
TEST_F(SceneDrawerTest, ATrimmedBoxIsDrawnOverItsPartOnlyInTheWorldAndInAWidget) {
    const art::Entry* trimmed = nullptr;
    // Keeps the last entry that matches. Art with no entry trimmed on both of these sides stops
    // the test at the ASSERT below instead of passing without checking anything.
    for (const art::Entry& e : game::art::Entries()) {
        const ArtRegion& r = art.Region(e.name);
        if (r.fx0 > 0 && r.fy1 < 1) trimmed = &e;  // trimmed at the left and at the top
    }
    ASSERT_NE(trimmed, nullptr);
    const ArtRegion& r = art.Region(trimmed->name);
    Sprite(std::string(trimmed->name).c_str(), {0, 0}, 0, 1)->sprite = std::string(trimmed->name);
    DrawList world = World();
    ASSERT_EQ(world.itemCount(), 1u);
    // The object stands at the origin with no scale of its own, so vertex positions equal the
    // region's edges directly. Vertex 0 is the lower left corner and vertex 2 the upper right.
    const DrawVertex* v = &world.vertices()[0];
    EXPECT_FLOAT_EQ(v[0].x, r.x0);
    EXPECT_FLOAT_EQ(v[0].y, r.y0);
    EXPECT_FLOAT_EQ(v[2].x, r.x1);
    EXPECT_FLOAT_EQ(v[2].y, r.y1);
    EXPECT_FLOAT_EQ(v[0].u, r.uv.u0);
    EXPECT_FLOAT_EQ(v[2].v, r.uv.v1);

    // A widget stretches the whole box over its rectangle: the part lands where it belongs.
    auto* canvasObj = scene.CreateGameObject("Hud");
    canvasObj->AddComponent<engine::Canvas>();
    auto* widget =
        scene.CreateGameObject("Picture", canvasObj)->AddComponent<engine::SpriteWidget>();
    widget->sprite = std::string(trimmed->name);
    // Anchor and pivot at 0, 0 put the widget's lower left corner on the canvas's, so the expected
    // positions need no offset.
    widget->anchor = {0, 0};
    widget->pivot = {0, 0};
    widget->size = {400, 200};
    DrawList overlay;
    engine::Mat4 vp;
    drawer->DrawOverlay(scene, {1280, 720, 1}, overlay, vp);
    overlay.Build();
    ASSERT_EQ(overlay.itemCount(), 1u);
    const DrawVertex* w = &overlay.vertices()[0];
    // With fx0 at 0.1, for example, the quad would start at 400 * 0.1 = 40 and the first 40 units
    // of the widget would stay empty.
    EXPECT_FLOAT_EQ(w[0].x, 400 * r.fx0);
    EXPECT_FLOAT_EQ(w[0].y, 200 * r.fy0);
    EXPECT_FLOAT_EQ(w[2].x, 400 * r.fx1);
    EXPECT_FLOAT_EQ(w[2].y, 200 * r.fy1);
    EXPECT_FLOAT_EQ(w[2].u, r.uv.u1);
}

TEST_F(SceneDrawerTest, UnknownSpritesDrawTheMissingBox) {
    auto* s = Sprite("odd", {0, 0}, 0, 1);
    s->sprite = "no such sprite";
    DrawList list = World();
    ASSERT_EQ(list.itemCount(), 1u);
    EXPECT_FLOAT_EQ(list.vertices()[0].u, art.MissingRegion().uv.u0);
}

// Counts items to see what a label adds: the scene holds one sprite, so everything past the first
// item comes from the text.
TEST_F(SceneDrawerTest, LabelsGoOverSpritesWithTheirOutline) {
    Sprite("under", {0, 0}, 50, 1);
    auto* obj = scene.CreateGameObject("label");
    auto* label = obj->AddComponent<engine::Label>();
    label->text = "Level 1";
    label->color = {1, 1, 1, 1};
    label->effectColor = {0, 0, 0, 1};
    DrawList list = World();
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].mode, DrawMode::Colour);
    EXPECT_EQ(list.batches()[1].mode, DrawMode::AlphaMask)
        << "text after the sprites, whatever their order";
    EXPECT_GT(pagesMade, 0) << "the glyph page got a texture";
    const std::size_t withOutline = list.itemCount() - 1;
    ASSERT_GT(withOutline, 0u);
    // Each glyph makes nine quads, eight for the outline and one for itself, so six glyphs would
    // give 54 items. With the outline's alpha at 0 the eight copies are left out and 6 remain.
    EXPECT_EQ(withOutline % 9, 0u) << "eight outline copies under each glyph";

    label->effectColor.a = 0;
    EXPECT_EQ(World().itemCount() - 1, withOutline / 9);
    label->visible = false;
    EXPECT_EQ(World().itemCount(), 1u);
    label->visible = true;
    label->text.clear();
    EXPECT_EQ(World().itemCount(), 1u);
}

TEST_F(SceneDrawerTest, WidgetsAreLaidOutInCanvasUnitsParentsFirst) {
    auto* canvasObj = scene.CreateGameObject("Hud");
    canvasObj->AddComponent<engine::Canvas>();
    auto* panelObj = scene.CreateGameObject("Panel", canvasObj);
    auto* panel = panelObj->AddComponent<engine::SpriteWidget>();
    panel->sprite = "Coin";
    // Anchor and pivot both at the top left, so the 200 x 100 panel covers x 0 to 200 and y 620 to
    // 720, with y running upwards.
    panel->anchor = {0, 1};
    panel->pivot = {0, 1};
    panel->size = {200, 100};
    panel->color = {1 / 255.0f, 0, 0, 1};
    auto* barObj = scene.CreateGameObject("Bar", panelObj);
    auto* bar = barObj->AddComponent<engine::ProgressBar>();
    bar->size = {100, 10};
    bar->value = 0.25f;
    bar->order = -1;  // before its sibling
    bar->background = {2 / 255.0f, 0, 0, 1};
    bar->fill = {3 / 255.0f, 0, 0, 1};
    auto* iconObj = scene.CreateGameObject("Icon", panelObj);
    auto* icon = iconObj->AddComponent<engine::SpriteWidget>();
    icon->sprite = "Coin";
    icon->color = {4 / 255.0f, 0, 0, 1};

    DrawList list;
    engine::Mat4 vp;
    drawer->DrawOverlay(scene, {1920, 1080, 1}, list, vp);
    list.Build();
    // Four quads from three widgets: the panel is 1, the bar gives its background 2 and then its
    // fill 3, and the icon is 4. The fill has to follow the background or it would be covered.
    EXPECT_EQ(DrawnIds(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.batches().size(), 1u);
    // 16:9 at any size is 1280 x 720 canvas units; the panel hangs from the top-left corner.
    const DrawVertex* v = &list.vertices()[0];
    EXPECT_FLOAT_EQ(v[0].x, 0);
    EXPECT_FLOAT_EQ(v[2].y, 720);
    EXPECT_FLOAT_EQ(v[0].y, 620);
    // The bar sits in the middle of the panel (50 units wide, 10 tall), filled a quarter.
    const DrawVertex* fill = &list.vertices()[8];
    // Each quad has four vertices, so index 8 is the start of the third one: panel 0 to 3,
    // background 4 to 7, fill 8 to 11. The bar runs from x 50 to 150, and a value of 0.25 ends the
    // fill at 50 + 0.25 * 100 = 75.
    EXPECT_FLOAT_EQ(fill[0].x, 50);
    EXPECT_FLOAT_EQ(fill[1].x, 75);
    // The returned matrix takes canvas units to clip space: the canvas's top right corner must
    // land on 1, 1, the top right of the screen.
    const auto corner = vp.Apply({1280, 720, 0});
    EXPECT_FLOAT_EQ(corner[0], 1);
    EXPECT_FLOAT_EQ(corner[1], 1);
    // Counts widgets, not quads: the bar counts once although it drew two.
    EXPECT_EQ(drawer->counts().widgets, 3);

    canvasObj->SetActive(false);
    DrawList none;
    drawer->DrawOverlay(scene, {1920, 1080, 1}, none, vp);
    EXPECT_EQ(none.itemCount(), 0u);
}

// DrawOverlay returns one matrix for the whole list, though each canvas may have its own unit
// size. The widgets of both canvases therefore have to be in one common space in the list, and
// only their place in pixels can be compared with RectOf().
TEST_F(SceneDrawerTest, ACanvasOfItsOwnScaleDrawsWhereItsWidgetsAreOnTheScreen) {
    // A phone held upright: a canvas that fits 400 units gets larger units than one that fits
    // 560; each widget's corner lands on its own rectangle's pixels all the same.
    const engine::ScreenInfo phone{1170, 2532, 3.0f};
    auto* wide = scene.CreateGameObject("Overlay");
    wide->AddComponent<engine::Canvas>();
    auto* narrow = scene.CreateGameObject("Hud");
    narrow->AddComponent<engine::Canvas>()->minWidth = 400;
    std::vector<engine::SpriteWidget*> widgets;
    for (engine::GameObject* canvas : {wide, narrow}) {
        auto* w = scene.CreateGameObject("Box", canvas)->AddComponent<engine::SpriteWidget>();
        w->sprite = "WindowDim";
        // The box hangs from the canvas's top right corner, 10 units in from each edge, so a wrong
        // scale shifts the corner checked below as well as the size.
        w->anchor = w->pivot = {1, 1};
        w->offset = {-10, -10};
        w->size = {56, 56};
        w->color = {static_cast<float>(widgets.size() + 1) / 255.0f, 0, 0, 1};
        widgets.push_back(w);
    }
    DrawList list;
    engine::Mat4 vp;
    drawer->DrawOverlay(scene, phone, list, vp);
    list.Build();
    ASSERT_EQ(list.itemCount(), 2u);
    // The this-> is needed: the new local name already hides the member inside its own
    // initializer.
    const ArtRegion& art = this->art.Region("WindowDim");
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        // RectOf() answers in the units of the widget's own canvas, and PixelsPerUnitOf() turns
        // those into screen pixels. Using one canvas's factor for the other's rectangle would be
        // off by a factor of 1.4.
        const engine::CanvasRect r = engine::WidgetRaycaster::RectOf(*widgets[i], phone);
        const float k = engine::WidgetRaycaster::PixelsPerUnitOf(*widgets[i], phone);
        // The list's corner through its matrix, in screen pixels.
        const DrawVertex& v = list.vertices()[i * 4 + 2];
        // Vertex i * 4 + 2 is the upper right corner of quad i, which relies on the quads coming
        // in the order the canvases were made. Clip space runs from -1 to 1, so a clip x of 0.5 is
        // pixel (0.5 + 1) / 2 * 1170 = 877.5. The expected side uses fx1 and fy1 because the art
        // may be trimmed within its box.
        const auto clip = vp.Apply({v.x, v.y, 0});
        EXPECT_NEAR((clip[0] + 1) / 2 * 1170, (r.x + r.width * art.fx1) * k, 0.05f) << i;
        EXPECT_NEAR((clip[1] + 1) / 2 * 2532, (r.y + r.height * art.fy1) * k, 0.05f) << i;
    }
    // The narrow canvas's box is the larger on the screen, by 560 / 400.
    const float wideK = engine::WidgetRaycaster::PixelsPerUnitOf(*widgets[0], phone);
    const float narrowK = engine::WidgetRaycaster::PixelsPerUnitOf(*widgets[1], phone);
    // A factor of 1.4: the 56-unit box on the narrow canvas covers as many pixels as a 78.4-unit
    // box would on the wide one.
    EXPECT_FLOAT_EQ(narrowK / wideK, 560.0f / 400.0f);
}

// Asks FitOf() for the size and extent a label would get, without drawing it. Each case must fit
// its box, and whether it got there by shrinking or wrapping is read from the resulting pixel size
// and height.
TEST_F(SceneDrawerTest, LabelTextsShrinkThenWrapToStayInsideTheirBox) {
    auto* canvasObj = scene.CreateGameObject("Window");
    canvasObj->AddComponent<engine::Canvas>();
    auto* label = scene.CreateGameObject("Text", canvasObj)->AddComponent<engine::LabelWidget>();
    label->fontSize = 30;
    // On this screen a canvas unit is one pixel, so a font size of 30 can be compared with pixel
    // sizes directly.
    const engine::ScreenInfo screen{1280, 720, 1};
    struct Case {
        const char* text;
        engine::Vec2 box;
        const char* what;
        bool shrinks, wraps;
    };
    const Case cases[] = {
        {"Upgrade", {300, 40}, "fits as it is", false, false},
        {"Nicht genug Dollar", {250, 40}, "a little too wide: shrinks on one line", true, false},
        {"Dollar gibt es fur besondere Gebaudestufen und fur Belohnungen",
         {260, 110},
         "far too wide: wraps",
         true,
         true},
        {"建築達到特定等級或領取獎勵即可獲得美元",
         {200, 80},
         "no spaces: wraps anywhere",
         true,
         true},
        {"Unbreakableverylongwordwithoutanyspaceatall", {120, 40}, "one long word", true, false},
    };
    for (const Case& c : cases) {
        label->text = c.text;
        label->size = c.box;
        const SceneDrawer::LabelFit fit = drawer->FitOf(*label, screen);
        EXPECT_TRUE(fit.Fits()) << c.what << ": " << fit.width << " x " << fit.height << " in "
                                << fit.boxWidth << " x " << fit.boxHeight;
        EXPECT_EQ(fit.pixelSize < 30, c.shrinks) << c.what;
        // Height stands in for the number of lines: 30 * 1.6 = 48 pixels, which a single line must
        // not pass and wrapped text must exceed even at its reduced size.
        EXPECT_EQ(fit.height > 30 * 1.6f, c.wraps) << c.what << ": " << fit.height;
        // It shrinks to three quarters at most before it wraps.
        if (c.shrinks && !c.wraps && std::string(c.what) != "one long word") {
            // Three quarters of 30 is 22.5, so 23 is the smallest whole size allowed on one line.
            // The long word is exempt, as it has no place to break and may have to go smaller to
            // fit.
            EXPECT_GE(fit.pixelSize, 23) << c.what;
        }
    }
}

// Three widgets cover the three outcomes: one partly inside the view is cut, one wholly outside is
// dropped, and one beside the view keeps its full size.
TEST_F(SceneDrawerTest, AScrollViewCutsWhatLiesUnderItToItsRectangle) {
    auto* canvasObj = scene.CreateGameObject("Window");
    canvasObj->AddComponent<engine::Canvas>();
    auto* viewObj = scene.CreateGameObject("List", canvasObj);
    auto* view = viewObj->AddComponent<engine::ScrollView>();
    view->anchor = {0, 0};
    view->pivot = {0, 0};
    view->offset = {100, 100};
    view->size = {200, 100};
    auto* rowObj = scene.CreateGameObject("Row", viewObj);
    auto* row = rowObj->AddComponent<engine::SpriteWidget>();
    row->sprite = "Coin";
    row->anchor = {0, 0};
    row->pivot = {0, 0};
    // The view covers x 100 to 300 and y 100 to 200. The row would cover x 50 to 150 and y 150 to
    // 250, so what remains is x 100 to 150 and y 150 to 200, half of it each way.
    row->offset = {-50, 50};  // sticks out left and above
    row->size = {100, 100};
    auto* outsideObj = scene.CreateGameObject("Gone", viewObj);
    auto* outside = outsideObj->AddComponent<engine::SpriteWidget>();
    outside->sprite = "Coin";
    outside->anchor = {0, 0};
    outside->pivot = {0, 0};
    outside->offset = {400, 0};  // wholly outside
    outside->size = {50, 50};
    // A sibling of the view is not cut.
    auto* freeObj = scene.CreateGameObject("Free", canvasObj);
    auto* free = freeObj->AddComponent<engine::SpriteWidget>();
    free->sprite = "Coin";
    free->anchor = {0, 0};
    free->pivot = {0, 0};
    free->size = {50, 50};

    DrawList list;
    engine::Mat4 vp;
    drawer->DrawOverlay(scene, {1280, 720, 1}, list, vp);
    // The row and the free sprite; the one at x 500 leaves no item at all. The row is drawn first,
    // so vertices 0 to 3 below are its quad.
    ASSERT_EQ(list.itemCount(), 2u);
    const DrawVertex* v = list.vertices().data();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < 4; ++i) {
        x0 = std::min(x0, v[i].x);
        y0 = std::min(y0, v[i].y);
        x1 = std::max(x1, v[i].x);
        y1 = std::max(y1, v[i].y);
    }
    EXPECT_FLOAT_EQ(x0, 100);  // cut at the view's left edge
    EXPECT_FLOAT_EQ(x1, 150);
    EXPECT_FLOAT_EQ(y0, 150);
    EXPECT_FLOAT_EQ(y1, 200);  // and at its top
    // The texture is cut with it: half of the sprite's width and height remain.
    const UvRect whole = art.Region("Coin").uv;
    float u0 = 1e9f, u1 = -1e9f;
    for (int i = 0; i < 4; ++i) {
        u0 = std::min(u0, v[i].u);
        u1 = std::max(u1, v[i].u);
    }
    // Half the width shown must take half the texture's width. Had only the positions been cut,
    // the whole coin would be squeezed into the remaining half.
    EXPECT_NEAR(u1 - u0, (whole.u1 - whole.u0) * 0.5f, 1e-5f);
}

// In a running game the camera's walk hands its canvases to the overlay of the same frame; a
// later frame looks again, so a canvas gone since is not drawn.
TEST(SceneDrawerFrameTest, OverlayFollowsTheCanvasesOfEachFrame) {
    TextShaper shaper(testing::GameFonts());
    GlyphAtlas glyphs(testing::GameFonts());
    TextLayout layout(shaper, glyphs);
    ArtAtlas art;
    ASSERT_TRUE(art.Plan(game::art::Entries()));
    SceneDrawer drawer(art, layout, glyphs, {});
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    auto* cam = engine.scene().CreateGameObject("Camera")->AddComponent<engine::Camera>();
    cam->SetScreen({1280, 720, 1});
    auto* hud = engine.scene().CreateGameObject("Hud");
    hud->AddComponent<engine::Canvas>();
    auto* icon = engine.scene().CreateGameObject("Icon", hud)->AddComponent<engine::SpriteWidget>();
    icon->sprite = "Coin";
    // One step of the engine and one full drawing, camera first: its walk finds the canvases that
    // DrawOverlay then uses, so the world list is filled here even though nobody reads it.
    auto frame = [&] {
        engine.AdvanceVirtual(1.0 / 30);
        DrawList world, overlay;
        engine::Mat4 vp;
        drawer.DrawCamera(engine.scene(), *cam, world);
        drawer.DrawOverlay(engine.scene(), cam->screen(), overlay, vp);
        return overlay.itemCount();
    };
    EXPECT_EQ(frame(), 1u);
    // Destroyed between two frames, so the second must not reuse the canvas remembered from the
    // first. Run under a memory checker, this would also show a stale pointer being followed.
    engine.scene().Destroy(hud);
    EXPECT_EQ(frame(), 0u);
}

// The game as it starts, every camera and the head-up display: a handful of draw calls.
TEST(SceneDrawerFrameTest, TheGameFrameStaysWithinThirtyDrawCalls) {
    TextShaper shaper(testing::GameFonts());
    GlyphAtlas glyphs(testing::GameFonts());
    TextLayout layout(shaper, glyphs);
    ArtAtlas art;
    ASSERT_TRUE(art.Plan(game::art::Entries()));
    art.SetTexture(1);
    GlyphTextures pages;
    TextureId next = 10;
    // Glyph pages get numbers from 11 up, apart from the art's 1, so text cannot merge into the
    // art's batches by sharing a texture number.
    pages.create = [&](int, const std::uint8_t*) { return ++next; };
    SceneDrawer drawer(art, layout, glyphs, pages);
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    app::StartGame(engine, {});
    // Two seconds of game time pass before drawing, so the frame measured is one of the game under
    // way and not its first.
    engine.AdvanceVirtual(2.0);
    engine::Camera* cam = engine::Camera::FindMain(engine.scene());
    ASSERT_NE(cam, nullptr);
    cam->SetScreen({1280, 720, 1});
    DrawList world, overlay;
    engine::Mat4 vp;
    drawer.DrawCamera(engine.scene(), *cam, world);
    drawer.DrawOverlay(engine.scene(), cam->screen(), overlay, vp);
    world.Build();
    overlay.Build();
    // Without these three checks an empty frame would pass the limit below. The counts are read
    // after both passes, since the sprites come from DrawCamera and the widgets from DrawOverlay.
    EXPECT_GT(drawer.counts().sprites, 0);
    EXPECT_GT(drawer.counts().labels, 0);
    EXPECT_GT(drawer.counts().widgets, 0);
    // One batch is one draw call, so the limit covers the world and the overlay together.
    EXPECT_LE(world.batches().size() + overlay.batches().size(), 30u);
}

// A window is drawn as one piece at every moment: while it grows into place, over another
// window, and frozen half-grown under the sign-in sheet (which stops the game's time), its
// frame's quad holds every quad of its layer (sprites and glyphs), the close button on the
// corner aside.
TEST(SceneDrawerFrameTest, AWindowDrawsItsContentInsideItsFrameAtEveryMomentOfItsOpening) {
    // The text and art objects serve all cases; only the clock and the engine are made anew for
    // each.
    TextShaper shaper(testing::GameFonts());
    GlyphAtlas glyphs(testing::GameFonts());
    TextLayout layout(shaper, glyphs);
    ArtAtlas art;
    ASSERT_TRUE(art.Plan(game::art::Entries()));
    SceneDrawer drawer(art, layout, glyphs, {});
    struct Case {
        const char* what;
        std::vector<const char*> presses;  // one frame after each
        const char* window;                // the window checked, under "Windows"
        int framesAfter;
    };
    const Case cases[] = {
        {"alone, its first frame", {"settings"}, "Settings", 0},
        {"alone, open", {"settings"}, "Settings", 30},
        {"the upgrade window growing", {"upgrade:floor:1"}, "UpgradeWindow", 2},
        {"the roster growing", {"manager:floor:1"}, "ManagerWindow", 1},
        {"under the sign-in sheet", {"settings", "login"}, "Settings", 30},
        {"the export over the settings", {"settings", "export"}, "SaveTransfer", 0},
        {"over the shop", {"shop", "buyChip:3", "buy"}, "NotEnoughDollars", 1},
        {"the shop under it", {"shop", "buyChip:3", "buy"}, "ShopWindow", 1},
    };
    // Two colours written onto the panel and its close button so that their quads can be found
    // again in the list. The values are whole steps of 1 / 255 and come back as exactly these
    // bytes.
    constexpr Rgba8 kFrameMark{3, 5, 7, 255}, kCloseMark{9, 11, 13, 255};
    for (const Case& c : cases) {
        // A new game for each case, so windows opened by one case cannot still be open in the
        // next.
        engine::VirtualClock clock;
        engine::Engine engine(clock);
        app::StartGame(engine, {});
        engine.AdvanceVirtual(2.0);
        if (game::Tutorial::Instance) game::Tutorial::Instance->Skip();
        // Press() returns an empty string on success, and anything else becomes the failure text.
        // Every press is followed by a frame, so even a case with framesAfter 0 is drawn one frame
        // after its last press; 30 adds about a second, enough to compare an open window with a
        // growing one.
        for (const char* name : c.presses) {
            ASSERT_EQ(app::UiButtons::Press(engine, name), "") << c.what << ": " << name;
            engine.AdvanceVirtual(1.0 / 30);
        }
        for (int i = 0; i < c.framesAfter; ++i) engine.AdvanceVirtual(1.0 / 30);
        engine::GameObject* windows = engine.scene().Find(game::menu::kWindows);
        ASSERT_NE(windows, nullptr);
        engine::GameObject* root = windows->FindChild(c.window);
        ASSERT_NE(root, nullptr) << c.what;
        ASSERT_TRUE(root->activeInHierarchy()) << c.what;
        engine::GameObject* panel = root->FindChild(game::window::kPanel);
        ASSERT_NE(panel, nullptr) << c.what;
        panel->GetComponent<engine::SpriteWidget>()->color = {3 / 255.0f, 5 / 255.0f, 7 / 255.0f,
                                                              1};
        // The close button sits across the frame's corner and may stick out, so it gets its own
        // mark and is passed over below.
        panel->FindChild(game::window::kClose)->GetComponent<engine::SpriteWidget>()->color = {
            9 / 255.0f, 11 / 255.0f, 13 / 255.0f, 1};

        DrawList overlay;
        engine::Mat4 vp;
        drawer.DrawOverlay(engine.scene(), {1280, 720, 1}, overlay, vp);
        overlay.Build();
        const DrawList::Item* frame = nullptr;
        for (const DrawList::Item& item : overlay.items())
            if (overlay.vertices()[item.firstVertex].colour == kFrameMark) frame = &item;
        ASSERT_NE(frame, nullptr) << c.what;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        // Goes over vertexCount and not a fixed four corners, so the bounds hold however many
        // vertices the frame's item has.
        for (std::uint32_t v = 0; v < frame->vertexCount; ++v) {
            const DrawVertex& p = overlay.vertices()[frame->firstVertex + v];
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        // The top 16 bits of the sort key are the layer. Comparing only those keeps every quad
        // drawn with this window and leaves out windows and sheets on other layers, which may well
        // lie outside this frame.
        const std::uint64_t layer = frame->sortKey >> 48;
        int inLayer = 0;
        for (const DrawList::Item& item : overlay.items()) {
            if (item.sortKey >> 48 != layer) continue;
            const Rgba8 colour = overlay.vertices()[item.firstVertex].colour;
            // Quads with alpha 0 cannot be seen, so they may lie anywhere. The first vertex's
            // colour stands for the whole item.
            if (colour == kCloseMark || colour.a == 0) continue;
            ++inLayer;
            for (std::uint32_t v = 0; v < item.vertexCount; ++v) {
                const DrawVertex& p = overlay.vertices()[item.firstVertex + v];
                // Half a canvas unit of slack absorbs rounding while the window is scaled, and is
                // too little to hide content that is visibly out of place.
                EXPECT_TRUE(p.x >= x0 - 0.5f && p.x <= x1 + 0.5f && p.y >= y0 - 0.5f &&
                            p.y <= y1 + 0.5f)
                    << c.what << ": a quad at (" << p.x << ", " << p.y << ") outside the frame ("
                    << x0 << ", " << y0 << ") - (" << x1 << ", " << y1 << ")";
            }
        }
        // The frame and the title at least, and what the window holds.
        EXPECT_GT(inLayer, 5) << c.what;
        // A tap meets its buttons where they are drawn: inside the frame too.
        const std::string prefix = std::string(game::menu::kWindows) + "/" + c.window + "/";
        // Compares the path from its start, so only buttons inside this window count and not those
        // of another window open at the same time. The rectangles are computed for the same 1280 x
        // 720 screen as the drawing, so they can be held against the frame's bounds directly.
        for (const app::UiButtons::Button& b : app::UiButtons::Reachable(engine)) {
            if (b.path.rfind(prefix, 0) != 0 || b.object->name == game::window::kClose) continue;
            const engine::CanvasRect r = engine::WidgetRaycaster::RectOf(
                *b.object->GetComponent<engine::Widget>(), {1280, 720, 1});
            EXPECT_TRUE(r.x >= x0 - 0.5f && r.x + r.width <= x1 + 0.5f && r.y >= y0 - 0.5f &&
                        r.y + r.height <= y1 + 0.5f)
                << c.what << ": " << b.path << " takes taps outside the frame";
        }
    }
}

// Checks each region against its entry first, then all regions against each other and the page.
// The white and missing regions take up room too, so they join the second part.
TEST(ArtAtlasTest, PacksEveryEntryApartInsideThePage) {
    ArtAtlas atlas;
    ASSERT_TRUE(atlas.Plan(game::art::Entries()));
    std::vector<const ArtRegion*> regions{&atlas.White(), &atlas.MissingRegion()};
    for (const art::Entry& e : game::art::Entries()) {
        ASSERT_TRUE(atlas.Has(e.name)) << e.name;
        const ArtRegion& r = atlas.Region(e.name);
        EXPECT_EQ(r.entry, &e);
        // The region is the box trimmed to the drawing: inside the box, around all it draws
        // there, its pixels as many as its part of the box takes at the atlas's scale.
        const float bx0 = -e.pivotX * e.width, bx1 = (1 - e.pivotX) * e.width;
        // The box in the entry's own units, with the pivot at 0: a width of 40 and a pivotX of 0.5
        // give -20 to 20.
        const float by0 = -e.pivotY * e.height, by1 = (1 - e.pivotY) * e.height;
        EXPECT_TRUE(bx0 <= r.x0 && r.x0 < r.x1 && r.x1 <= bx1) << e.name;
        EXPECT_TRUE(by0 <= r.y0 && r.y0 < r.y1 && r.y1 <= by1) << e.name;
        DrawList drawn;
        // Draws the entry into a plain list to learn what it really covers, independently of the
        // trimming being tested.
        e.draw(art::Pen(drawn, DrawKey{}));
        for (const DrawVertex& v : drawn.vertices()) {
            // Drawing beyond the box does not count, so each vertex is first limited to the box's
            // edge: with the box starting at -20, a vertex at -25 only asks the region to reach
            // -20.
            EXPECT_LE(r.x0, std::max(v.x, bx0)) << e.name;
            EXPECT_GE(r.x1, std::min(v.x, bx1)) << e.name;
            EXPECT_LE(r.y0, std::max(v.y, by0)) << e.name;
            EXPECT_GE(r.y1, std::min(v.y, by1)) << e.name;
        }
        // A region has whole pixels, so its size may differ from the scaled size by up to one.
        EXPECT_NEAR(r.width, (r.x1 - r.x0) * atlas.scale(), 1.0f) << e.name;
        EXPECT_NEAR(r.fx1 - r.fx0, (r.x1 - r.x0) / e.width, 1e-5f) << e.name;
        regions.push_back(&r);
    }
    // Compares addresses: an unknown name gives the very same region object and not a copy of it.
    EXPECT_EQ(&atlas.Region("no such sprite"), &atlas.MissingRegion());
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const ArtRegion& a = *regions[i];
        EXPECT_GE(a.x, ArtAtlas::kPadding);
        EXPECT_LE(a.x + a.width + ArtAtlas::kPadding, atlas.pageWidth());
        EXPECT_LE(a.y + a.height + ArtAtlas::kPadding, atlas.pageHeight());
        for (std::size_t j = i + 1; j < regions.size(); ++j) {
            const ArtRegion& b = *regions[j];
            // Two rectangles are apart when a gap separates them along at least one axis. The gap
            // is a full kPadding, so that texture filtering at one drawing's edge does not pick up
            // its neighbour's pixels.
            const bool apart = a.x + a.width + ArtAtlas::kPadding <= b.x ||
                               b.x + b.width + ArtAtlas::kPadding <= a.x ||
                               a.y + a.height + ArtAtlas::kPadding <= b.y ||
                               b.y + b.height + ArtAtlas::kPadding <= a.y;
            EXPECT_TRUE(apart) << "regions " << i << " and " << j << " touch";
        }
    }
}

TEST(ArtAtlasTest, TheGamesArtFillsAPageOfTheBudgetAtACrispScale) {
    ArtAtlas atlas;
    ASSERT_TRUE(atlas.Plan(game::art::Entries()));
    EXPECT_GE(atlas.scale(), ArtAtlas::kMinCrispScale);
    EXPECT_EQ(atlas.pageWidth(), ArtAtlas::kPreferredPageWidth);
    EXPECT_LE(atlas.pageHeight(), ArtAtlas::kPreferredPageHeight);
    // The page is only as tall as the packing needs, and the packing wastes little of it.
    double area = 0;
    // Adds up the room each region takes with padding on all sides, and checks on the way that its
    // texture coordinates are its pixel edges divided by the page's size.
    auto add = [&](const ArtRegion& r) {
        area += (r.width + 2.0 * ArtAtlas::kPadding) * (r.height + 2.0 * ArtAtlas::kPadding);
        EXPECT_FLOAT_EQ(r.uv.u0 * atlas.pageWidth(), static_cast<float>(r.x));
        EXPECT_FLOAT_EQ(r.uv.v1 * atlas.pageHeight(), static_cast<float>(r.y + r.height));
    };
    add(atlas.MissingRegion());
    for (const art::Entry& e : game::art::Entries()) add(atlas.Region(e.name));
    // The white region is not in the sum, which can only lower the share, so the limit is met
    // without its help.
    EXPECT_GT(area / (static_cast<double>(atlas.pageWidth()) * atlas.pageHeight()), 0.9);
}

// Each drawing is 200 units a side, so at 2 pixels a unit it would take 400 x 400 pixels, and
// forty of them 6.4 million before padding. Planning must still succeed, by lowering the scale and
// not by exceeding the largest page.
TEST(ArtAtlasTest, ScalesDownWhenTheArtDoesNotFitAtFullSize) {
    static const auto huge = [](const art::Pen& pen) {
        pen.Rect(-100, -100, 100, 100, {255, 255, 255, 255});
    };
    std::vector<art::Entry> entries;
    static std::vector<std::string> names;
    // The list is static and outlives a run, so it is emptied in case the test is repeated in one
    // process. All names are made before an entry is given one, so the vector no longer grows and
    // moves its strings by then.
    names.clear();
    for (int i = 0; i < 40; ++i) names.push_back("big" + std::to_string(i));
    for (int i = 0; i < 40; ++i)
        entries.push_back({names[static_cast<std::size_t>(i)], huge, 1000, 1000});
    ArtAtlas atlas;
    ASSERT_TRUE(atlas.Plan(entries));
    EXPECT_LT(atlas.scale(), 2.0f);
    EXPECT_LE(atlas.pageWidth(), ArtAtlas::kMaxPageSize);
    EXPECT_LE(atlas.pageHeight(), ArtAtlas::kMaxPageSize);
}

}  // namespace
}  // namespace renderer

#include "renderer/scene/SceneRenderer.h"

namespace {

// Mip levels only where the art is shrunk past two atlas pixels a screen pixel.
TEST(SceneRendererMipmaps, OnlyViewsThatShrinkTheArtEnoughUseThem) {
    // The orthographic cases come down to one product: world units per screen pixel times atlas
    // pixels per unit. The screen's 720 pixels of height are the divisor throughout.
    engine::Scene scene;
    auto* cam = scene.CreateGameObject("camera")->AddComponent<engine::Camera>();
    cam->SetScreen({1280, 720, 1.0f});
    struct Case {
        bool orthographic;
        float halfHeight;
        float atlasPixelsPerUnit;
        bool mipmaps;
    };
    // For a half height of 430 it is 860 / 720 * 1.25 = 1.49; for 576 it is 1152 / 720 * 1.25 = 2,
    // which still does without; for 600 it is 2.08, just past the limit. The fourth case passes it
    // through denser art, 860 / 720 * 4 = 4.78. The perspective case has the first one's numbers,
    // so only the projection makes the difference.
    const Case cases[] = {
        {true, 430, 1.25f, false},  // the game's 2D view: 1.5 atlas pixels a screen pixel
        {true, 576, 1.25f, false},  // exactly 2
        {true, 600, 1.25f, true},  {true, 430, 4.0f, true},
        {false, 430, 1.25f, true},  // perspective: what is far is small
    };
    // One camera serves all cases, so both the projection and the size are set every time and
    // nothing carries over.
    for (const Case& c : cases) {
        cam->orthographic = c.orthographic;
        cam->orthographicSize = c.halfHeight;
        EXPECT_EQ(renderer::SceneRenderer::NeedsMipmaps(*cam, c.atlasPixelsPerUnit), c.mipmaps)
            << c.halfHeight << " " << c.atlasPixelsPerUnit;
    }
}

}  // namespace
