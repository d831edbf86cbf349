/*
 * Turns one line of text into positioned glyphs in visual order, left to right. Shape gives each
 * character a bidi level (FriBidi), a script and a font, cuts the text into runs where all three
 * agree, orders the runs for display and shapes each with HarfBuzz. The steps hand their results
 * on in member arrays indexed by code point and share one HarfBuzz buffer, so a shaper must not
 * serve two calls at once.
 */
#include "renderer/text/TextShaper.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

#include "renderer/text/Utf8.h"

namespace renderer {

namespace {

bool IsNeutralScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
           script == HB_SCRIPT_UNKNOWN;
}

}  // namespace

TextShaper::TextShaper(FontSet& fonts) : fonts_(fonts), buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() { hb_buffer_destroy(buffer_); }

// Control characters, the soft hyphen, zero-width and direction marks, variation selectors and the
// byte order mark. They never start a font look-up and are not reported as missing, since a font
// without them loses nothing visible.
bool TextShaper::IsIgnorable(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// Cluster and missing indices in the result count decoded code points, not bytes of the UTF-8
// input.
ShapedLine TextShaper::Shape(std::string_view utf8, const ShapeOptions& options) {
    return Shape(std::u32string_view(DecodeUtf8(utf8)), options);
}

ShapedLine TextShaper::Shape(std::u32string_view text, const ShapeOptions& options) {
    ShapedLine line;
    Shape(text, options, line);
    return line;
}

// Refills `out` in place, so a caller that passes the same line again reuses its storage. Every
// field is reset first because the early returns below leave the rest untouched.
void TextShaper::Shape(std::u32string_view text, const ShapeOptions& options, ShapedLine& out) {
    out.glyphs.clear();
    out.missing.clear();
    out.width = out.ascent = out.descent = out.lineGap = 0;
    out.rightToLeft = options.direction == TextDirection::RightToLeft;
    out.runCount = 0;
    if (fonts_.Count() == 0) return;
    const float pixelSize = static_cast<float>(std::max(options.pixelSize, 1));

    // Line metrics always include the primary font so that labels in one style keep
    // one line height whatever their script.
    std::vector<bool> used(static_cast<std::size_t>(fonts_.Count()), false);
    // Scales font units to pixels and keeps the largest value so far: at 24 pixels with 1000 units
    // per em, an ascender of 800 gives 19.2 and a descender of -200 gives a descent of 4.8.
    const auto addMetrics = [&](int font) {
        const FontInfo& info = fonts_.Info(font);
        const float scale = pixelSize / static_cast<float>(info.unitsPerEm);
        out.ascent = std::max(out.ascent, static_cast<float>(info.ascender) * scale);
        out.descent = std::max(out.descent, static_cast<float>(-info.descender) * scale);
        out.lineGap = std::max(out.lineGap, static_cast<float>(info.lineGap) * scale);
    };
    addMetrics(0);
    used[0] = true;

    const auto n = static_cast<std::uint32_t>(text.size());
    // Empty text still returns the primary font's metrics, so a blank line keeps its height.
    if (n == 0) return;
    chars_.assign(text.begin(), text.end());

    // Bidi levels.
    bidiTypes_.resize(n);
    brackets_.resize(n);
    levels_.resize(n);
    // The order matters: finding the brackets takes the bidi types as input, and the levels need
    // both.
    fribidi_get_bidi_types(chars_.data(), static_cast<FriBidiStrIndex>(n), bidiTypes_.data());
    fribidi_get_bracket_types(chars_.data(), static_cast<FriBidiStrIndex>(n), bidiTypes_.data(),
                              brackets_.data());
    // With no direction requested, FriBidi picks one from the text and writes it back into `base`,
    // which is read again below.
    FriBidiParType base = options.direction == TextDirection::RightToLeft   ? FRIBIDI_PAR_RTL
                          : options.direction == TextDirection::LeftToRight ? FRIBIDI_PAR_LTR
                                                                            : FRIBIDI_PAR_ON;
    // Zero means failure; the line is then treated as plain left-to-right text, even if
    // right-to-left was asked for.
    if (fribidi_get_par_embedding_levels_ex(bidiTypes_.data(), brackets_.data(),
                                            static_cast<FriBidiStrIndex>(n), &base,
                                            levels_.data()) == 0) {
        std::fill(levels_.begin(), levels_.end(), static_cast<signed char>(0));
        base = FRIBIDI_PAR_LTR;
    }
    out.rightToLeft = FRIBIDI_IS_RTL(base);

    // Scripts: neutral characters (spaces, digits, marks) join the script around them.
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    scripts_.resize(n);
    hb_script_t last = HB_SCRIPT_INVALID;
    for (std::uint32_t i = 0; i < n; ++i) {
        hb_script_t script = hb_unicode_script(unicode, chars_[i]);
        if (IsNeutralScript(script)) {
            scripts_[i] = last;
        } else {
            // The first real script also claims the neutrals before it: in "5 等" the digit and the
            // space become Han.
            if (last == HB_SCRIPT_INVALID)
                for (std::uint32_t j = 0; j < i; ++j) scripts_[j] = script;
            scripts_[i] = script;
            last = script;
        }
    }
    if (last == HB_SCRIPT_INVALID) std::fill(scripts_.begin(), scripts_.end(), HB_SCRIPT_COMMON);

    // Fonts: the first that has the character; neutral characters stay with the font
    // before them when it has them, so "Lv 5" or "等级 5" is not cut into pieces.
    fontOf_.assign(n, -1);
    for (std::uint32_t i = 0; i < n; ++i) {
        const char32_t c = chars_[i];
        const bool neutral = IsNeutralScript(hb_unicode_script(unicode, c));
        // An ignorable character follows the font before it without a check, as a break there
        // would split a run for something invisible.
        if (i > 0 && fontOf_[i - 1] >= 0 && (neutral || IsIgnorable(c)) &&
            (IsIgnorable(c) || fonts_.Has(fontOf_[i - 1], c))) {
            fontOf_[i] = fontOf_[i - 1];
            continue;
        }
        if (IsIgnorable(c)) continue;  // takes a neighbour's font below
        fontOf_[i] = fonts_.FontFor(c);
    }
    // Characters without a font (and leading ignorables) borrow a neighbour's font;
    // shaping then yields glyph 0, which is reported below.
    int carry = -1;
    // Gaps take the font before them, and leading gaps the first font found: {-1, 2, -1, 0}
    // becomes {2, 2, 2, 0}. If no character has a font, all use the primary one.
    for (std::uint32_t i = 0; i < n; ++i) {
        if (fontOf_[i] >= 0) {
            if (carry < 0)
                for (std::uint32_t j = 0; j < i; ++j) fontOf_[j] = fontOf_[i];
            carry = fontOf_[i];
        } else if (carry >= 0) {
            fontOf_[i] = carry;
        }
    }
    if (carry < 0) std::fill(fontOf_.begin(), fontOf_.end(), 0);

    // Runs of equal level, script and font, in logical order.
    runs_.clear();
    // A change in any of the three starts a new run, because one HarfBuzz call takes a single
    // font, script and direction.
    for (std::uint32_t i = 0; i < n; ++i) {
        if (!runs_.empty()) {
            Run& r = runs_.back();
            if (r.level == levels_[i] && r.font == fontOf_[i] && r.script == scripts_[i]) {
                ++r.length;
                continue;
            }
        }
        runs_.push_back(Run{i, 1, levels_[i], fontOf_[i], scripts_[i]});
    }
    out.runCount = static_cast<int>(runs_.size());

    // Visual order of the runs (rule L2: reverse every sequence at or above each odd level).
    order_.resize(runs_.size());
    for (std::size_t i = 0; i < runs_.size(); ++i) order_[i] = static_cast<int>(i);
    int maxLevel = 0;
    // Stays above every real level when no run is right-to-left, so the reversing loop does not
    // run at all.
    int minOdd = 1000;
    for (const Run& r : runs_) {
        maxLevel = std::max(maxLevel, r.level);
        if (r.level % 2 == 1) minOdd = std::min(minOdd, r.level);
    }
    // For run levels 0, 1, 2, 1, level 2 reverses a single run and changes nothing; level 1 then
    // reverses the last three, giving the order 0, 3, 2, 1.
    for (int level = maxLevel; level >= minOdd; --level) {
        std::size_t i = 0;
        while (i < order_.size()) {
            if (runs_[order_[i]].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order_.size() && runs_[order_[j]].level >= level) ++j;
            std::reverse(order_.begin() + static_cast<std::ptrdiff_t>(i),
                         order_.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }

    hb_language_t language = options.language.empty()
                                 ? hb_language_get_default()
                                 : hb_language_from_string(options.language.c_str(), -1);
    for (int runIndex : order_) {
        const Run& run = runs_[runIndex];
        hb_buffer_clear_contents(buffer_);
        // The whole line goes in as context, so Arabic letters join across run edges.
        hb_buffer_add_codepoints(buffer_, chars_.data(), static_cast<int>(n), run.start,
                                 static_cast<int>(run.length));
        // Odd levels are right-to-left. HarfBuzz returns such a run's glyphs already in visual
        // order, so appending run after run gives the whole line from left to right.
        hb_buffer_set_direction(buffer_, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer_, static_cast<hb_script_t>(run.script));
        hb_buffer_set_language(buffer_, language);
        hb_shape(fonts_.HbFont(run.font), buffer_, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
        const float scale = pixelSize / static_cast<float>(fonts_.Info(run.font).unitsPerEm);
        for (unsigned g = 0; g < count; ++g) {
            ShapedGlyph glyph;
            glyph.font = run.font;
            // After shaping, HarfBuzz's `codepoint` field holds the glyph index in the font, no
            // longer a character.
            glyph.glyph = infos[g].codepoint;
            // Clusters index the whole line, not the run, because the buffer was given the full
            // text with an offset.
            glyph.cluster = infos[g].cluster;
            glyph.xAdvance = static_cast<float>(positions[g].x_advance) * scale;
            glyph.yAdvance = static_cast<float>(positions[g].y_advance) * scale;
            glyph.xOffset = static_cast<float>(positions[g].x_offset) * scale;
            glyph.yOffset = static_cast<float>(positions[g].y_offset) * scale;
            out.width += glyph.xAdvance;
            out.glyphs.push_back(glyph);
            // Glyph 0 is the font's "missing" glyph. It stays in the line with its advance, and
            // the first character of its cluster is reported.
            if (glyph.glyph == 0 && glyph.cluster < n && !IsIgnorable(chars_[glyph.cluster]))
                out.missing.push_back(MissingGlyph{chars_[glyph.cluster], glyph.cluster});
        }
        if (!used[static_cast<std::size_t>(run.font)]) {
            used[static_cast<std::size_t>(run.font)] = true;
            addMetrics(run.font);
        }
    }
    // The glyphs were visited in visual order, so right-to-left text adds its entries backwards;
    // sorting restores text order.
    std::sort(out.missing.begin(), out.missing.end(),
              [](const MissingGlyph& a, const MissingGlyph& b) { return a.index < b.index; });
}

}  // namespace renderer
