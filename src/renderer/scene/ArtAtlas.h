#pragma once
// Every art entry baked once into one RGBA texture, so a sprite is one textured quad and the
// whole world goes out in one draw call.
//
// Plan (no GL) packs the entries' boxes, trimmed to what their routines draw, at `scale` atlas
// pixels per local unit, into a page
// 2048 pixels wide and only as tall as the packing needs; Bake draws each routine into its
// region of a render target (its mip levels are made only when a view shrinks the art enough
// to need them, see SceneRenderer). The scale is the largest step from 2 down, not below 1,
// whose page stays within 2048 x 1536 pixels (12 MB, the window game's largest single block of
// memory): at the 2D camera's 0.84 screen pixels a unit that is 1.125, still more atlas than
// screen pixels. Art too large for that takes a page of up to 4096 x 4096 instead.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "renderer/DrawList.h"
#include "renderer/RenderTargets.h"
#include "renderer/art/Pen.h"

namespace renderer {

struct ArtRegion {
    const art::Entry* entry = nullptr;
    int x = 0, y = 0, width = 0, height = 0;  // atlas pixels, y up, padding excluded
    UvRect uv;
    // The part of the entry's box the region holds: the box trimmed to what the routine draws
    // and a margin of kPadding pixels, in the entry's local units and as fractions of the box
    // (0, 0, 1, 1 for the whole box). A sprite's quad covers this part, not the whole box: the
    // rest is transparent.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float fx0 = 0, fy0 = 0, fx1 = 1, fy1 = 1;
    int trimX = 0, trimY = 0;  // pixels of the box trimmed off at the left and the bottom
};

class ArtAtlas {
  public:
    static constexpr int kMaxPageSize = 4096;
    static constexpr int kPreferredPageWidth = 2048;
    static constexpr int kPreferredPageHeight = 1536;
    static constexpr float kMinCrispScale = 1.0f;
    static constexpr int kPadding = 4;  // empty pixels around each region (filtering, mips)

    // Packs the entries (plus the missing-art box and a white block for plain rectangles).
    // False when not even the smallest scale fits.
    bool Plan(const std::vector<art::Entry>& entries, float scale = 2.0f);
    // The list that draws every routine into its region, in atlas pixels.
    void FillBakeList(DrawList& list) const;
    // Creates the texture and draws the list into it (after Plan). False with a message on
    // failure.
    bool Bake(RenderTargets& gpu, std::string* error);
    // Draws the list into the texture made by Bake again (after its storage was remade).
    void Draw(RenderTargets& gpu) const;

    // The region of a sprite name; the missing-art box for names without an entry.
    const ArtRegion& Region(std::string_view name) const;
    bool Has(std::string_view name) const { return index_.count(std::string(name)) != 0; }
    // A fully white area (sampled at its centre) for untextured rectangles in the same batch.
    const ArtRegion& White() const { return white_; }
    const ArtRegion& MissingRegion() const { return missing_; }

    TextureId texture() const { return texture_; }
    void SetTexture(TextureId id) { texture_ = id; }  // for drawing without a GPU (benchmarks)
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }
    float scale() const { return scale_; }
    std::size_t regionCount() const { return regions_.size(); }

  private:
    bool TryPack(float scale, int pageWidth, int maxHeight);

    struct Drawn {
        float x0, y0, x1, y1;  // what an entry's routine draws, in its local units
    };
    std::vector<const art::Entry*> entries_;
    std::vector<Drawn> drawn_;
    std::vector<ArtRegion> regions_;
    std::unordered_map<std::string, std::size_t> index_;
    ArtRegion missing_, white_;
    int pageWidth_ = 0, pageHeight_ = 0;
    float scale_ = 0.0f;
    TextureId texture_ = 0;
};

}  // namespace renderer
