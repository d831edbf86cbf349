#include "renderer/text/FontSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <fcntl.h>
#include <hb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstdlib>

#include "engine/log/Log.h"

namespace renderer {

struct FontSet::Font {
    FontInfo info;
    // The file stays open and is read where FreeType and HarfBuzz need it (FreeType through
    // this stream, HarfBuzz a table at a time through FreeType), never mapped: a font file
    // cut short or rewritten while the game runs makes a read come up short, which FreeType
    // reports as a damaged glyph, where a mapped page past the new end would kill the game
    // with SIGBUS. Only the tables in use and FreeType's frames are held, not the file.
    int fd = -1;
    FT_StreamRec stream{};
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr;

    ~Font() {
        if (hb) hb_font_destroy(hb);
        if (face) FT_Done_Face(face);
        if (fd >= 0) close(fd);
    }
};

namespace {

// FreeType's read of the open file: `count` bytes at `offset`, fewer past the end; a count of
// 0 is a seek, which fails (non-zero) past the end.
unsigned long ReadFont(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                       unsigned long count) {
    if (count == 0) return offset > stream->size ? 1 : 0;
    const int fd = static_cast<int>(stream->descriptor.value);
    unsigned long got = 0;
    while (got < count) {
        const ssize_t n = pread(fd, buffer + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<unsigned long>(n);
    }
    return got;
}

// HarfBuzz's tables, each read once through FreeType when the shaper first asks for it; a
// table that cannot be read is absent. The whole file (tag 0) is never asked for by shaping.
hb_blob_t* ReferenceTable(hb_face_t*, hb_tag_t tag, void* user) {
    auto face = static_cast<FT_Face>(user);
    if (tag == HB_TAG_NONE || !FT_IS_SFNT(face)) return nullptr;
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0) return nullptr;
    auto* bytes = static_cast<FT_Byte*>(std::malloc(length));
    if (!bytes) return nullptr;
    if (FT_Load_Sfnt_Table(face, tag, 0, bytes, &length) != 0) {
        std::free(bytes);
        return nullptr;
    }
    return hb_blob_create(reinterpret_cast<const char*>(bytes), static_cast<unsigned>(length),
                          HB_MEMORY_MODE_WRITABLE, bytes, std::free);
}

}  // namespace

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
    std::vector<FontFile> primary;
    if (!finder.PrimaryCandidates(familyName, primary, error)) return false;
    // The best match that loads: an unreadable or damaged first choice is said, and the next
    // one is taken.
    std::string why;
    bool loaded = false;
    for (const FontFile& file : primary) {
        if (FindLoaded(file.path, file.faceIndex) >= 0 || TryFile(file, why) >= 0) {
            loaded = true;
            break;
        }
        engine::Log::Warning(why + "; trying the next font for \"" + familyName + "\"");
    }
    if (!loaded) {
        error = primary.size() > 1
                    ? "none of the " + std::to_string(primary.size()) + " fonts for \"" +
                          familyName + "\" loads (the last: " + why + ")"
                    : why;
        return false;
    }

    for (const std::string& tag : languageTags) {
        const std::vector<FontFile> matches = finder.LanguageCandidates(tag);
        if (matches.empty()) {
            engine::Log::Warning("no font for language \"" + tag +
                                 "\"; its texts may show empty boxes");
            continue;
        }
        for (const FontFile& match : matches) {
            if (FindLoaded(match.path, match.faceIndex) >= 0) break;
            if (Unloadable(match)) continue;  // said already
            if (TryFile(match, why) >= 0) break;
            engine::Log::Warning(why);
        }
    }
    return true;
}

int FontSet::AddFile(const std::string& path, int faceIndex, std::string& error) {
    if (!library_) {
        error = "FreeType is not available";
        return -1;
    }
    auto font = std::make_unique<Font>();
    font->fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (font->fd < 0) {
        error = "cannot open font file \"" + path + "\"";
        return -1;
    }
    struct stat st {};
    if (fstat(font->fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "font file \"" + path + "\" is not a regular file";
        return -1;
    }
    if (st.st_size <= 0) {
        error = "font file \"" + path + "\" is empty";
        return -1;
    }
    font->stream.size = static_cast<unsigned long>(st.st_size);
    font->stream.descriptor.value = font->fd;
    font->stream.read = ReadFont;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &font->stream;
    if (FT_Open_Face(library_, &args, faceIndex, &font->face) != 0) {
        font->face = nullptr;
        error =
            "FreeType cannot read font \"" + path + "\" (face " + std::to_string(faceIndex) + ")";
        return -1;
    }
    if (!FT_IS_SCALABLE(font->face)) {
        error = "font \"" + path + "\" has no outlines";
        return -1;
    }
    hb_face_t* face = hb_face_create_for_tables(ReferenceTable, font->face, nullptr);
    hb_face_set_index(face, static_cast<unsigned>(faceIndex));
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

int FontSet::TryFile(const FontFile& file, std::string& error) {
    const int font = AddFile(file.path, file.faceIndex, error);
    if (font < 0) unloadable_.insert({file.path, file.faceIndex});
    return font;
}

bool FontSet::Unloadable(const FontFile& file) const {
    return unloadable_.count({file.path, file.faceIndex}) > 0;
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
    for (const FontFile& match : finder_->CharacterCandidates(codepoint)) {
        if (FindLoaded(match.path, match.faceIndex) >= 0) return -1;
        if (Unloadable(match)) continue;
        std::string why;
        const int font = TryFile(match, why);
        if (font < 0) {
            engine::Log::Warning(why);
            continue;  // the next match may load
        }
        return Has(font, codepoint) ? font : -1;
    }
    return -1;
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
