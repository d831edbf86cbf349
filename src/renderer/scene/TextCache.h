#pragma once
// Laid-out texts, cached by text, pixel size, alignment and width, in the language set for
// shaping; the glyph pages they use as the textures the draw lists name; and the glyph quads
// of a layout put into a list (with an outline, and cut to a clip for widgets).
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec3.h"
#include "renderer/DrawList.h"
#include "renderer/scene/ClipRect.h"
#include "renderer/text/TextLayout.h"

namespace renderer {

// Where glyph pages go: the GL renderer's textures in the game, nothing in a benchmark.
struct GlyphTextures {
    // A new page (single channel, size x size, all zero).
    std::function<TextureId(int size, const std::uint8_t* pixels)> create;
    // A glyph's rectangle of a page, `width` bytes a row.
    std::function<void(TextureId page, int x, int y, int width, int height,
                       const std::uint8_t* pixels)>
        update;
};

// Layout pixels (x right, y down) to list coordinates: origin + right * x + down * y.
struct TextFrame {
    engine::Vec3 origin, right, down;
    engine::Vec3 At(float x, float y) const { return origin + right * x + down * y; }
};

class TextCache {
  public:
    TextCache(TextLayout& layout, GlyphAtlas& glyphs, GlyphTextures textures);

    // The language tag used for shaping (language-specific glyph forms).
    void SetLanguageTag(std::string tag);
    // The text laid out at that size (wrapped at maxWidth when it is above 0).
    const LabelLayout& LayoutOf(const std::string& text, int pixelSize, TextAlign align,
                                float maxWidth);
    // The layout's glyphs as alpha-mask quads, over an outline when its colour shows. With a
    // clip the quads (upright, as widget text is) are cut to it.
    void Emit(const LabelLayout& layout, const TextFrame& frame, float outlinePixels, Rgba8 colour,
              Rgba8 outline, int layer, DrawList& list, const ClipRect* clip = nullptr);

  private:
    void SyncGlyphs();
    TextureId PageTexture(int page) const;

    TextLayout& layout_;
    GlyphAtlas& glyphs_;
    GlyphTextures textures_;
    std::vector<TextureId> pages_;
    std::string language_;
    std::unordered_map<std::string, LabelLayout> layouts_;
    std::string keyScratch_;
};

}  // namespace renderer
