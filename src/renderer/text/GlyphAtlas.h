#pragma once
// Glyph bitmaps rasterised by FreeType into single-channel (alpha) atlas pages, packed in
// shelves. A page never changes size, so texture coordinates handed out stay valid; a full
// atlas starts a new page. The pages live only in the renderer's textures: the atlas keeps
// each new glyph's bitmap until TakeDirtyRegions hands it over for upload, and no copy of a
// page after that.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "renderer/text/FontSet.h"

namespace renderer {

struct AtlasRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct AtlasGlyph {
    int page = -1;   // -1: nothing to draw (a space, or a glyph that could not be rasterised)
    AtlasRect rect;  // pixels in the page
    int left = 0;    // bitmap origin relative to the pen, x to the right
    int top = 0;     // bitmap top above the baseline
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool drawable() const { return page >= 0; }
};

struct AtlasDirtyRegion {
    int page = 0;
    AtlasRect rect;
    bool newPage = false;  // the texture has to be created first (empty: all zero)
    // Glyph regions: the bitmap, rect.width bytes a row, from row rect.y up. Empty for a new page.
    std::vector<std::uint8_t> pixels;
};

class GlyphAtlas {
  public:
    // Pages are pageSize x pageSize; glyphs keep `padding` empty pixels between them
    // so that filtering does not bleed one into another. One page of 512 holds what the game
    // shows in one language (the full city with a window open: about 100 glyphs, under half
    // the page) in a quarter of the memory of 1024.
    explicit GlyphAtlas(FontSet& fonts, int pageSize = 512, int padding = 1);

    // The glyph at that size, rasterised on first request and cached after.
    const AtlasGlyph& Get(int font, std::uint32_t glyph, int pixelSize);
    const AtlasGlyph* Find(int font, std::uint32_t glyph, int pixelSize) const;

    int PageSize() const { return pageSize_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // What was added since the last call, in order: each new page, then each glyph placed.
    std::vector<AtlasDirtyRegion> TakeDirtyRegions();

    std::size_t CachedCount() const { return cache_.size(); }
    std::size_t RasterisedCount() const { return rasterised_; }

  private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;  // next free column
    };
    struct Page {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    struct Key {
        int font;
        std::uint32_t glyph;
        int pixelSize;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            const std::uint64_t h = (std::uint64_t{k.glyph} * 0x9E3779B97F4A7C15ull) ^
                                    (static_cast<std::uint64_t>(k.font) << 48) ^
                                    (static_cast<std::uint64_t>(k.pixelSize) << 32);
            // Where size_t has 32 bits (WebAssembly) the font and size bits are folded in.
            if constexpr (sizeof(std::size_t) < sizeof(std::uint64_t))
                return static_cast<std::size_t>(h ^ (h >> 32));
            return static_cast<std::size_t>(h);
        }
    };

    AtlasGlyph Rasterise(const Key& key);
    bool Place(int width, int height, int& page, int& x, int& y);

    FontSet& fonts_;
    int pageSize_;
    int padding_;
    std::vector<Page> pages_;
    std::vector<AtlasDirtyRegion> pending_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> cache_;
    std::size_t rasterised_ = 0;
    std::vector<int> faceSize_;  // pixel size last set on each FreeType face
};

}  // namespace renderer
