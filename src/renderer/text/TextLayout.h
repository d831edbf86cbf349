#pragma once
// Lays out a label into textured quads a renderer can batch: lines split at '\n'
// and, within a maximum width, wrapped at spaces (or between any two characters of
// Chinese, Japanese and Korean), aligned left, centre or right.
#include <cstdint>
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

    static bool IsWrapAnywhere(char32_t codepoint);  // CJK ideographs, kana, Hangul

  private:
    void BreakParagraph(std::u32string_view paragraph, const ShapedLine& shaped, float maxWidth,
                        std::vector<std::pair<std::uint32_t, std::uint32_t>>& lines);

    TextShaper& shaper_;
    GlyphAtlas& atlas_;
    ShapedLine scratch_;
    std::vector<float> advance_;
    std::vector<bool> boundary_;
};

}  // namespace renderer
