#include "renderer/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "renderer/text/Utf8.h"

namespace renderer {

namespace {

bool IsBreakSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Hangul syllables and jamo. Korean is written with spaces between words and breaks only
// there, so a break the line-breaking rules allow between two of these is not taken.
bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xD7B0 && c <= 0xD7FF);
}

// Small kana and the prolonged sound mark (line-breaking class CJ), which a line does not start
// with. The library predates that class and lets a line start there; this is the rules'
// default for it (as NS, "non-starter").
bool IsSmallKana(char32_t c) {
    static constexpr std::u32string_view kSet =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭ"
        U"ｮｯｰ";
    return kSet.find(c) != std::u32string_view::npos;
}

void InitLineBreaking() {
    static std::once_flag once;
    std::call_once(once, [] { init_linebreak(); });
}

}  // namespace

TextLayout::TextLayout(TextShaper& shaper, GlyphAtlas& atlas) : shaper_(shaper), atlas_(atlas) {
    InitLineBreaking();
}

void TextLayout::BreakOpportunities(std::u32string_view text, const std::string& language,
                                    std::vector<bool>& out) {
    InitLineBreaking();
    const std::size_t n = text.size();
    out.assign(n + 1, false);
    if (n == 0) return;
    std::vector<char> brks(n);
    FindBreaks(text, language, brks);
    for (std::size_t i = 1; i < n; ++i) out[i] = AllowsBreakBefore(text, brks, i);
}

void TextLayout::FindBreaks(std::u32string_view text, const std::string& language,
                            std::vector<char>& brks) {
    static_assert(sizeof(utf32_t) == sizeof(char32_t));
    brks.resize(text.size());
    if (text.empty()) return;
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(),
                         language.empty() ? nullptr : language.c_str(), brks.data());
}

bool TextLayout::AllowsBreakBefore(std::u32string_view text, const std::vector<char>& brks,
                                   std::size_t i) {
    if (i == 0 || i >= text.size()) return false;
    const char b = brks[i - 1];
    if (b != LINEBREAK_ALLOWBREAK && b != LINEBREAK_MUSTBREAK) return false;
    if (IsSmallKana(text[i])) return false;
    return !(IsHangul(text[i - 1]) && IsHangul(text[i]));
}

LabelLayout TextLayout::Layout(std::string_view utf8, const LabelStyle& style) {
    return Layout(std::u32string_view(DecodeUtf8(utf8)), style);
}

void TextLayout::BreakParagraph(std::u32string_view text, const ShapedLine& shaped, float maxWidth,
                                const std::string& language,
                                std::vector<std::pair<std::uint32_t, std::uint32_t>>& lines) {
    const auto n = static_cast<std::uint32_t>(text.size());
    // Width per code point in logical order; a cluster's width sits on its first code
    // point, and only cluster starts may begin a line (never inside a conjunct).
    advance_.assign(n, 0.0f);
    boundary_.assign(n, false);
    for (const ShapedGlyph& g : shaped.glyphs) {
        if (g.cluster >= n) continue;
        advance_[g.cluster] += g.xAdvance;
        boundary_[g.cluster] = true;
    }
    FindBreaks(text, language, breaks_);
    // Lines begin only where the line-breaking rules allow and a cluster starts.
    const auto canBreakBefore = [&](std::uint32_t i) {
        return i < n && boundary_[i] && AllowsBreakBefore(text, breaks_, i);
    };

    std::uint32_t start = 0;
    while (start < n) {
        float width = 0;
        std::uint32_t lastBreak = start;
        std::uint32_t end = n;
        for (std::uint32_t i = start; i < n; ++i) {
            if (i > start && canBreakBefore(i)) lastBreak = i;
            // Spaces hang past the edge: they never push a word to the next line.
            if (i > start && !IsBreakSpace(text[i]) && width + advance_[i] > maxWidth) {
                if (lastBreak > start) {
                    end = lastBreak;
                } else {
                    // One word wider than the box stays whole (the label shrinks instead).
                    end = i;
                    while (end < n && !canBreakBefore(end)) ++end;
                }
                break;
            }
            width += advance_[i];
        }
        std::uint32_t trimmed = end;
        while (trimmed > start && IsBreakSpace(text[trimmed - 1])) --trimmed;
        lines.emplace_back(start, trimmed);
        start = end;
        while (start < n && IsBreakSpace(text[start])) ++start;
    }
}

LabelLayout TextLayout::Layout(std::u32string_view text, const LabelStyle& style) {
    LabelLayout out;
    struct Line {
        std::uint32_t start;
        std::uint32_t end;
        ShapedLine shaped;
    };
    std::vector<Line> lines;
    ShapeOptions options;
    options.pixelSize = std::max(style.pixelSize, 1);
    options.language = style.language;

    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    const auto n = static_cast<std::uint32_t>(text.size());
    std::uint32_t p = 0;
    while (p <= n) {
        std::uint32_t q = p;
        while (q < n && text[q] != U'\n') ++q;
        std::uint32_t end = q;
        if (end > p && text[end - 1] == U'\r') --end;
        const std::u32string_view paragraph = text.substr(p, end - p);
        options.direction = TextDirection::Auto;
        shaper_.Shape(paragraph, options, scratch_);
        if (style.maxWidth <= 0 || scratch_.width <= style.maxWidth) {
            lines.push_back(Line{p, end, scratch_});
        } else {
            // Every line of a paragraph keeps the paragraph's direction.
            options.direction =
                scratch_.rightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
            ranges.clear();
            BreakParagraph(paragraph, scratch_, style.maxWidth, style.language, ranges);
            for (const auto& [a, b] : ranges) {
                Line line{p + a, p + b, {}};
                shaper_.Shape(paragraph.substr(a, b - a), options, line.shaped);
                lines.push_back(std::move(line));
            }
        }
        p = q + 1;
    }

    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.shaped.width);
    out.width = style.maxWidth > 0 ? style.maxWidth : widest;

    float top = 0;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        const ShapedLine& shaped = line.shaped;
        LaidLine laid;
        laid.start = line.start;
        laid.end = line.end;
        laid.width = shaped.width;
        laid.baseline = top + shaped.ascent;
        laid.x = style.align == TextAlign::Left     ? 0.0f
                 : style.align == TextAlign::Center ? (out.width - shaped.width) * 0.5f
                                                    : out.width - shaped.width;
        float pen = laid.x;
        for (const ShapedGlyph& g : shaped.glyphs) {
            const AtlasGlyph& a = atlas_.Get(g.font, g.glyph, options.pixelSize);
            if (a.drawable()) {
                // Bitmaps land on whole pixels so they are sampled one to one.
                TextQuad quad;
                quad.x0 = std::round(pen + g.xOffset) + static_cast<float>(a.left);
                quad.y0 = std::round(laid.baseline - g.yOffset) - static_cast<float>(a.top);
                quad.x1 = quad.x0 + static_cast<float>(a.rect.width);
                quad.y1 = quad.y0 + static_cast<float>(a.rect.height);
                quad.u0 = a.u0;
                quad.v0 = a.v0;
                quad.u1 = a.u1;
                quad.v1 = a.v1;
                quad.page = a.page;
                out.quads.push_back(quad);
            }
            pen += g.xAdvance;
        }
        for (const MissingGlyph& m : shaped.missing)
            out.missing.push_back(MissingGlyph{m.codepoint, m.index + line.start});
        out.height = laid.baseline + shaped.descent;
        top += (shaped.height() + shaped.lineGap) * style.lineSpacing;
        out.lines.push_back(laid);
    }
    return out;
}

}  // namespace renderer
