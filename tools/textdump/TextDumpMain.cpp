// Prints how this build lays out and draws text with the browser's cut fonts: every text of
// the localisation table in every language, at two sizes and wrapped in a box, as quads, lines
// and missing characters, then every glyph bitmap the atlas drew (its place and a hash of its
// pixels). The browser build's output must equal the desktop build's byte for byte
// (tests/web/compare.sh): the same FreeType, HarfBuzz and FriBidi sources, built for both.
//
//   bc_text_dump FONTS_DIR
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "backend/web/WebFonts.h"
#include "engine/ui/CsvReader.h"
#include "engine/util/CharConvShim.h"
#include "game/data/Languages.h"
#include "game/data/LocalizationCsv.h"
#include "renderer/text/FontSet.h"
#include "renderer/text/GlyphAtlas.h"
#include "renderer/text/TextLayout.h"
#include "renderer/text/TextShaper.h"

namespace {

std::string Number(float v) {
    char buffer[32];
    const auto r = engine::charconv::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

std::uint64_t Hash(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
    for (const std::uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ull;
    return h;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bc_text_dump FONTS_DIR\n");
        return 2;
    }
    renderer::FixedFontList list = backend::WebFontList(argv[1]);
    renderer::FontSet fonts;
    std::string error;
    if (!fonts.Load(list, "sans-serif", game::LanguageTags(), error)) {
        std::fprintf(stderr, "bc_text_dump: %s\n", error.c_str());
        return 1;
    }
    const engine::CsvReadResult csv = engine::CsvReader::Read(game::data::LocalizationCsv());
    if (!csv.Ok() || csv.records.empty()) {
        std::fprintf(stderr, "bc_text_dump: the localisation table: %s\n", csv.error.c_str());
        return 1;
    }
    const std::vector<std::string>& header = csv.records.front().fields;
    renderer::TextShaper shaper(fonts);
    renderer::GlyphAtlas atlas(fonts);
    renderer::TextLayout layout(shaper, atlas);
    for (const int pixelSize : {18, 32}) {
        for (std::size_t r = 1; r < csv.records.size(); ++r) {
            const std::vector<std::string>& row = csv.records[r].fields;
            for (std::size_t c = 1; c < row.size() && c < header.size(); ++c) {
                renderer::LabelStyle style;
                style.pixelSize = pixelSize;
                style.align = renderer::TextAlign::Center;
                style.maxWidth = 10.0f * static_cast<float>(pixelSize);
                style.language = std::string(game::LanguageTag(header[c]));
                const renderer::LabelLayout laid = layout.Layout(row[c], style);
                std::printf("%s %s %d: %s x %s\n", row[0].c_str(), header[c].c_str(), pixelSize,
                            Number(laid.width).c_str(), Number(laid.height).c_str());
                for (const renderer::LaidLine& line : laid.lines)
                    std::printf(" line %u-%u %s %s %s\n", line.start, line.end,
                                Number(line.x).c_str(), Number(line.baseline).c_str(),
                                Number(line.width).c_str());
                for (const renderer::TextQuad& q : laid.quads)
                    std::printf(" quad %d %s %s %s %s %s %s %s %s\n", q.page, Number(q.x0).c_str(),
                                Number(q.y0).c_str(), Number(q.x1).c_str(), Number(q.y1).c_str(),
                                Number(q.u0).c_str(), Number(q.v0).c_str(), Number(q.u1).c_str(),
                                Number(q.v1).c_str());
                for (const renderer::MissingGlyph& m : laid.missing)
                    std::printf(" missing U+%04X at %u\n", static_cast<unsigned>(m.codepoint),
                                m.index);
            }
        }
    }
    for (const renderer::AtlasDirtyRegion& region : atlas.TakeDirtyRegions())
        std::printf("region %d %d %d %d %d%s %016llx\n", region.page, region.rect.x, region.rect.y,
                    region.rect.width, region.rect.height, region.newPage ? " new" : "",
                    static_cast<unsigned long long>(Hash(region.pixels)));
    return 0;
}
