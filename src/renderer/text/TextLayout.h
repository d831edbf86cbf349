#pragma once
// Lays out a label into textured quads a renderer can batch: lines split at '\n' and, within a
// maximum width, wrapped where the Unicode line-breaking rules (libunibreak) allow a break in
// the label's language: at spaces in Latin, Cyrillic, Arabic and Devanagari text, between most
// Chinese and Japanese characters, and, as Korean is written, at spaces between Korean words.
// A word wider than the width is never cut: its line stays wider, and the caller shrinks the
// text. Aligned left, centre or right.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "renderer/text/GlyphAtlas.h"
#include "renderer/text/TextShaper.h"

namespace renderer {

enum class TextAlign { Left, Center, Right };

struct LabelStyle {
    int pixelSize = 24;
    TextAlign align = TextAlign::Left;
    float maxWidth = 0;        // 0: no wrapping
    float lineSpacing = 1.0f;  // factor on the fonts' line height
    std::string language;      // tag for language-specific forms, as in ShapeOptions
};

// Pixels, origin at the label's top-left corner, y down.
struct TextQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int page = 0;
};

struct LaidLine {
    std::uint32_t start = 0;  // code point range of the label text
    std::uint32_t end = 0;
    float x = 0;         // left edge after alignment
    float baseline = 0;  // y of the baseline
    float width = 0;
};

struct LabelLayout {
    std::vector<TextQuad> quads;
    std::vector<LaidLine> lines;
    std::vector<MissingGlyph> missing;  // indices into the label text
    float width = 0;                    // widest line (the box width when wrapping)
    float height = 0;
};

class TextLayout {
  public:
    TextLayout(TextShaper& shaper, GlyphAtlas& atlas);

    LabelLayout Layout(std::string_view utf8, const LabelStyle& style);
    LabelLayout Layout(std::u32string_view text, const LabelStyle& style);

    // Where a line of this text may begin (index i: before code point i; size n + 1).
    static void BreakOpportunities(std::u32string_view text, const std::string& language,
                                   std::vector<bool>& out);

  private:
    // libunibreak's verdict after each code point, for `language`.
    static void FindBreaks(std::u32string_view text, const std::string& language,
                           std::vector<char>& brks);
    static bool AllowsBreakBefore(std::u32string_view text, const std::vector<char>& brks,
                                  std::size_t i);
    void BreakParagraph(std::u32string_view paragraph, const ShapedLine& shaped, float maxWidth,
                        const std::string& language,
                        std::vector<std::pair<std::uint32_t, std::uint32_t>>& lines);

    TextShaper& shaper_;
    GlyphAtlas& atlas_;
    ShapedLine scratch_;
    std::vector<float> advance_;
    std::vector<bool> boundary_;
    std::vector<char> breaks_;
};

}  // namespace renderer
