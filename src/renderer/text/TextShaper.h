#pragma once
// Turns one line of text into positioned glyphs in visual order: bidi levels by
// FriBidi (paragraph direction from the first strong character), runs by script and
// by the font that has the characters, each run shaped by HarfBuzz.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "renderer/text/FontSet.h"

struct hb_buffer_t;

namespace renderer {

enum class TextDirection { Auto, LeftToRight, RightToLeft };

struct ShapeOptions {
    int pixelSize = 24;
    // Auto takes the direction of the first strong character (left to right if none).
    TextDirection direction = TextDirection::Auto;
    // Language tag ("ja", "ar"...) for language-specific glyph forms; empty = none.
    std::string language;
};

// Offsets and advances in pixels, x to the right and y up, as HarfBuzz gives them.
struct ShapedGlyph {
    int font = 0;
    std::uint32_t glyph = 0;
    float xAdvance = 0;
    float yAdvance = 0;
    float xOffset = 0;
    float yOffset = 0;
    std::uint32_t cluster = 0;  // index of the first code point the glyph stands for
};

// A character that no available font has a glyph for.
struct MissingGlyph {
    char32_t codepoint = 0;
    std::uint32_t index = 0;  // code point index in the shaped text
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;  // visual order, left to right
    std::vector<MissingGlyph> missing;
    float width = 0;    // sum of advances
    float ascent = 0;   // baseline below the top of the line
    float descent = 0;  // bottom of the line below the baseline
    float lineGap = 0;  // extra space the fonts ask for between lines
    float height() const { return ascent + descent; }
    bool rightToLeft = false;  // paragraph direction
    int runCount = 0;
};

class TextShaper {
  public:
    explicit TextShaper(FontSet& fonts);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    ShapedLine Shape(std::string_view utf8, const ShapeOptions& options);
    ShapedLine Shape(std::u32string_view text, const ShapeOptions& options);
    void Shape(std::u32string_view text, const ShapeOptions& options, ShapedLine& out);

    FontSet& fonts() { return fonts_; }

    // Zero-width and control characters that need no glyph of their own.
    static bool IsIgnorable(char32_t codepoint);

  private:
    struct Run {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
        int level = 0;
        int font = 0;
        std::uint32_t script = 0;
    };

    FontSet& fonts_;
    hb_buffer_t* buffer_ = nullptr;
    // Scratch kept between calls so that shaping a label every frame does not allocate.
    std::vector<std::uint32_t> chars_;
    std::vector<std::uint32_t> bidiTypes_;
    std::vector<std::uint32_t> brackets_;
    std::vector<signed char> levels_;
    std::vector<std::uint32_t> scripts_;
    std::vector<int> fontOf_;
    std::vector<Run> runs_;
    std::vector<int> order_;
};

}  // namespace renderer
