#pragma once
// Every art entry baked once into one RGBA texture, so a sprite is one textured quad and the
// whole world goes out in one draw call.
//
// Plan (no GL) packs the entries' boxes, at `scale` atlas pixels per local unit, into shelves of
// one square page; Bake draws each routine into its region of a render target (its mip levels
// are made only when a view shrinks the art enough to need them, see SceneRenderer). The scale is up to 2 (a sprite shown at its own size is sampled from twice as many
// pixels, so edges stay smooth and HiDPI screens stay crisp); it comes down by steps to keep the
// page at 2048 pixels, and only below 1 does the atlas take the largest page instead.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backend/desktop/DrawList.h"
#include "backend/desktop/art/Art.h"

namespace backend {

class GlRenderer;

struct ArtRegion {
    const art::Entry* entry = nullptr;
    int x = 0, y = 0, width = 0, height = 0;  // atlas pixels, y up, padding excluded
    UvRect uv;
};

class ArtAtlas {
  public:
    static constexpr int kMaxPageSize = 4096;
    static constexpr int kPreferredPageSize = 2048;
    static constexpr float kMinCrispScale = 1.0f;
    static constexpr int kPadding = 4;  // empty pixels around each region (filtering, mips)

    // Packs the entries (plus the missing-art box and a white block for plain rectangles).
    // False when not even the smallest scale fits.
    bool Plan(const std::vector<art::Entry>& entries, float scale = 2.0f);
    // The list that draws every routine into its region, in atlas pixels.
    void FillBakeList(DrawList& list) const;
    // Creates the texture and draws the list into it. False with a message on failure.
    bool Bake(GlRenderer& gl, std::string* error);

    // The region of a sprite name; the missing-art box for names without an entry.
    const ArtRegion& Region(std::string_view name) const;
    bool Has(std::string_view name) const { return index_.count(std::string(name)) != 0; }
    // A fully white area (sampled at its centre) for untextured rectangles in the same batch.
    const ArtRegion& White() const { return white_; }
    const ArtRegion& MissingRegion() const { return missing_; }

    TextureId texture() const { return texture_; }
    void SetTexture(TextureId id) { texture_ = id; }  // for drawing without a GPU (benchmarks)
    int pageSize() const { return pageSize_; }
    float scale() const { return scale_; }
    std::size_t regionCount() const { return regions_.size(); }

  private:
    bool TryPack(float scale, int pageSize);

    std::vector<const art::Entry*> entries_;
    std::vector<ArtRegion> regions_;
    std::unordered_map<std::string, std::size_t> index_;
    ArtRegion missing_, white_;
    int pageSize_ = 0;
    float scale_ = 0.0f;
    TextureId texture_ = 0;
};

}  // namespace backend
