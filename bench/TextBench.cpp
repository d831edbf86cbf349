// Text on the CPU side: shaping and laying out one 30-character label, as a label
// that changes every frame costs; and warming the glyph atlas with every text of the
// localisation table, as a language switch does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "backend/desktop/FontconfigFinder.h"
#include "engine/ui/CsvReader.h"
#include "game/data/Languages.h"
#include "renderer/text/FontSet.h"
#include "renderer/text/GlyphAtlas.h"
#include "renderer/text/TextLayout.h"
#include "renderer/text/TextShaper.h"

namespace {

renderer::FontSet& Fonts() {
    static backend::FontconfigFinder finder;
    static renderer::FontSet fonts;
    static const bool loaded = [] {
        std::string error;
        return fonts.Load(finder, "sans-serif", game::LanguageTags(), error);
    }();
    (void)loaded;
    return fonts;
}

// About thirty characters each.
const char* const kLabels[] = {
    "Hire a manager for 12.5K coins", "Нанять менеджера за 12,5K монет",
    "استأجر مديرًا مقابل 12.5K عملة",  "マネージャーを雇う：12.5Kコイン、倉庫のレベルは５です",
    "मैनेजर रखें: 12K सिक्के, स्तर 5",
};
const char* const kNames[] = {"English", "Russian", "Arabic", "Japanese", "Hindi"};

void BM_ShapeLabel(benchmark::State& state) {
    renderer::TextShaper shaper(Fonts());
    renderer::ShapeOptions options;
    options.pixelSize = 28;
    renderer::ShapedLine line;
    const std::string_view text = kLabels[state.range(0)];
    for (auto _ : state) {
        line = shaper.Shape(text, options);
        benchmark::DoNotOptimize(line.width);
    }
    state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_ShapeLabel)->DenseRange(0, 4);

void BM_LayoutLabel(benchmark::State& state) {
    renderer::TextShaper shaper(Fonts());
    renderer::GlyphAtlas atlas(Fonts());
    renderer::TextLayout layout(shaper, atlas);
    renderer::LabelStyle style;
    style.pixelSize = 28;
    style.maxWidth = 260;  // wraps onto two lines
    style.align = renderer::TextAlign::Center;
    const std::string_view text = kLabels[state.range(0)];
    layout.Layout(text, style);  // glyphs rasterised outside the timing
    for (auto _ : state) {
        renderer::LabelLayout result = layout.Layout(text, style);
        benchmark::DoNotOptimize(result.quads.data());
    }
    state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_LayoutLabel)->DenseRange(0, 4);

// Every text of every language of the table, shaped and rasterised into an empty atlas.
// `table` holds the header, then one record per key.
void AtlasWarmUp(benchmark::State& state, const engine::CsvReadResult* table) {
    std::size_t glyphs = 0;
    int pages = 0;
    for (auto _ : state) {
        renderer::TextShaper shaper(Fonts());
        renderer::GlyphAtlas atlas(Fonts());
        renderer::ShapeOptions options;
        options.pixelSize = 28;
        for (std::size_t r = 1; r < table->records.size(); ++r) {
            const std::vector<std::string>& row = table->records[r].fields;
            for (std::size_t c = 1; c < row.size(); ++c) {
                const renderer::ShapedLine line = shaper.Shape(std::string_view(row[c]), options);
                for (const renderer::ShapedGlyph& g : line.glyphs)
                    atlas.Get(g.font, g.glyph, options.pixelSize);
            }
        }
        glyphs = atlas.CachedCount();
        pages = atlas.PageCount();
    }
    state.counters["glyphs"] = static_cast<double>(glyphs);
    state.counters["pages"] = pages;
}

const bool kWarmUpRegistered = [] {
    static engine::CsvReadResult table;
    // BC_LOCALIZATION_CSV points the warm-up at another copy of the table.
    const char* other = std::getenv("BC_LOCALIZATION_CSV");
    std::ifstream in(
        other ? std::string(other) : std::string(BC_SOURCE_DIR) + "/src/game/data/localization.csv",
        std::ios::binary);
    if (!in) return false;
    std::stringstream csv;
    csv << in.rdbuf();
    table = engine::CsvReader::Read(csv.str());
    if (!table.Ok() || table.records.empty()) return false;
    benchmark::RegisterBenchmark("BM_AtlasWarmUpLocalization", AtlasWarmUp, &table)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
