#include <gtest/gtest.h>

#include "renderer/DrawList.h"

namespace {

using renderer::DrawKey;
using renderer::DrawList;
using renderer::DrawMode;

// The first vertex's x of each quad, in the order the index buffer draws them.
std::vector<float> DrawnOrder(const DrawList& list) {
    std::vector<float> xs;
    for (std::size_t i = 0; i < list.indices().size(); i += 6)
        xs.push_back(list.vertices()[list.indices()[i]].x);
    return xs;
}

TEST(DrawList, SortsByLayerThenOrderKeepingSubmissionForEqualKeys) {
    DrawList list;
    // x tags each quad; keys (layer, order).
    const struct {
        float x;
        int layer, order;
    } quads[] = {{0, 1, 0}, {1, 0, 5}, {2, 0, -3}, {3, 0, 5}, {4, -2, 100}, {5, 1, -1}};
    for (auto q : quads) list.AddRect(q.x, 0, q.x + 1, 1, 0, {}, {q.layer, q.order});
    list.Build();
    EXPECT_EQ(DrawnOrder(list), (std::vector<float>{4, 2, 1, 3, 5, 0}));
    ASSERT_EQ(list.batches().size(), 1u);  // all untextured colour: one draw call
    EXPECT_EQ(list.batches()[0].indexCount, 36u);
}

TEST(DrawList, BatchesRunsOfEqualStateAndSplitsWhereStateChanges) {
    DrawList list;
    // Interleaved submissions of two atlases at one key group into two batches.
    for (int i = 0; i < 10; ++i)
        list.AddRect(float(i), 0, float(i) + 1, 1, 0, {}, {0, 0, renderer::TextureId(1 + i % 2)});
    // Text over them on the UI layer, then an atlas-2 triangle on the world layer one order up.
    list.AddRect(50, 0, 51, 1, 0, {}, {5, 0, 3, DrawMode::AlphaMask});
    list.AddTriangle({engine::Vec3{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {0, 1, 2});
    list.Build();
    const auto& b = list.batches();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].texture, 1u);
    EXPECT_EQ(b[0].indexCount, 30u);
    // The atlas-2 quads at (0,0) and the atlas-2 triangle at (0,1) share one run.
    EXPECT_EQ(b[1].texture, 2u);
    EXPECT_EQ(b[1].indexCount, 33u);
    EXPECT_EQ(b[2].texture, 3u);
    EXPECT_EQ(b[2].mode, DrawMode::AlphaMask);
    EXPECT_FALSE(b[2].depthTest);
    EXPECT_EQ(b[2].firstIndex, 63u);
    // ... and a second Build after Clear starts afresh.
    list.Clear();
    list.AddRect(0, 0, 1, 1, 0, {}, {0, 0, 0, DrawMode::Colour, true});
    list.Build();
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_TRUE(list.batches()[0].depthTest);
    EXPECT_EQ(list.indices().size(), 6u);
}

}  // namespace
