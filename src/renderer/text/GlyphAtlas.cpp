/*
 * Turns a font, glyph and pixel size into a place in an atlas page, doing the FreeType work once
 * per combination. Get answers from the cache or calls Rasterise, which renders the glyph, has
 * Place reserve room for it and queues its pixels. Place queues each page it opens, so a page
 * comes before its glyphs in the queue. TakeDirtyRegions empties the queue; its regions must be
 * uploaded in order, since a cached glyph is not queued again.
 */
#include "renderer/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/log/Log.h"

namespace renderer {

// Out-of-range arguments are clamped, not refused: a page is at least 16 pixels a side and padding
// lies in 0..8.
GlyphAtlas::GlyphAtlas(FontSet& fonts, int pageSize, int padding)
    : fonts_(fonts), pageSize_(std::max(pageSize, 16)), padding_(std::clamp(padding, 0, 8)) {}

// Null means Get was not yet asked for this glyph at this size; a non-null result can still have
// nothing to draw.
const AtlasGlyph* GlyphAtlas::Find(int font, std::uint32_t glyph, int pixelSize) const {
    const auto it = cache_.find(Key{font, glyph, pixelSize});
    return it == cache_.end() ? nullptr : &it->second;
}

// The reference stays valid as the cache grows: the map does not move its elements, and nothing
// here erases them.
const AtlasGlyph& GlyphAtlas::Get(int font, std::uint32_t glyph, int pixelSize) {
    const Key key{font, glyph, pixelSize};
    const auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    // Failures are cached too: a glyph that cannot be drawn is reported once, not every frame.
    return cache_.emplace(key, Rasterise(key)).first->second;
}

AtlasGlyph GlyphAtlas::Rasterise(const Key& key) {
    AtlasGlyph out;
    if (key.font < 0 || key.font >= fonts_.Count()) {
        engine::Log::Warning("glyph atlas: font " + std::to_string(key.font) + " is not loaded");
        return out;
    }
    if (key.pixelSize < 1 || key.pixelSize > pageSize_) {
        engine::Log::Warning("glyph atlas: pixel size " + std::to_string(key.pixelSize) +
                             " is outside 1.." + std::to_string(pageSize_));
        return out;
    }
    FT_Face face = fonts_.Face(key.font);
    // Fallback fonts can be loaded between calls, so the table grows with the set. A new entry is
    // 0, which no accepted pixel size equals, so a face's first use sets its size.
    if (faceSize_.size() < static_cast<std::size_t>(fonts_.Count()))
        faceSize_.resize(static_cast<std::size_t>(fonts_.Count()), 0);
    int& currentSize = faceSize_[static_cast<std::size_t>(key.font)];
    if (currentSize != key.pixelSize) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(key.pixelSize)) != 0) {
            engine::Log::Warning("glyph atlas: font \"" + fonts_.Info(key.font).family +
                                 "\" refuses size " + std::to_string(key.pixelSize));
            return out;
        }
        // Recorded only once FreeType has accepted it, so a refused size is not taken as set by
        // the next glyph.
        currentSize = key.pixelSize;
    }
    // Light hinting only snaps vertically, so the shaped (unhinted) advances still fit.
    if (FT_Load_Glyph(face, key.glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) {
        engine::Log::Warning("glyph atlas: cannot rasterise glyph " + std::to_string(key.glyph) +
                             " of \"" + fonts_.Info(key.font).family + "\"");
        return out;
    }
    ++rasterised_;
    // The bitmap belongs to the face's glyph slot, which the next load on this face overwrites, so
    // the pixels are copied out below.
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0) return out;  // nothing to draw, e.g. a space
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        engine::Log::Warning("glyph atlas: unexpected bitmap format for glyph " +
                             std::to_string(key.glyph));
        return out;
    }
    int page = 0, x = 0, y = 0;
    if (!Place(width, height, page, x, y)) {
        engine::Log::Warning("glyph atlas: glyph of " + std::to_string(width) + "x" +
                             std::to_string(height) + " does not fit a page of " +
                             std::to_string(pageSize_));
        return out;
    }
    AtlasDirtyRegion upload{page, AtlasRect{x, y, width, height}, false, {}};
    upload.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // FreeType's rows lie pitch bytes apart, which can be more than the width; the copy is packed
    // to width bytes a row.
    for (int row = 0; row < height; ++row)
        std::memcpy(&upload.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width)],
                    bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch,
                    static_cast<std::size_t>(width));
    pending_.push_back(std::move(upload));
    out.page = page;
    out.rect = AtlasRect{x, y, width, height};
    const float size = static_cast<float>(pageSize_);
    out.u0 = static_cast<float>(x) / size;
    out.v0 = static_cast<float>(y) / size;
    out.u1 = static_cast<float>(x + width) / size;
    out.v1 = static_cast<float>(y + height) / size;
    return out;
}

bool GlyphAtlas::Place(int width, int height, int& pageIndex, int& x, int& y) {
    const int w = width + padding_;
    const int h = height + padding_;
    // Padding is needed on both sides: with pages of 512 and padding 1 the largest glyph is 510
    // wide (510 + 1 + 1). What passes here fits an empty page, so the rest cannot fail.
    if (w + padding_ > pageSize_ || h + padding_ > pageSize_) return false;
    // Best existing shelf: tall enough, room left, least height wasted. A shelf much
    // taller than the glyph is used only when no new shelf can be opened.
    Shelf* best = nullptr;
    int bestPage = -1;
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        for (Shelf& shelf : pages_[p].shelves) {
            if (shelf.height < h || shelf.x + w > pageSize_) continue;
            if (!best || shelf.height < best->height) {
                best = &shelf;
                bestPage = static_cast<int>(p);
            }
        }
    }
    // A glyph 20 high with padding 1 gives h = 21 and a limit of 21 + 10 = 31, so a shelf of 32
    // counts as wasteful.
    const bool wasteful = best && best->height > h + h / 2;
    const auto canOpen = [&] { return !pages_.empty() && pages_.back().nextY + h <= pageSize_; };
    if (!best || (wasteful && canOpen())) {
        // Reached only when no shelf fits, as a wasteful one is replaced only if the last page has
        // room.
        if (!canOpen()) {
            Page page;
            page.nextY = padding_;
            pages_.push_back(std::move(page));
            pending_.push_back({static_cast<int>(pages_.size()) - 1,
                                AtlasRect{0, 0, pageSize_, pageSize_},
                                true,
                                {}});
        }
        Page& last = pages_.back();
        last.shelves.push_back(Shelf{last.nextY, h, padding_});
        last.nextY += h;
        // Growing the vectors can move the shelves in memory, so the pointer is taken again after
        // the insertion.
        best = &last.shelves.back();
        bestPage = static_cast<int>(pages_.size()) - 1;
    }
    pageIndex = bestPage;
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

std::vector<AtlasDirtyRegion> GlyphAtlas::TakeDirtyRegions() {
    std::vector<AtlasDirtyRegion> regions;
    regions.swap(pending_);
    return regions;
}

}  // namespace renderer
