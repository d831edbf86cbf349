#include "renderer/text/FontSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fcntl.h>
#include <hb.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>

#include "engine/log/Log.h"

namespace renderer {

struct FontSet::Font {
    FontInfo info;
    // The file mapped read-only, shared by the FreeType face and the HarfBuzz blob: only the
    // pages of the glyphs in use become resident, and they are the page cache's, where a copy
    // on the heap held the whole file (over 9 MB with a CJK font). Font files are replaced by
    // package updates with a new file, never rewritten in place, so the mapping stays valid.
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr;

    ~Font() {
        if (hb) hb_font_destroy(hb);
        if (face) FT_Done_Face(face);
        if (data) munmap(const_cast<unsigned char*>(data), size);
    }
};

FontSet::FontSet() {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        engine::Log::Error("FreeType could not start: no text will be drawn");
    }
}

FontSet::~FontSet() {
    fonts_.clear();
    if (library_) FT_Done_FreeType(library_);
}

bool FontSet::Load(FontFinder& finder, std::string_view family,
                   const std::vector<std::string>& languageTags, std::string& error) {
    finder_ = &finder;
    const std::string familyName(family.empty() ? "sans-serif" : family);
    FontFile primary;
    if (!finder.Primary(familyName, primary, error)) return false;
    if (FindLoaded(primary.path, primary.faceIndex) < 0 &&
        AddFile(primary.path, primary.faceIndex, error) < 0)
        return false;

    for (const std::string& tag : languageTags) {
        FontFile match;
        if (!finder.ForLanguage(tag, match)) {
            engine::Log::Warning("no font for language \"" + tag +
                                 "\"; its texts may show empty boxes");
            continue;
        }
        if (FindLoaded(match.path, match.faceIndex) >= 0) continue;
        std::string why;
        if (AddFile(match.path, match.faceIndex, why) < 0) engine::Log::Warning(why);
    }
    return true;
}

int FontSet::AddFile(const std::string& path, int faceIndex, std::string& error) {
    if (!library_) {
        error = "FreeType is not available";
        return -1;
    }
    auto font = std::make_unique<Font>();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open font file \"" + path + "\"";
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || st.st_size <= 0) {
        close(fd);
        error = "font file \"" + path + "\" is empty";
        return -1;
    }
    void* mapped =
        mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (mapped == MAP_FAILED) {
        error = "cannot read font file \"" + path + "\"";
        return -1;
    }
    font->data = static_cast<const unsigned char*>(mapped);
    font->size = static_cast<std::size_t>(st.st_size);
    if (FT_New_Memory_Face(library_, font->data, static_cast<FT_Long>(font->size), faceIndex,
                           &font->face) != 0) {
        font->face = nullptr;
        error =
            "FreeType cannot read font \"" + path + "\" (face " + std::to_string(faceIndex) + ")";
        return -1;
    }
    if (!FT_IS_SCALABLE(font->face)) {
        error = "font \"" + path + "\" has no outlines";
        return -1;
    }
    hb_blob_t* blob =
        hb_blob_create(reinterpret_cast<const char*>(font->data), static_cast<unsigned>(font->size),
                       HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    hb_blob_destroy(blob);
    font->hb = hb_font_create(face);
    hb_face_destroy(face);
    // Shaping runs at one unit per font unit; results are scaled to the pixel size
    // afterwards, so one font serves every size.
    const int upem = static_cast<int>(hb_face_get_upem(hb_font_get_face(font->hb)));
    hb_font_set_scale(font->hb, upem, upem);

    FontInfo& info = font->info;
    info.path = path;
    info.faceIndex = faceIndex;
    info.family = font->face->family_name ? font->face->family_name : "";
    info.unitsPerEm = upem > 0 ? upem : 1000;
    hb_font_extents_t extents{};
    if (hb_font_get_h_extents(font->hb, &extents)) {
        info.ascender = extents.ascender;
        info.descender = extents.descender;
        info.lineGap = extents.line_gap;
    } else {
        info.ascender = font->face->ascender;
        info.descender = font->face->descender;
        info.lineGap = font->face->height - (font->face->ascender - font->face->descender);
    }
    fonts_.push_back(std::move(font));
    uncovered_.clear();  // a new font may serve characters that had none
    return Count() - 1;
}

int FontSet::FindLoaded(const std::string& path, int faceIndex) const {
    for (int i = 0; i < Count(); ++i)
        if (fonts_[i]->info.path == path && fonts_[i]->info.faceIndex == faceIndex) return i;
    return -1;
}

bool FontSet::Has(int font, char32_t codepoint) const {
    assert(font >= 0 && font < Count());
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(fonts_[font]->hb, codepoint, &glyph) && glyph != 0;
}

int FontSet::FontFor(char32_t codepoint) {
    for (int i = 0; i < Count(); ++i)
        if (Has(i, codepoint)) return i;
    if (!finder_ || uncovered_.count(codepoint)) return -1;
    const int loaded = LoadFallbackFor(codepoint);
    if (loaded < 0) uncovered_.insert(codepoint);
    return loaded;
}

int FontSet::LoadFallbackFor(char32_t codepoint) {
    FontFile match;
    if (!finder_->ForCharacter(codepoint, match) || FindLoaded(match.path, match.faceIndex) >= 0)
        return -1;
    std::string why;
    const int font = AddFile(match.path, match.faceIndex, why);
    if (font < 0) {
        engine::Log::Warning(why);
        return -1;
    }
    return Has(font, codepoint) ? font : -1;
}

const FontInfo& FontSet::Info(int font) const {
    assert(font >= 0 && font < Count());
    return fonts_[font]->info;
}

hb_font_t* FontSet::HbFont(int font) const {
    assert(font >= 0 && font < Count());
    return fonts_[font]->hb;
}

FT_FaceRec_* FontSet::Face(int font) const {
    assert(font >= 0 && font < Count());
    return fonts_[font]->face;
}

}  // namespace renderer
