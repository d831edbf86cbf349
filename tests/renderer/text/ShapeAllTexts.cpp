#include "ShapeAllTexts.h"

#include <cstdio>

#include "TextFixture.h"
#include "backend/desktop/text/CsvTable.h"
#include "game/data/Languages.h"
#include "renderer/text/TextShaper.h"
#include "renderer/text/Utf8.h"

namespace renderer::testing {
using backend::CsvTable;

ShapeAllTextsReport ShapeAllTexts(std::string_view csvText, FontSet& fonts) {
    ShapeAllTextsReport report;
    CsvTable table;
    if (!CsvTable::Parse(csvText, table, report.error)) return report;
    report.parsed = true;
    int keyColumn = table.Column("key");
    if (keyColumn < 0) keyColumn = 0;
    TextShaper shaper(fonts);
    ShapeOptions options;
    options.pixelSize = 32;
    for (const auto& row : table.rows) {
        const std::string key = keyColumn < static_cast<int>(row.size())
                                    ? row[static_cast<std::size_t>(keyColumn)]
                                    : "";
        for (std::size_t c = 0; c < row.size() && c < table.header.size(); ++c) {
            if (static_cast<int>(c) == keyColumn || row[c].empty()) continue;
            options.language = std::string(game::LanguageTag(table.header[c]));
            ++report.texts;
            std::u32string text = DecodeUtf8(row[c]);
            std::string missing;
            std::size_t start = 0;
            while (start <= text.size()) {
                std::size_t end = text.find(U'\n', start);
                if (end == std::u32string::npos) end = text.size();
                const ShapedLine line =
                    shaper.Shape(std::u32string_view(text).substr(start, end - start), options);
                for (const MissingGlyph& m : line.missing) {
                    char code[16];
                    std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(m.codepoint));
                    missing += code;
                }
                start = end + 1;
            }
            if (!missing.empty())
                report.problems.push_back("\"" + key + "\" / " + table.header[c] + ":" + missing +
                                          " in \"" + row[c] + "\"");
        }
    }
    return report;
}

ShapeAllTextsReport ShapeAllTexts(std::string_view csvText) {
    return ShapeAllTexts(csvText, GameFonts());
}

}  // namespace renderer::testing
