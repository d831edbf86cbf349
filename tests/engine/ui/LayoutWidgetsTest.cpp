/*
 * Drives grid and scroll view layout in a real scene and compares the resulting rectangles with
 * hand-computed positions. Canvas rectangles have their origin at the bottom left with y growing
 * up, while the expected values count down from the top left corner, so CellCentre and
 * ContentCorner convert between the two. Grids are laid out either by calling Reposition or by
 * running a frame; scroll views are driven by hand through BeginDrag, Drag, Step and EndDrag, with
 * the time passed to Step, so the speeds are exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::Vec2;

// The clock is declared before the engine because the engine is constructed from it, and members
// are initialised in declaration order.
struct World {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene() { return engine.scene(); }
};

// The centre of a child's rectangle relative to the grid's top-left corner (+y down).
Vec2 CellCentre(const engine::Widget& w) {
    const engine::CanvasRect grid{0, -1000, 1000, 1000};  // top-left corner at (0, 0)
    const engine::CanvasRect r = w.Layout(grid);
    // The sign flips because canvas y grows up: a centre 25 units below the top has canvas y -25
    // and reads as 25 here.
    return {r.x + r.width / 2, -(r.y + r.height / 2)};
}

TEST(Grid, PlacesChildrenInCellsByRowsOrColumns) {
    struct Case {
        engine::GridArrangement arrangement;
        int maxPerLine;
        std::vector<Vec2> centres;  // of five children, cells 100x50 with 10x4 spacing
        Vec2 content;
    };
    using engine::GridArrangement;
    // One cell plus spacing is 110 x 54. By rows of 2, the fourth child is in column 1, row 1, so
    // its centre is 110 + 50 = 160 across and 54 + 25 = 79 down. Content counts spacing only
    // between cells: 2 * 100 + 10 = 210 wide and 3 * 50 + 2 * 4 = 158 high. A maxPerLine of 0
    // means one line without a limit.
    const std::vector<Case> cases = {
        {GridArrangement::Rows,
         2,
         {{50, 25}, {160, 25}, {50, 79}, {160, 79}, {50, 133}},
         {210, 158}},
        {GridArrangement::Columns,
         2,
         {{50, 25}, {50, 79}, {160, 25}, {160, 79}, {270, 25}},
         {320, 104}},
        {GridArrangement::Rows,
         0,
         {{50, 25}, {160, 25}, {270, 25}, {380, 25}, {490, 25}},
         {540, 50}},
        {GridArrangement::Columns,
         0,
         {{50, 25}, {50, 79}, {50, 133}, {50, 187}, {50, 241}},
         {100, 266}},
    };
    for (const Case& c : cases) {
        World w;
        auto* gridObject = w.scene().CreateGameObject("Grid");
        auto* grid = gridObject->AddComponent<engine::Grid>();
        grid->arrangement = c.arrangement;
        grid->maxPerLine = c.maxPerLine;
        grid->cellSize = {100, 50};
        grid->spacing = {10, 4};
        grid->resizeToContent = true;
        std::vector<engine::Widget*> items;
        for (int i = 0; i < 5; ++i) {
            auto* item = w.scene()
                             .CreateGameObject("Item", gridObject)
                             ->AddComponent<engine::SpriteWidget>();
            item->size = {30, 20};  // kept: the item is centred in its cell
            items.push_back(item);
        }
        w.scene().CreateGameObject("NoWidget", gridObject);  // takes no cell
        EXPECT_EQ(grid->Reposition(), 5);
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(CellCentre(*items[i]), c.centres[i])
                << "maxPerLine " << c.maxPerLine << " item " << i;
            EXPECT_EQ(items[i]->size, (Vec2{30, 20}));
        }
        EXPECT_EQ(grid->size, c.content) << "maxPerLine " << c.maxPerLine;
    }
}

TEST(Grid, InactiveChildrenLeaveNoGapUnlessAskedAndLayoutFollowsEachFrame) {
    World w;
    auto* gridObject = w.scene().CreateGameObject("Grid");
    auto* grid = gridObject->AddComponent<engine::Grid>();
    grid->cellSize = {100, 50};
    std::vector<engine::Widget*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(
            w.scene().CreateGameObject("Item", gridObject)->AddComponent<engine::SpriteWidget>());
    items[0]->gameObject().SetActive(false);
    w.engine.RunFrame(1.0 / 30);  // the grid lays out in its Update
    // The hidden first child gives up its cell, so the second child moves into the first cell and
    // the third into the next, at 100 + 50 = 150.
    EXPECT_EQ(CellCentre(*items[1]), (Vec2{50, 25}));
    EXPECT_EQ(CellCentre(*items[2]), (Vec2{150, 25}));

    // Now the inactive child keeps its cell and is counted, which pushes the second child back to
    // 150.
    grid->hideInactive = false;
    EXPECT_EQ(grid->Reposition(), 3);
    EXPECT_EQ(CellCentre(*items[1]), (Vec2{150, 25}));
    EXPECT_EQ(grid->ContentSize(0), (Vec2{0, 0}));
}

// A 300 x 400 scroll view with a single content widget of the given size. The scene in w owns both
// objects; view and content only point into it.
struct Scroller {
    World w;
    engine::ScrollView* view;
    engine::Widget* content;
    explicit Scroller(Vec2 contentSize, bool horizontal = false, bool vertical = true) {
        auto* go = w.scene().CreateGameObject("Scroll");
        view = go->AddComponent<engine::ScrollView>();
        view->size = {300, 400};
        view->horizontal = horizontal;
        view->vertical = vertical;
        content = w.scene().CreateGameObject("Content", go)->AddComponent<engine::SpriteWidget>();
        content->size = contentSize;
    }
    // The content's top-left corner relative to the viewport's top-left corner.
    Vec2 ContentCorner() const {
        const engine::CanvasRect viewport{0, 0, 300, 400};
        const engine::CanvasRect r = content->Layout(viewport);
        // The content's top edge is r.y + r.height and the viewport's is 400, so the difference is
        // 0 at the start and grows as the content is pushed up: scrolled by 250, the corner is 250
        // above the viewport's top.
        return {r.x, r.y + r.height - 400};
    }
};

TEST(ScrollView, DragMovesTheContentWithThePointerWithinItsSize) {
    struct Case {
        Vec2 contentSize;
        bool horizontal, vertical;
        Vec2 drag;
        Vec2 scroll;
    };
    // The scroll range is content minus view: 1000 - 400 = 600 down and 1000 - 300 = 700 across,
    // or 0 when the content is smaller. Scroll x grows when the pointer moves left, scroll y when
    // it moves up.
    const std::vector<Case> cases = {
        {{300, 1000}, false, true, {0, 250}, {0, 250}},      // pointer up: further down the list
        {{300, 1000}, false, true, {0, 900}, {0, 600}},      // stops at the end
        {{300, 1000}, false, true, {0, -50}, {0, 0}},        // and at the start
        {{300, 200}, false, true, {0, 100}, {0, 0}},         // content smaller than the view
        {{1000, 1000}, true, false, {-120, 300}, {120, 0}},  // only the enabled axis moves
        {{1000, 1000}, true, true, {-900, 900}, {700, 600}},
    };
    for (const Case& c : cases) {
        Scroller s(c.contentSize, c.horizontal, c.vertical);
        s.view->BeginDrag();
        // Two halves show that drags add up: {0, 900} brings 450 first, and the second half runs
        // into the limit of 600.
        s.view->Drag({c.drag.x / 2, c.drag.y / 2});
        s.view->Drag({c.drag.x / 2, c.drag.y / 2});
        s.view->EndDrag();
        EXPECT_EQ(s.view->scroll(), c.scroll) << c.drag.x << "," << c.drag.y;
        EXPECT_EQ(s.ContentCorner(), (Vec2{-c.scroll.x, c.scroll.y}));
    }
}

TEST(ScrollView, GlidesAfterTheReleaseSlowsDownAndStopsAtTheEnd) {
    Scroller s({300, 1000});
    s.view->BeginDrag();
    s.view->Drag({0, 10});
    // During a drag, Step only measures the speed, here 10 units in 0.02 s, and leaves the scroll
    // to Drag.
    s.view->Step(0.02f);  // 500 units a second
    EXPECT_FLOAT_EQ(s.view->velocity().y, 500.0f);
    s.view->EndDrag();

    s.view->Step(0.1f);
    // The drag's 10 plus 500 * 0.1 = 50: this step still moves at the full release speed and the
    // slowing shows afterwards.
    EXPECT_FLOAT_EQ(s.view->scroll().y, 60.0f);
    EXPECT_LT(s.view->velocity().y, 500.0f);  // slowing down
    float last = s.view->scroll().y;
    // The speed must reach exactly zero, not just get close. The limit of 300 steps, 6 seconds of
    // glide, keeps a failure from looping forever.
    for (int i = 0; i < 300 && s.view->velocity().y != 0.0f; ++i) {
        s.view->Step(0.02f);
        EXPECT_GE(s.view->scroll().y, last);
        last = s.view->scroll().y;
    }
    EXPECT_EQ(s.view->velocity().y, 0.0f);  // came to rest
    EXPECT_LT(s.view->scroll().y, 600.0f);

    // A fast fling ends at the end, not past it.
    s.view->BeginDrag();
    // 100 units in 0.01 s is 10000 units a second, twenty times the first release.
    s.view->Drag({0, 100});
    s.view->Step(0.01f);
    s.view->EndDrag();
    for (int i = 0; i < 100; ++i) s.view->Step(0.02f);
    EXPECT_EQ(s.view->scroll().y, 600.0f);
    EXPECT_EQ(s.view->velocity().y, 0.0f);

    // Without inertia the content stays where it was let go.
    s.view->inertia = false;
    s.view->BeginDrag();
    // The content rests at the end, 600, so dragging back by 100 gives 500, and the step after the
    // release must add nothing to it.
    s.view->Drag({0, -100});
    s.view->Step(0.01f);
    s.view->EndDrag();
    s.view->Step(0.02f);
    EXPECT_EQ(s.view->scroll().y, 500.0f);
}

}  // namespace
