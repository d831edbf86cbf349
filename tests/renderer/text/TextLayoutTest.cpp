#include <gtest/gtest.h>

#include <algorithm>

#include "TextFixture.h"
#include "renderer/text/TextLayout.h"
#include "renderer/text/Utf8.h"

namespace renderer {
namespace {

using testing::GameFonts;

class TextLayoutTest : public ::testing::Test {
  protected:
    TextShaper shaper{GameFonts()};
    GlyphAtlas atlas{GameFonts(), 1024, 1};
    TextLayout layout{shaper, atlas};

    float Width(std::u32string_view text, int size = 24) {
        ShapeOptions options;
        options.pixelSize = size;
        return shaper.Shape(text, options).width;
    }
};

TEST_F(TextLayoutTest, WrapsWordsAtSpacesWithinTheWidth) {
    const std::u32string text = DecodeUtf8("Hire a manager for the warehouse");
    LabelStyle style;
    style.maxWidth = Width(U"Hire a manager") + 1.0f;
    const LabelLayout result = layout.Layout(std::u32string_view(text), style);
    ASSERT_EQ(result.lines.size(), 3u);
    const char32_t* expected[] = {U"Hire a manager", U"for the", U"warehouse"};
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
        const LaidLine& line = result.lines[i];
        EXPECT_EQ(text.substr(line.start, line.end - line.start), expected[i]);
        EXPECT_LE(line.width, style.maxWidth);
        if (i > 0) {
            EXPECT_GT(line.baseline, result.lines[i - 1].baseline);
        }
    }
    EXPECT_EQ(result.width, style.maxWidth);
    EXPECT_GT(result.height, result.lines.back().baseline);
}

TEST_F(TextLayoutTest, CutsAWordWiderThanTheBox) {
    const std::u32string text = U"Warehouse";
    LabelStyle style;
    style.maxWidth = Width(U"Ware") + 0.5f;
    const LabelLayout result = layout.Layout(std::u32string_view(text), style);
    ASSERT_GE(result.lines.size(), 2u);
    std::u32string joined;
    for (const LaidLine& line : result.lines) {
        EXPECT_LE(line.width, style.maxWidth);
        joined += text.substr(line.start, line.end - line.start);
    }
    EXPECT_EQ(joined, text);  // nothing lost, nothing doubled
}

TEST_F(TextLayoutTest, WrapsChineseJapaneseAndKoreanPerCharacter) {
    struct Case {
        const char* text;
        int charsPerLine;
    };
    for (const Case& c : {Case{"雇用經理倉庫等級雇用經理", 3}, Case{"经理仓库等级经理仓库", 4},
                          Case{"レベル倉庫経営者を雇う", 5}, Case{"매니저고용창고레벨", 3}}) {
        SCOPED_TRACE(c.text);
        const std::u32string text = DecodeUtf8(c.text);
        LabelStyle style;
        style.maxWidth =
            Width(std::u32string_view(text).substr(0, static_cast<std::size_t>(c.charsPerLine))) +
            0.5f;
        const LabelLayout result = layout.Layout(std::u32string_view(text), style);
        EXPECT_TRUE(result.missing.empty());
        ASSERT_GE(result.lines.size(), 2u);
        EXPECT_EQ(result.lines[0].end - result.lines[0].start,
                  static_cast<std::uint32_t>(c.charsPerLine));
        std::uint32_t next = 0;
        for (const LaidLine& line : result.lines) {
            EXPECT_EQ(line.start, next);
            EXPECT_LE(line.width, style.maxWidth);
            next = line.end;
        }
        EXPECT_EQ(next, text.size());
    }
    // Closing punctuation stays with the character before it.
    const std::u32string text = DecodeUtf8("倉庫等級。");
    LabelStyle style;
    style.maxWidth = Width(U"倉庫等級") + 0.5f;
    const LabelLayout result = layout.Layout(std::u32string_view(text), style);
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[1].end - result.lines[1].start, 2u);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    LabelStyle style;
    style.maxWidth = 400;
    const float w = Width(U"Bank");
    for (const auto& [align, x] :
         {std::pair{TextAlign::Left, 0.0f}, std::pair{TextAlign::Center, (400 - w) / 2},
          std::pair{TextAlign::Right, 400 - w}}) {
        style.align = align;
        const LabelLayout result = layout.Layout("Bank", style);
        ASSERT_EQ(result.lines.size(), 1u);
        EXPECT_FLOAT_EQ(result.lines[0].x, x);
        const float left =
            std::min_element(result.quads.begin(), result.quads.end(),
                             [](const TextQuad& a, const TextQuad& b) { return a.x0 < b.x0; })
                ->x0;
        EXPECT_NEAR(left, x, 4.0f);
    }
}

TEST_F(TextLayoutTest, QuadsMatchTheAtlasAndRightToLeftStartsAtTheRight) {
    const std::u32string text = DecodeUtf8("مدير\nBank");
    LabelStyle style;
    style.pixelSize = 32;
    const LabelLayout result = layout.Layout(std::u32string_view(text), style);
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[1].start, 5u);
    ASSERT_EQ(result.quads.size(), 8u);
    for (const TextQuad& q : result.quads) {
        EXPECT_GT(q.x1, q.x0);
        EXPECT_GT(q.y1, q.y0);
        EXPECT_NEAR((q.x1 - q.x0) / static_cast<float>(atlas.PageSize()), q.u1 - q.u0, 1e-6f);
        EXPECT_NEAR((q.y1 - q.y0) / static_cast<float>(atlas.PageSize()), q.v1 - q.v0, 1e-6f);
    }
    // First four quads are the Arabic word in visual order: meem (read first) is rightmost.
    const TextQuad& rightmost = result.quads[3];
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(result.quads[static_cast<std::size_t>(i)].x0, rightmost.x0);
    // Second line sits below the first.
    EXPECT_GT(result.quads[4].y0, result.quads[0].y0);

    // The same label again reuses the atlas.
    const std::size_t rasterised = atlas.RasterisedCount();
    layout.Layout(std::u32string_view(text), style);
    EXPECT_EQ(atlas.RasterisedCount(), rasterised);
}

TEST_F(TextLayoutTest, WrappedArabicKeepsRightToLeftLines) {
    const std::u32string text = DecodeUtf8("المستودع المستوى مدير");
    LabelStyle style;
    style.maxWidth = Width(std::u32string_view(text).substr(0, 8)) + 2.0f;
    style.align = TextAlign::Right;
    const LabelLayout result = layout.Layout(std::u32string_view(text), style);
    ASSERT_EQ(result.lines.size(), 3u);
    EXPECT_EQ(result.lines[0].end, 8u);
    EXPECT_EQ(result.lines[1].start, 9u);
    for (const LaidLine& line : result.lines) EXPECT_FLOAT_EQ(line.x + line.width, style.maxWidth);
}

TEST_F(TextLayoutTest, MissingGlyphsCarryTheirPlaceInTheLabel) {
    const LabelLayout result = layout.Layout(std::u32string_view(U"ok\nA\U0010FFFD"), LabelStyle{});
    ASSERT_EQ(result.missing.size(), 1u);
    EXPECT_EQ(result.missing[0].index, 4u);
}

}  // namespace
}  // namespace renderer
