#pragma once
// The fonts a label can draw from: a primary font and fallbacks, found by a FontFinder (by
// family, by language, and on demand by a missing character) and loaded once with FreeType
// (for rasterising) and HarfBuzz (for shaping).
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "renderer/text/FontFinder.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace renderer {

// One loaded face. Metrics are in font units (ascender up, descender negative).
struct FontInfo {
    std::string path;
    int faceIndex = 0;
    std::string family;
    int unitsPerEm = 1000;
    int ascender = 0;
    int descender = 0;
    int lineGap = 0;
};

class FontSet {
  public:
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Resolves `family` (e.g. "sans-serif", "DejaVu Sans") through `finder` as the primary
    // font, then a font for each language tag (BCP 47, "zh-tw") that serves it; duplicates are
    // loaded once. Each look-up takes the best of the finder's matches that loads (a file
    // that does not is logged, and the next match tried). Afterwards a character no loaded
    // font has makes FontFor ask `finder` once more, so it must outlive this set. Returns
    // false, with the reason in `error`, when not even a primary font loads. The files are
    // read, never mapped: one changed on the disk while the game runs costs glyphs, not the
    // game.
    bool Load(FontFinder& finder, std::string_view family,
              const std::vector<std::string>& languageTags, std::string& error);
    // Adds one font file (face `faceIndex` of a collection); returns its index or -1.
    int AddFile(const std::string& path, int faceIndex, std::string& error);

    int Count() const { return static_cast<int>(fonts_.size()); }
    // First font in load order that has `codepoint`, or -1 when none has (after one look-up
    // per character through the finder).
    int FontFor(char32_t codepoint);
    bool Has(int font, char32_t codepoint) const;

    const FontInfo& Info(int font) const;
    hb_font_t* HbFont(int font) const;
    FT_FaceRec_* Face(int font) const;

  private:
    struct Font;
    int FindLoaded(const std::string& path, int faceIndex) const;
    // AddFile, remembering a file that does not load so it is not tried (nor said) again.
    int TryFile(const FontFile& file, std::string& error);
    bool Unloadable(const FontFile& file) const;
    int LoadFallbackFor(char32_t codepoint);

    FT_LibraryRec_* library_ = nullptr;
    FontFinder* finder_ = nullptr;
    std::vector<std::unique_ptr<Font>> fonts_;
    std::unordered_set<char32_t> uncovered_;            // characters the finder could not serve
    std::set<std::pair<std::string, int>> unloadable_;  // files (and faces) that did not load
};

}  // namespace renderer
