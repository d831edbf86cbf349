/*
 * Lays out whole labels with the system's real fonts and checks where lines break, where they sit
 * in the box and which quads come out. Text is decoded to code points first, so line starts, line
 * ends and the indexes of missing characters are positions in that decoded text. Where a test
 * depends on a particular break, it measures the box width with the same shaper at run time, so
 * the expected lines do not hang on the pixel widths of one installed font.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TextFixture.h"
#include "renderer/text/TextLayout.h"
#include "renderer/text/Utf8.h"

namespace renderer {
namespace {

using testing::GameFonts;

// GoogleTest builds a new fixture for each test, so each starts with its own atlas while the font
// set behind GameFonts() is shared. Members are initialised in declaration order, so layout has to
// stay below the shaper and the atlas it is built from.
class TextLayoutTest : public ::testing::Test {
  protected:
    TextShaper shaper{GameFonts()};
    GlyphAtlas atlas{GameFonts(), 1024, 1};
    TextLayout layout{shaper, atlas};

    // Measures text as one unwrapped line. The default of 24 has to agree with the pixel size of a
    // default LabelStyle, because the tests that wrap or align leave that size alone and compare
    // against this width.
    float Width(std::u32string_view text, int size = 24) {
        ShapeOptions options;
        options.pixelSize = size;
        return shaper.Shape(text, options).width;
    }
};

TEST_F(TextLayoutTest, WrapsWordsAtSpacesWithinTheWidth) {
    const std::u32string text = DecodeUtf8("Hire a manager for the warehouse");
    LabelStyle style;
    // One pixel of slack lets "Hire a manager" fit despite rounding, but leaves no room for the
    // next word.
    style.maxWidth = Width(U"Hire a manager") + 1.0f;
    const LabelLayout result = layout.Layout(std::u32string_view(text), style);
    // The loop below indexes expected[] by line, so a different count has to stop the test here.
    ASSERT_EQ(result.lines.size(), 3u);
    const char32_t* expected[] = {U"Hire a manager", U"for the", U"warehouse"};
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
        const LaidLine& line = result.lines[i];
        // The end is exclusive and the space at a break belongs to neither line: the first line
        // covers 0 to 14 and the second starts at 15.
        EXPECT_EQ(text.substr(line.start, line.end - line.start), expected[i]);
        EXPECT_LE(line.width, style.maxWidth);
        if (i > 0) {
            EXPECT_GT(line.baseline, result.lines[i - 1].baseline);
        }
    }
    // A wrapped label reports the width of its box, not that of its longest line.
    EXPECT_EQ(result.width, style.maxWidth);
    EXPECT_GT(result.height, result.lines.back().baseline);
}

TEST_F(TextLayoutTest, KeepsAWordWiderThanTheBoxWhole) {
    const std::u32string text = DecodeUtf8("Bonificación de nivel");
    LabelStyle style;
    // The box ends inside the first word, which offers no place to break, so the word has to
    // overflow rather than be split.
    style.maxWidth = Width(U"Bonifica") + 0.5f;
    const LabelLayout result = layout.Layout(std::u32string_view(text), style);
    // Whether "de" and "nivel" share a line depends on the font, so only a lower bound is checked.
    ASSERT_GE(result.lines.size(), 2u);
    EXPECT_EQ(text.substr(result.lines[0].start, result.lines[0].end - result.lines[0].start),
              DecodeUtf8("Bonificación"));
    EXPECT_GT(result.lines[0].width, style.maxWidth);  // the caller shrinks it
}

// Where each language's texts of the game may begin a new line, as the line-breaking rules
// and the languages' habits have it ('|' marks every place a line may begin).
TEST_F(TextLayoutTest, BreaksLinesOnlyWhereTheScriptAllows) {
    struct Case {
        const char* language;
        const char* text;
        const char* marked;
    };
    const Case cases[] = {
        {"es", "Bonificación de nivel", "Bonificación |de |nivel"},
        {"ru", "Скорость загрузки", "Скорость |загрузки"},
        {"fr", "Vitesse de chargement", "Vitesse |de |chargement"},
        // Korean breaks at the spaces between words, never inside one.
        {"ko", "달러를 얻을 수 있습니다", "달러를 |얻을 |수 |있습니다"},
        // Japanese and Chinese between characters, but never before a small kana, a
        // prolonged sound mark or closing punctuation.
        {"ja", "ボーナス。", "ボー|ナ|ス。"},
        {"zh-cn", "建筑等级。", "建|筑|等|级。"},
        // Hindi at spaces; the conjuncts of a word stay together.
        {"hi", "इमारतों के खास स्तरों", "इमारतों |के |खास |स्तरों"},
        {"ar", "المكافأة التالية", "المكافأة |التالية"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        const std::u32string text = DecodeUtf8(c.text);
        // Each code point gets a flag saying whether a line may begin at it. For the Chinese
        // sample the flags are set at 1, 2 and 3; index 0 stays clear, and so does 4, the full
        // stop.
        std::vector<bool> breaks;
        TextLayout::BreakOpportunities(text, c.language, breaks);
        std::u32string marked;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (breaks[i]) marked += U'|';
            marked += text[i];
        }
        EXPECT_EQ(marked, DecodeUtf8(c.marked));
    }
}

TEST_F(TextLayoutTest, WrapsHindiAndKoreanAtWordsAndJapaneseBetweenCharacters) {
    struct Case {
        const char* language;
        const char* text;
        const char* firstLine;
    };
    const Case cases[] = {
        {"hi", "इमारतों के खास स्तरों", "इमारतों के"},
        {"ko", "달러를 얻을 수 있습니다", "달러를 얻을"},
        {"ja", "建物の節目のレベル", "建物の節目の"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::u32string text = DecodeUtf8(c.text);
        const std::u32string first = DecodeUtf8(c.firstLine);
        LabelStyle style;
        style.language = c.language;
        // The box is the expected first line plus one pixel, so the next word, or the next
        // character in Japanese, has to move down.
        style.maxWidth = Width(first) + 1.0f;
        const LabelLayout result = layout.Layout(std::u32string_view(text), style);
        ASSERT_GE(result.lines.size(), 2u);
        EXPECT_EQ(text.substr(result.lines[0].start, result.lines[0].end - result.lines[0].start),
                  first);
        for (const LaidLine& line : result.lines) EXPECT_LE(line.width, style.maxWidth);
    }
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    LabelStyle style;
    style.maxWidth = 400;
    const float w = Width(U"Bank");
    // The offset is none, half or all of the space left over: a word 60 wide in the 400 box would
    // start at 0, 170 or 340.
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
        // A glyph's bitmap does not begin exactly at its pen position, hence the tolerance of a
        // few pixels.
        EXPECT_NEAR(left, x, 4.0f);
    }
}

TEST_F(TextLayoutTest, QuadsMatchTheAtlasAndRightToLeftStartsAtTheRight) {
    const std::u32string text = DecodeUtf8("مدير\nBank");
    LabelStyle style;
    style.pixelSize = 32;
    const LabelLayout result = layout.Layout(std::u32string_view(text), style);
    ASSERT_EQ(result.lines.size(), 2u);
    // The four Arabic letters take indexes 0 to 3 and the newline 4, so "Bank" begins at 5.
    EXPECT_EQ(result.lines[1].start, 5u);
    // Each of the eight letters gives one quad and the newline gives none. The fixed indexes used
    // below rely on this.
    ASSERT_EQ(result.quads.size(), 8u);
    for (const TextQuad& q : result.quads) {
        EXPECT_GT(q.x1, q.x0);
        EXPECT_GT(q.y1, q.y0);
        // One texel covers one pixel: on a page 1024 wide, a quad 16 pixels wide must span 16/1024
        // of u.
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
    // The first eight code points are the first word, so each of the three words needs a line of
    // its own.
    style.maxWidth = Width(std::u32string_view(text).substr(0, 8)) + 2.0f;
    style.align = TextAlign::Right;
    const LabelLayout result = layout.Layout(std::u32string_view(text), style);
    ASSERT_EQ(result.lines.size(), 3u);
    // Line ranges stay in reading order even though the glyphs run from right to left; the space
    // at 8 is dropped.
    EXPECT_EQ(result.lines[0].end, 8u);
    EXPECT_EQ(result.lines[1].start, 9u);
    for (const LaidLine& line : result.lines) EXPECT_FLOAT_EQ(line.x + line.width, style.maxWidth);
}

TEST_F(TextLayoutTest, MissingGlyphsCarryTheirPlaceInTheLabel) {
    // The index counts from the start of the label, newline included: o, k, newline and A take 0
    // to 3, so the missing character is 4, not 1 as within its own line.
    const LabelLayout result = layout.Layout(std::u32string_view(U"ok\nA\U0010FFFD"), LabelStyle{});
    ASSERT_EQ(result.missing.size(), 1u);
    EXPECT_EQ(result.missing[0].index, 4u);
}

}  // namespace
}  // namespace renderer
