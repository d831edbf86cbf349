/*
 * Drives a GlyphAtlas with glyph ids from a real TextShaper and checks where the glyphs land and
 * what is handed over for upload. Get rasterises and caches a glyph on first request, Find only
 * looks it up, and TakeDirtyRegions drains the queue of new pages and bitmaps. The tests therefore
 * depend on call order: a Find meant to tell whether a glyph is new must come before its Get, and
 * each drain sets the starting point for the next check. Small page sizes are chosen to force
 * several pages or a glyph that cannot fit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "TextFixture.h"
#include "engine/log/Log.h"
#include "renderer/text/GlyphAtlas.h"
#include "renderer/text/TextShaper.h"

namespace renderer {
namespace {

using testing::GameFonts;

// Rectangles that only share an edge do not overlap: with x 0 and width 10 beside x 10, the test
// 10 < 0 + 10 is false. Glyphs may thus be packed edge to edge.
bool Overlap(const AtlasRect& a, const AtlasRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Touching the outer edge is allowed, so x 246 with width 10 still fits a page of 256.
bool Inside(const AtlasRect& inner, const AtlasRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Glyphs of several scripts and sizes, as a language switch would ask for.
std::vector<ShapedGlyph> ManyGlyphs(int& countOut) {
    TextShaper shaper(GameFonts());
    std::vector<ShapedGlyph> glyphs;
    // A glyph id means something only within its font, so the pair is what makes a glyph distinct.
    std::set<std::pair<int, std::uint32_t>> seen;
    ShapeOptions options;
    for (const char* text : {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                             "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяґєії",
                             "雇用經理倉庫等級仓库等级経営者を雇うレベル매니저고용창고레벨",
                             "مديرالمستودعالمستوى", "मैनेजरनियुक्तकरेंगोदामस्तर"}) {
        const ShapedLine line = shaper.Shape(text, options);
        for (const ShapedGlyph& g : line.glyphs)
            if (seen.insert({g.font, g.glyph}).second) glyphs.push_back(g);
    }
    countOut = static_cast<int>(glyphs.size());
    return glyphs;
}

TEST(GlyphAtlasTest, PacksHundredsOfGlyphsWithoutOverlapAndReusesThem) {
    int distinct = 0;
    const std::vector<ShapedGlyph> glyphs = ManyGlyphs(distinct);
    ASSERT_GT(distinct, 150);
    // Small pages, so that the atlas has to open more than one.
    GlyphAtlas atlas(GameFonts(), 256, 1);
    // The pixel size is part of the key: 151 distinct glyphs at three sizes already give 453
    // entries, above the 450 asked for below.
    std::vector<std::tuple<int, std::uint32_t, int>> keys;
    for (int size : {14, 24, 40})
        for (const ShapedGlyph& g : glyphs) {
            atlas.Get(g.font, g.glyph, size);
            keys.emplace_back(g.font, g.glyph, size);
        }
    ASSERT_GT(keys.size(), 450u);
    EXPECT_GT(atlas.PageCount(), 1);
    EXPECT_EQ(atlas.CachedCount(), keys.size());

    std::vector<const AtlasGlyph*> placed;
    for (const auto& [font, glyph, size] : keys) {
        const AtlasGlyph* a = atlas.Find(font, glyph, size);
        ASSERT_NE(a, nullptr);
        // A glyph with nothing to draw still has a cache entry, but no rectangle worth checking.
        if (!a->drawable()) continue;
        const AtlasRect page{0, 0, atlas.PageSize(), atlas.PageSize()};
        EXPECT_TRUE(Inside(a->rect, page));
        // Texture coordinates are fractions of the page: x 64 on a page of 256 is 0.25, and
        // multiplying back must give the pixel again.
        EXPECT_FLOAT_EQ(a->u0 * static_cast<float>(atlas.PageSize()),
                        static_cast<float>(a->rect.x));
        EXPECT_FLOAT_EQ(a->v1 * static_cast<float>(atlas.PageSize()),
                        static_cast<float>(a->rect.y + a->rect.height));
        placed.push_back(a);
    }
    ASSERT_GT(placed.size(), 400u);
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (placed[i]->page == placed[j]->page) {
                ASSERT_FALSE(Overlap(placed[i]->rect, placed[j]->rect)) << i << " and " << j;
            }

    // The bitmaps really were handed over: every placed glyph comes with its ink, once, after
    // its page.
    const auto uploads = atlas.TakeDirtyRegions();
    // Regions are replayed in order, as an uploader would do it. A glyph region whose page has not
    // been announced yet would have no texture to go into.
    std::vector<bool> pageMade(static_cast<std::size_t>(atlas.PageCount()), false);
    std::size_t glyphUploads = 0;
    for (const AtlasDirtyRegion& u : uploads) {
        if (u.newPage) {
            pageMade[static_cast<std::size_t>(u.page)] = true;
            continue;
        }
        ASSERT_TRUE(pageMade[static_cast<std::size_t>(u.page)]);
        // One byte per pixel with no row padding, so a 10 by 12 glyph carries 120 bytes.
        ASSERT_EQ(u.pixels.size(), static_cast<std::size_t>(u.rect.width) * u.rect.height);
        EXPECT_GT(
            std::count_if(u.pixels.begin(), u.pixels.end(), [](std::uint8_t p) { return p != 0; }),
            0);
        ++glyphUploads;
    }
    EXPECT_EQ(glyphUploads, placed.size());

    // A second pass finds everything cached: nothing is rasterised again, nothing moves.
    const std::size_t rasterised = atlas.RasterisedCount();
    // Copied by value, because placed holds pointers into the cache. Comparing an entry with
    // itself after the second pass would prove nothing.
    const AtlasGlyph first = *placed.front();
    for (const auto& [font, glyph, size] : keys) atlas.Get(font, glyph, size);
    EXPECT_EQ(atlas.RasterisedCount(), rasterised);
    EXPECT_EQ(atlas.CachedCount(), keys.size());
    EXPECT_EQ(placed.front()->rect.x, first.rect.x);
    EXPECT_EQ(placed.front()->page, first.page);
}

TEST(GlyphAtlasTest, HandsOverEachNewGlyphOnceAfterItsPage) {
    TextShaper shaper(GameFonts());
    GlyphAtlas atlas(GameFonts(), 512, 1);
    // A new atlas has nothing to upload; the first page is announced only once glyphs have been
    // requested.
    EXPECT_TRUE(atlas.TakeDirtyRegions().empty());
    const ShapedLine warehouse = shaper.Shape("Warehouse", ShapeOptions{});
    for (const ShapedGlyph& g : warehouse.glyphs) atlas.Get(g.font, g.glyph, 24);
    auto regions = atlas.TakeDirtyRegions();
    ASSERT_GT(regions.size(), 1u);
    EXPECT_TRUE(regions[0].newPage);  // the texture must be made first
    EXPECT_TRUE(regions[0].pixels.empty());
    // Taking the regions empties the queue, so a caller that drops them does not get them again.
    EXPECT_TRUE(atlas.TakeDirtyRegions().empty());

    // New glyphs on an existing page: exactly their rectangles, with their bitmaps.
    const ShapedLine bank = shaper.Shape("Bank 42", ShapeOptions{});
    std::vector<AtlasRect> added;
    for (const ShapedGlyph& g : bank.glyphs) {
        // This has to be asked before Get, which would add the glyph and make every one look
        // known. The "a" already cached from "Warehouse" is left out this way.
        const bool known = atlas.Find(g.font, g.glyph, 24) != nullptr;
        const AtlasGlyph& a = atlas.Get(g.font, g.glyph, 24);
        if (!known && a.drawable()) added.push_back(a.rect);
    }
    ASSERT_FALSE(added.empty());
    regions = atlas.TakeDirtyRegions();
    // Equal counts also mean that no second page was opened, as that would add a region of its
    // own. The loop below relies on regions arriving in the order of the Get calls.
    ASSERT_EQ(regions.size(), added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        EXPECT_FALSE(regions[i].newPage);
        EXPECT_EQ(regions[i].rect.x, added[i].x);
        EXPECT_EQ(regions[i].rect.y, added[i].y);
        EXPECT_EQ(regions[i].pixels.size(),
                  static_cast<std::size_t>(added[i].width) * added[i].height);
    }

    // Cached glyphs hand over nothing.
    for (const ShapedGlyph& g : bank.glyphs) atlas.Get(g.font, g.glyph, 24);
    EXPECT_TRUE(atlas.TakeDirtyRegions().empty());
}

TEST(GlyphAtlasTest, BadRequestsAreLoggedAndCachedAsNothingToDraw) {
    GlyphAtlas atlas(GameFonts(), 64, 1);
    engine::ScopedLogCapture log;
    // A real glyph id, so that each request below fails for its size or font and not for the
    // glyph.
    const std::uint32_t a = TextShaper(GameFonts()).Shape("A", ShapeOptions{}).glyphs.at(0).glyph;
    EXPECT_FALSE(atlas.Get(0, a, 200).drawable());  // larger than a page
    EXPECT_FALSE(atlas.Get(99, a, 20).drawable());  // no such font
    EXPECT_FALSE(atlas.Get(0, a, 0).drawable());    // no such size
    EXPECT_EQ(log.sink().entries.size(), 3u);
    // The failure was cached under this font, glyph and size, so asking again neither retries nor
    // logs.
    atlas.Get(0, a, 200);
    EXPECT_EQ(log.sink().entries.size(), 3u);  // once per glyph, not every frame
    // The failed entry for size 200 does not block the same glyph at a size that fits the 64 pixel
    // page.
    EXPECT_TRUE(atlas.Get(0, a, 20).drawable());
}

}  // namespace
}  // namespace renderer
