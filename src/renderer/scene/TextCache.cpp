/*
 * Turns label texts into glyph quads in a draw list, shaping a text only when no stored layout
 * matches it. LayoutOf builds a key, returns the stored layout or makes a new one, then has
 * SyncGlyphs upload what the glyph atlas changed meanwhile. Emit later looks the page textures up
 * by page number, so a layout comes from LayoutOf before it is emitted.
 */
#include "renderer/scene/TextCache.h"

namespace renderer {

namespace {

// The cache is rebuilt when it grows past this many texts (floating amounts change).
constexpr std::size_t kMaxCachedLayouts = 4096;

}  // namespace

TextCache::TextCache(TextLayout& layout, GlyphAtlas& glyphs, GlyphTextures textures)
    : layout_(layout), glyphs_(glyphs), textures_(std::move(textures)) {}

void TextCache::SetLanguageTag(std::string tag) {
    // The language is not part of the cache key, so a changed tag must drop every layout. Setting
    // the same tag again keeps them.
    if (tag == language_) return;
    language_ = std::move(tag);
    layouts_.clear();
}

const LabelLayout& TextCache::LayoutOf(const std::string& text, int pixelSize, TextAlign align,
                                       float maxWidth) {
    // The text "Hi" at size 24 with a width of 120.5 gives "Hi", the separator, "24", one
    // alignment digit and "120". Without the separator, "A1" at size 2 and "A" at size 12 would
    // start alike.
    keyScratch_.assign(text);
    keyScratch_ += '\x1f';
    keyScratch_ += std::to_string(pixelSize);
    keyScratch_ += static_cast<char>('0' + static_cast<int>(align));
    if (maxWidth > 0.0f) keyScratch_ += std::to_string(static_cast<int>(maxWidth));
    auto it = layouts_.find(keyScratch_);
    if (it != layouts_.end()) return it->second;
    // Everything goes at once, so a reference returned by an earlier call holds only until a later
    // miss on a full cache, or a change of language.
    if (layouts_.size() >= kMaxCachedLayouts) layouts_.clear();
    LabelStyle style;
    style.pixelSize = pixelSize;
    style.align = align;
    style.maxWidth = maxWidth;
    style.language = language_;
    auto& out = layouts_[keyScratch_];
    out = layout_.Layout(text, style);
    // Uploads before returning, so that the pages this layout names have their textures by the
    // time Emit asks for them.
    SyncGlyphs();
    return out;
}

void TextCache::SyncGlyphs() {
    for (const AtlasDirtyRegion& d : glyphs_.TakeDirtyRegions()) {
        const auto page = static_cast<std::size_t>(d.page);
        // Pages can be reported beyond the end of the list: page 2 on an empty list makes three
        // entries. 0 stands for no texture, and updates to such a page are skipped.
        if (pages_.size() <= page) pages_.resize(page + 1, 0);
        if (d.newPage) {
            // Zeros only while the texture is made: the page's pixels are kept nowhere else.
            const int size = glyphs_.PageSize();
            const std::vector<std::uint8_t> empty(
                static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
            pages_[page] = textures_.create ? textures_.create(size, empty.data()) : 0;
        } else if (textures_.update && pages_[page] != 0) {
            textures_.update(pages_[page], d.rect.x, d.rect.y, d.rect.width, d.rect.height,
                             d.pixels.data());
        }
    }
}

TextureId TextCache::PageTexture(int page) const {
    const auto p = static_cast<std::size_t>(page);
    return p < pages_.size() ? pages_[p] : 0;
}

void TextCache::Emit(const LabelLayout& layout, const TextFrame& frame, float outlinePixels,
                     Rgba8 colour, Rgba8 outline, int layer, DrawList& list, const ClipRect* clip) {
    auto at = [&frame](float x, float y) { return frame.At(x, y); };
    auto quad = [&](const TextQuad& q, float dx, float dy, Rgba8 c) {
        // Layout y runs down, so y1 is the quad's lower edge and gives the low corner.
        if (clip) {
            // Widget text is upright: its quads are rectangles the scroll view can cut.
            const engine::Vec3 lo = at(q.x0 + dx, q.y1 + dy), hi = at(q.x1 + dx, q.y0 + dy);
            clip->Add(list, lo.x, lo.y, hi.x, hi.y, c,
                      DrawKey{layer, 0, PageTexture(q.page), DrawMode::AlphaMask},
                      {q.u0, q.v1, q.u1, q.v0});
            return;
        }
        // Layout y runs down and v with it: the quad's top takes v0.
        list.AddQuad({at(q.x0 + dx, q.y1 + dy), at(q.x1 + dx, q.y1 + dy), at(q.x1 + dx, q.y0 + dy),
                      at(q.x0 + dx, q.y0 + dy)},
                     c, DrawKey{layer, 0, PageTexture(q.page), DrawMode::AlphaMask},
                     {q.u0, q.v1, q.u1, q.v0});
    };
    // The outline is the same glyphs drawn eight times around their place, ahead of the fill so
    // that the fill covers their middle. Diagonal steps use 0.7071, about one over the square root
    // of two, to reach as far as the straight ones. An outlined glyph costs nine quads.
    if (outline.a > 0) {
        static constexpr float kDirs[8][2] = {{1, 0},
                                              {-1, 0},
                                              {0, 1},
                                              {0, -1},
                                              {0.7071f, 0.7071f},
                                              {-0.7071f, 0.7071f},
                                              {0.7071f, -0.7071f},
                                              {-0.7071f, -0.7071f}};
        for (const TextQuad& q : layout.quads)
            for (const auto& d : kDirs)
                quad(q, d[0] * outlinePixels, d[1] * outlinePixels, outline);
    }
    for (const TextQuad& q : layout.quads) quad(q, 0, 0, colour);
}

}  // namespace renderer
