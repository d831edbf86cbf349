/*
 * Shapes single lines with the system's fonts and checks the glyphs that come out: their order,
 * advances, fonts and direction. Glyphs are listed from left to right as drawn, and each one's
 * cluster gives the index of the code point it came from, which is how the tests tie a drawn
 * position back to the text. Widths and glyph numbers depend on the installed fonts, so they are
 * compared with each other rather than with recorded values. The last test covers the UTF-8
 * decoder and encoder on their own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TextFixture.h"
#include "game/data/Languages.h"
#include "renderer/text/TextShaper.h"
#include "renderer/text/Utf8.h"

namespace renderer {
namespace {

using testing::GameFonts;

// The language is the name the game's data uses, not a language tag; Options() turns it into one.
struct Sample {
    const char* language;
    const char* text;
};

// Texts of the kind the game shows, one per shipped language.
const Sample kSamples[] = {
    {"Russian", "Нанять менеджера — склад, уровень 5"},
    {"English", "Hire a manager — warehouse, level 5"},
    {"French", "Engager un gérant : entrepôt, niveau 5 !"},
    {"German", "Manager einstellen: Lager, Stufe 5 (Größe)"},
    {"Ukrainian", "Найняти менеджера: склад, рівень 5, ґанок"},
    {"Arabic", "استأجر مديرًا — المستودع، المستوى 5"},
    {"ChineseTraditional", "雇用經理：倉庫，等級 5"},
    {"ChineseSimplified", "雇佣经理：仓库，等级 5"},
    {"Japanese", "マネージャーを雇う：倉庫、レベル5"},
    {"Hindi", "मैनेजर नियुक्त करें — गोदाम, स्तर 5"},
    {"Italian", "Assumi un manager: magazzino, livello 5, più"},
    {"Spanish", "¡Contrata un gerente! Almacén, nivel 5"},
    {"Korean", "매니저 고용: 창고, 레벨 5"},
};

// Builds the options a label in the given language would use. Direction is left at its default, so
// a test that needs a forced one sets it afterwards.
ShapeOptions Options(const char* language, int pixelSize = 32) {
    ShapeOptions options;
    options.pixelSize = pixelSize;
    options.language = std::string(game::LanguageTag(language));
    return options;
}

TEST(TextShaperTest, EveryLanguageShapesWithoutMissingGlyphs) {
    TextShaper shaper(GameFonts());
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.language);
        const ShapedLine line = shaper.Shape(sample.text, Options(sample.language));
        EXPECT_TRUE(line.missing.empty())
            << "first missing U+" << std::hex
            << (line.missing.empty() ? 0u : unsigned(line.missing[0].codepoint));
        ASSERT_FALSE(line.glyphs.empty());
        EXPECT_GT(line.width, 0.0f);
        EXPECT_GT(line.ascent, 0.0f);
        EXPECT_GT(line.descent, 0.0f);
        // No direction is forced here, so the shaper has to find it, and only the Arabic sample
        // may come out right to left.
        EXPECT_EQ(line.rightToLeft, std::string(sample.language) == "Arabic");
        float sum = 0;
        for (const ShapedGlyph& g : line.glyphs) {
            // Glyph 0 is the font's mark for a character it does not have.
            EXPECT_NE(g.glyph, 0u);
            sum += g.xAdvance;
        }
        // The line's width is the sum of the advances, so it can be used directly as the pen's
        // total movement.
        EXPECT_FLOAT_EQ(sum, line.width);
    }
}

TEST(TextShaperTest, AdvancesScaleWithPixelSize) {
    TextShaper shaper(GameFonts());
    const ShapedLine small = shaper.Shape("Warehouse", Options("English", 16));
    const ShapedLine big = shaper.Shape("Warehouse", Options("English", 48));
    // Sizes 16 and 48 differ by a factor of three, so a width of 80 must become 240. The tight
    // tolerance leaves no room for advances rounded to whole pixels.
    EXPECT_NEAR(big.width, small.width * 3.0f, 0.01f);
    EXPECT_NEAR(big.ascent, small.ascent * 3.0f, 0.01f);
}

TEST(TextShaperTest, ArabicRunsRightToLeftAndJoins) {
    TextShaper shaper(GameFonts());
    const std::u32string word =
        DecodeUtf8("مدير");  // meem, dal, yeh, reh: every letter takes a joined form
    const ShapedLine line = shaper.Shape(std::u32string_view(word), Options("Arabic"));
    ASSERT_TRUE(line.missing.empty());
    // One glyph per letter is needed below, where a glyph's cluster is used as the index of its
    // letter.
    ASSERT_EQ(line.glyphs.size(), word.size());
    EXPECT_TRUE(line.rightToLeft);
    // Visual order: the first letter read is the rightmost glyph.
    EXPECT_EQ(line.glyphs.back().cluster, 0u);
    EXPECT_EQ(line.glyphs.front().cluster, word.size() - 1);
    for (const ShapedGlyph& g : line.glyphs) {
        // A letter shaped by itself has no neighbours and takes its isolated form, so a different
        // glyph number inside the word shows that the letter was joined.
        const ShapedLine alone =
            shaper.Shape(std::u32string_view(&word[g.cluster], 1), Options("Arabic"));
        ASSERT_EQ(alone.glyphs.size(), 1u);
        EXPECT_NE(g.glyph, alone.glyphs[0].glyph)
            << "letter " << g.cluster << " kept its isolated form";
    }
}

TEST(TextShaperTest, MixedDirectionsKeepNumbersLeftToRight) {
    TextShaper shaper(GameFonts());
    // "Level 25" in Arabic: the number stays "25" (2 left of 5) inside a right-to-left line.
    const std::u32string text = DecodeUtf8("المستوى 25");
    // The seven letters take indexes 0 to 6, the space 7 and the digits 8 and 9. Drawn from left
    // to right the clusters should run 8, 9, 7, then 6 down to 0.
    const ShapedLine line = shaper.Shape(std::u32string_view(text), Options("Arabic"));
    ASSERT_TRUE(line.missing.empty());
    EXPECT_TRUE(line.rightToLeft);
    EXPECT_EQ(line.glyphs.back().cluster, 0u);
    // Gives the place, counted from the left, of the first glyph that came from the given code
    // point.
    const auto pos = [&](std::uint32_t cluster) {
        return std::find_if(line.glyphs.begin(), line.glyphs.end(),
                            [&](const ShapedGlyph& g) { return g.cluster == cluster; }) -
               line.glyphs.begin();
    };
    const std::uint32_t two = static_cast<std::uint32_t>(text.find(U'2'));
    EXPECT_LT(pos(two), pos(two + 1));
    EXPECT_LT(pos(two + 1), pos(0));  // the number is left of the words

    // A Latin line with an Arabic word: paragraph stays left to right, the word reversed.
    const std::u32string mixed = DecodeUtf8("Bank: مدير");
    const ShapedLine ltr = shaper.Shape(std::u32string_view(mixed), Options("English"));
    EXPECT_FALSE(ltr.rightToLeft);
    EXPECT_EQ(ltr.glyphs.front().cluster, 0u);
    // "Bank: " fills indexes 0 to 5 and the Arabic word 6 to 9. The word is drawn reversed, so its
    // first letter, index 6, ends the line on the right.
    EXPECT_EQ(ltr.glyphs.back().cluster, static_cast<std::uint32_t>(mixed.find(U'م')));
    // A run has a single direction, so this line needs at least two.
    EXPECT_GE(ltr.runCount, 2);
}

TEST(TextShaperTest, ForcedDirectionOverridesTheFirstStrongCharacter) {
    TextShaper shaper(GameFonts());
    ShapeOptions options = Options("English");
    options.direction = TextDirection::RightToLeft;
    // The 5 follows Latin letters, so the bidirectional rules treat it as part of the Latin text,
    // and "Lv 5" stays together instead of the number moving to the left.
    const ShapedLine line = shaper.Shape("Lv 5", options);
    EXPECT_TRUE(line.rightToLeft);
    // Latin inside a right-to-left paragraph still reads left to right.
    EXPECT_EQ(line.glyphs.front().cluster, 0u);
}

TEST(TextShaperTest, DevanagariFormsConjuncts) {
    TextShaper shaper(GameFonts());
    // Each text is a consonant, a virama and a second consonant, three code points in all. Fewer
    // than three glyphs means the font's conjunct rules were applied.
    for (const char* text : {"क्ष", "त्र", "श्र"}) {
        SCOPED_TRACE(text);
        const std::u32string cps = DecodeUtf8(text);
        const ShapedLine line = shaper.Shape(std::u32string_view(cps), Options("Hindi"));
        EXPECT_TRUE(line.missing.empty());
        EXPECT_LT(line.glyphs.size(), cps.size());
    }
    // The short i sign is written before the consonant it follows in memory.
    const ShapedLine ki = shaper.Shape("कि", Options("Hindi"));
    ASSERT_EQ(ki.glyphs.size(), 2u);
    EXPECT_NE(ki.glyphs[0].glyph, ki.glyphs[1].glyph);
}

TEST(TextShaperTest, ScriptsFallBackToFontsThatHaveThem) {
    TextShaper shaper(GameFonts());
    const std::u32string text = DecodeUtf8("Lv 5 等级 रु 매");
    const ShapedLine line = shaper.Shape(std::u32string_view(text), Options("English"));
    EXPECT_TRUE(line.missing.empty());
    // Finds the font that drew a character through its cluster. The character asked for must begin
    // its cluster, as र does in रु, since a vowel sign may share the cluster of its consonant.
    const auto fontOf = [&](char32_t c) {
        const auto index = static_cast<std::uint32_t>(text.find(c));
        for (const ShapedGlyph& g : line.glyphs)
            if (g.cluster == index) return g.font;
        return -1;
    };
    EXPECT_EQ(fontOf(U'L'), 0);  // the primary font serves Latin
    EXPECT_NE(fontOf(U'等'), 0);
    EXPECT_NE(fontOf(U'र'), 0);
    EXPECT_NE(fontOf(U'매'), 0);
    EXPECT_GE(line.runCount, 3);
}

TEST(TextShaperTest, ReportsCharactersNoFontHas) {
    TextShaper shaper(GameFonts());
    // Plane 16 private use: no font on any system carries it.
    const std::u32string text = U"Bank \U0010FFFD ok";
    const ShapedLine line = shaper.Shape(std::u32string_view(text), Options("English"));
    ASSERT_EQ(line.missing.size(), 1u);
    EXPECT_EQ(line.missing[0].codepoint, U'\U0010FFFD');
    // "Bank" and the space take 0 to 4. The missing character is reported here and also keeps a
    // glyph numbered 0 in the line, which the count below expects exactly once.
    EXPECT_EQ(line.missing[0].index, 5u);
    // The rest of the line still shapes.
    EXPECT_EQ(std::count_if(line.glyphs.begin(), line.glyphs.end(),
                            [](const ShapedGlyph& g) { return g.glyph == 0; }),
              1);
}

TEST(TextShaperTest, EmptyAndDamagedInput) {
    TextShaper shaper(GameFonts());
    const ShapedLine empty = shaper.Shape("", Options("English"));
    EXPECT_TRUE(empty.glyphs.empty());
    EXPECT_EQ(empty.width, 0.0f);
    // There are no glyphs to measure, so the height has to come from the font itself.
    EXPECT_GT(empty.height(), 0.0f);  // an empty label still takes a line
    // A cut multi-byte sequence becomes one replacement mark, the rest survives.
    const ShapedLine damaged = shaper.Shape("ab\xD0", Options("English"));
    EXPECT_EQ(damaged.glyphs.size(), 3u);
    // The replacement mark is an ordinary character to the shaper, so one of the fonts must have
    // it.
    EXPECT_TRUE(damaged.missing.empty());
}

TEST(Utf8Test, DecodesAndRejectsMalformedSequences) {
    // One character of each encoded length, from one byte to four.
    EXPECT_EQ(DecodeUtf8("a\xD0\xAF\xE5\x80\x89\xF0\x9F\x8D\x94"), U"aЯ倉🍔");
    // The whole malformed sequence gives a single mark, and in the next two cases the x after it
    // must not be swallowed.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD");        // overlong
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80x"), U"\uFFFDx");  // surrogate
    EXPECT_EQ(DecodeUtf8("\xE5\x80x"), U"\uFFFDx");      // cut short
    // FF can never begin a sequence, so it does not claim the byte after it; the stray
    // continuation byte gets a mark of its own.
    EXPECT_EQ(DecodeUtf8("\xFF\x80"), U"\uFFFD\uFFFD");
    std::string back;
    // Encoding the same four characters must give back the ten bytes decoded at the top.
    for (char32_t c : std::u32string(U"aЯ倉🍔")) AppendUtf8(back, c);
    EXPECT_EQ(back, "a\xD0\xAF\xE5\x80\x89\xF0\x9F\x8D\x94");
}

}  // namespace
}  // namespace renderer
