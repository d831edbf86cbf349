// Font files as a player's system may have them: changed while the game runs, or a first
// choice that does not load.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "backend/desktop/FontconfigFinder.h"
#include "engine/log/Log.h"
#include "renderer/text/FontSet.h"
#include "renderer/text/GlyphAtlas.h"
#include "renderer/text/TextShaper.h"

namespace renderer {
namespace {

namespace fs = std::filesystem;

std::string SystemFont(const char* family) {
    backend::FontconfigFinder finder;
    FontFile file;
    std::string error;
    return finder.Primary(family, file, error) ? file.path : std::string();
}

fs::path TempPath(const std::string& name) {
    return fs::temp_directory_path() / ("bc-fonts-" + std::to_string(::getpid()) + "-" + name);
}

// Shapes a text and rasterises every glyph of it, as a label drawn for the first time does.
int DrawText(TextShaper& shaper, GlyphAtlas& atlas, const char* text, int pixelSize) {
    const ShapedLine line = shaper.Shape(text, ShapeOptions{});
    int drawable = 0;
    for (const ShapedGlyph& g : line.glyphs)
        drawable += atlas.Get(g.font, g.glyph, pixelSize).drawable() ? 1 : 0;
    return drawable;
}

// A font file cut short or rewritten in place while the game runs (a package update gone
// wrong, a user's font being replaced) must not kill the game: glyphs read from it may come
// out missing, nothing more.
TEST(FontSetTest, AFontFileChangedUnderTheRunningGameCostsGlyphsNotTheGame) {
    const std::string dejavu = SystemFont("DejaVu Sans");
    ASSERT_FALSE(dejavu.empty()) << "DejaVu Sans is not installed (scripts/deps.sh installs it)";
    const auto size = fs::file_size(dejavu);
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> change;
    };
    const Case cases[] = {
        {"cut to nothing", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"cut to a tenth", [&](const fs::path& f) { fs::resize_file(f, size / 10); }},
        {"cut, then grown back with zeros",
         [&](const fs::path& f) {
             fs::resize_file(f, size / 10);
             fs::resize_file(f, size);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path copy = TempPath("changing.ttf");
        fs::remove(copy);
        fs::copy_file(dejavu, copy);
        FixedFontList list({FixedFontList::Font{{copy.string(), 0}, {}}});
        FontSet fonts;
        std::string error;
        ASSERT_TRUE(fonts.Load(list, "", {}, error)) << error;
        TextShaper shaper(fonts);
        GlyphAtlas atlas(fonts);
        EXPECT_EQ(DrawText(shaper, atlas, "Burger", 24), 6);
        c.change(copy);
        engine::ScopedLogCapture log;  // the glyphs that no longer read are logged
        DrawText(shaper, atlas, "Quick brown fox, 0123456789 \xc3\x80\xc3\x89\xc3\x96", 37);
        DrawText(shaper, atlas, "Burger City", 61);
        EXPECT_EQ(fonts.Count(), 1);
        fs::remove(copy);
    }
}

// The best match that cannot be loaded gives way to the next one, with a warning naming it;
// only when none loads is there no font for the labels.
TEST(FontSetTest, AFirstChoiceThatDoesNotLoadGivesWayToTheNextMatch) {
    const std::string dejavu = SystemFont("DejaVu Sans");
    ASSERT_FALSE(dejavu.empty());
    const fs::path garbage = TempPath("garbage.ttf"), directory = TempPath("directory.ttf"),
                   missing = TempPath("missing.ttf");
    std::ofstream(garbage) << "not a font";
    fs::create_directories(directory);
    struct Case {
        fs::path first;
        const char* says;
    };
    for (const Case& c :
         {Case{missing, "cannot open font file"}, Case{garbage, "FreeType cannot read font"},
          Case{directory, "is not a regular file"}}) {
        SCOPED_TRACE(c.first.string());
        FixedFontList list({{{c.first.string(), 0}, {"xx"}}, {{dejavu, 0}, {"xx"}}});
        FontSet fonts;
        std::string error;
        engine::ScopedLogCapture log;
        ASSERT_TRUE(fonts.Load(list, "sans-serif", {"xx"}, error)) << error;
        ASSERT_EQ(fonts.Count(), 1);  // the language's fonts are the same two, in the same order
        EXPECT_EQ(fonts.Info(0).path, dejavu);
        ASSERT_EQ(log.sink().entries.size(), 1u);
        const std::string& line = log.sink().entries.front().message;
        EXPECT_NE(line.find("\"" + c.first.string() + "\""), std::string::npos) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_NE(line.find("; trying the next font for \"sans-serif\""), std::string::npos)
            << line;
    }
    {
        FixedFontList none({{{missing.string(), 0}, {}}, {{garbage.string(), 0}, {}}});
        FontSet fonts;
        std::string error;
        engine::ScopedLogCapture log;
        EXPECT_FALSE(fonts.Load(none, "sans-serif", {}, error));
        EXPECT_NE(error.find("none of the 2 fonts for \"sans-serif\" loads"), std::string::npos)
            << error;
    }
    // The system's look-up hands on its ranking, the best first.
    backend::FontconfigFinder finder;
    FontFile best;
    std::vector<FontFile> ranked;
    std::string error;
    ASSERT_TRUE(finder.Primary("sans-serif", best, error)) << error;
    ASSERT_TRUE(finder.PrimaryCandidates("sans-serif", ranked, error)) << error;
    ASSERT_GE(ranked.size(), 2u);
    EXPECT_EQ(ranked.front().path, best.path);
    EXPECT_NE(ranked[1].path, best.path);
    fs::remove(garbage);
    fs::remove_all(directory);
}

}  // namespace
}  // namespace renderer
