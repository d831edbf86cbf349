// The browser build's fonts: the files its fixed font list names, as the build cut them (in
// BC_WEB_BUILD_DIR/fonts), draw every text of the localisation table in every language, and draw
// it as the desktop's whole fonts do: the same glyph positions and the same glyph bitmaps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/web/WebFonts.h"
#include "engine/ui/CsvReader.h"
#include "game/data/Languages.h"
#include "game/data/LocalizationCsv.h"
#include "renderer/text/FontSet.h"
#include "renderer/text/GlyphAtlas.h"
#include "renderer/text/ShapeAllTexts.h"
#include "renderer/text/TextFixture.h"
#include "renderer/text/TextShaper.h"
#include "renderer/text/Utf8.h"

namespace {

const std::string kFontsDir = std::string(BC_WEB_BUILD_DIR) + "/fonts";

// Skips (or, where the browser build is required, fails) when the build has not cut the fonts.
bool FontsCut() {
    if (std::filesystem::is_directory(kFontsDir)) return true;
    const char* required = std::getenv("BC_WEB_REQUIRED");
    if (required && std::string(required) == "1")
        ADD_FAILURE() << kFontsDir << " is missing (bash scripts/web.sh cuts the fonts)";
    return false;
}

renderer::FontSet& CutFonts() {
    static renderer::FixedFontList list = backend::WebFontList(kFontsDir);
    static renderer::FontSet fonts;
    static const bool loaded = [] {
        std::string error;
        const bool ok = fonts.Load(list, "sans-serif", game::LanguageTags(), error);
        if (!ok) ADD_FAILURE() << error;
        return ok;
    }();
    (void)loaded;
    return fonts;
}

TEST(WebFonts, EveryListedFontIsCutAndLoads) {
    if (!FontsCut()) GTEST_SKIP() << kFontsDir << " is missing";
    for (const backend::WebFont& font : backend::WebFonts()) {
        const std::filesystem::path file = kFontsDir + "/" + font.file;
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
        // A cut font is a fraction of the whole one.
        EXPECT_LT(std::filesystem::file_size(file), 400u * 1024u) << file;
    }
    EXPECT_EQ(CutFonts().Count(), static_cast<int>(backend::WebFonts().size()));
}

TEST(WebFonts, DrawEveryTextOfTheTable) {
    if (!FontsCut()) GTEST_SKIP() << kFontsDir << " is missing";
    const auto report = renderer::testing::ShapeAllTexts(game::data::LocalizationCsv(), CutFonts());
    ASSERT_TRUE(report.parsed) << report.error;
    EXPECT_GT(report.texts, 300);
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

// One shaped line as positions and bitmaps, without the font's own glyph numbers (the cut
// renumbers them).
struct Drawn {
    std::vector<float> positions;
    std::vector<std::vector<std::uint8_t>> bitmaps;
    std::vector<int> boxes;
};

Drawn Draw(renderer::TextShaper& shaper, renderer::GlyphAtlas& atlas, std::u32string_view text,
           const renderer::ShapeOptions& options) {
    Drawn out;
    const renderer::ShapedLine line = shaper.Shape(text, options);
    for (const renderer::ShapedGlyph& g : line.glyphs) {
        out.positions.insert(out.positions.end(), {g.xAdvance, g.yAdvance, g.xOffset, g.yOffset,
                                                   static_cast<float>(g.cluster)});
        const renderer::AtlasGlyph& drawn = atlas.Get(g.font, g.glyph, options.pixelSize);
        out.boxes.insert(out.boxes.end(),
                         {drawn.left, drawn.top, drawn.rect.width, drawn.rect.height});
    }
    for (renderer::AtlasDirtyRegion& region : atlas.TakeDirtyRegions())
        if (!region.newPage) out.bitmaps.push_back(std::move(region.pixels));
    return out;
}

TEST(WebFonts, DrawAsTheWholeFontsDo) {
    if (!FontsCut()) GTEST_SKIP() << kFontsDir << " is missing";
    const engine::CsvReadResult csv = engine::CsvReader::Read(game::data::LocalizationCsv());
    ASSERT_TRUE(csv.Ok() && !csv.records.empty()) << csv.error;
    const std::vector<std::string>& header = csv.records.front().fields;
    renderer::TextShaper cutShaper(CutFonts());
    renderer::TextShaper wholeShaper(renderer::testing::GameFonts());
    int compared = 0;
    for (const int pixelSize : {18, 32}) {
        // A fresh atlas for each size and font set: each text's new glyphs come out in order.
        renderer::GlyphAtlas cutAtlas(CutFonts(), 1024);
        renderer::GlyphAtlas wholeAtlas(renderer::testing::GameFonts(), 1024);
        for (std::size_t r = 1; r < csv.records.size(); ++r) {
            const std::vector<std::string>& row = csv.records[r].fields;
            for (std::size_t c = 1; c < row.size() && c < header.size(); ++c) {
                if (row[c].empty()) continue;
                renderer::ShapeOptions options;
                options.pixelSize = pixelSize;
                options.language = std::string(game::LanguageTag(header[c]));
                const std::u32string text = renderer::DecodeUtf8(row[c]);
                const Drawn cut = Draw(cutShaper, cutAtlas, text, options);
                const Drawn whole = Draw(wholeShaper, wholeAtlas, text, options);
                EXPECT_EQ(cut.positions, whole.positions) << row[c] << " at " << pixelSize;
                EXPECT_EQ(cut.boxes, whole.boxes) << row[c] << " at " << pixelSize;
                EXPECT_EQ(cut.bitmaps, whole.bitmaps) << row[c] << " at " << pixelSize;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 600);
}

// The page's own fonts before any package has come: the first font and the cuts to the
// languages' names. Each later font's package is built, and until it comes the language
// choice draws every language's own name as the whole fonts do.
TEST(WebFonts, ThePageDrawsEveryLanguagesNameBeforeItsFontsCome) {
    if (!FontsCut()) GTEST_SKIP() << kFontsDir << " is missing";
    namespace fs = std::filesystem;
    const fs::path page = fs::path(::testing::TempDir()) / "bc-web-page-fonts";
    fs::remove_all(page);
    fs::create_directories(page / backend::kLanguageNamesFolder);
    for (const backend::WebFont& font : backend::WebFonts()) {
        if (!font.package) {
            fs::copy_file(kFontsDir + "/" + font.file, page / font.file);
            continue;
        }
        EXPECT_TRUE(fs::is_regular_file(std::string(BC_WEB_BUILD_DIR) + "/src/app/" + font.package +
                                        ".data"))
            << font.package;
        const fs::path names = fs::path(kFontsDir) / backend::kLanguageNamesFolder / font.file;
        ASSERT_TRUE(fs::is_regular_file(names)) << names;
        EXPECT_LT(fs::file_size(names), fs::file_size(kFontsDir + "/" + font.file) / 2) << names;
        fs::copy_file(names, page / backend::kLanguageNamesFolder / font.file);
    }
    renderer::FixedFontList list = backend::WebFontList(page.string());
    renderer::FontSet fonts;
    std::string error;
    ASSERT_TRUE(fonts.Load(list, "sans-serif", game::LanguageTags(), error)) << error;
    ASSERT_EQ(fonts.Count(), static_cast<int>(backend::WebFonts().size()));
    for (int i = 0; i < fonts.Count(); ++i)
        EXPECT_EQ(fonts.Info(i).path.find(backend::kLanguageNamesFolder) != std::string::npos,
                  backend::WebFonts()[static_cast<std::size_t>(i)].package != nullptr)
            << fonts.Info(i).path;

    renderer::TextShaper shaper(fonts);
    renderer::TextShaper wholeShaper(renderer::testing::GameFonts());
    renderer::GlyphAtlas atlas(fonts, 1024);
    renderer::GlyphAtlas wholeAtlas(renderer::testing::GameFonts(), 1024);
    for (const game::GameLanguage& language : game::GameLanguages()) {
        renderer::ShapeOptions options;
        options.pixelSize = 24;
        options.language = language.tag;
        const std::u32string text = renderer::DecodeUtf8(language.ownName);
        EXPECT_TRUE(shaper.Shape(text, options).missing.empty()) << language.ownName;
        const Drawn drawn = Draw(shaper, atlas, text, options);
        const Drawn whole = Draw(wholeShaper, wholeAtlas, text, options);
        EXPECT_EQ(drawn.positions, whole.positions) << language.ownName;
        EXPECT_EQ(drawn.boxes, whole.boxes) << language.ownName;
        EXPECT_EQ(drawn.bitmaps, whole.bitmaps) << language.ownName;
    }
    fs::remove_all(page);
}

}  // namespace
