/*
 * Reads a CSV into records, takes the first as the header and shapes each non-empty language cell,
 * gathering the code points the shaper reports as missing. A cell is decoded once, shaped line by
 * line and adds at most one problem, however many glyphs it lacks. Unreadable or empty input
 * returns early with parsed still false, so ok() fails even though no problem is listed.
 */
#include "ShapeAllTexts.h"

#include <cstdio>

#include "TextFixture.h"
#include "engine/ui/CsvReader.h"
#include "game/data/Languages.h"
#include "renderer/text/TextShaper.h"
#include "renderer/text/Utf8.h"

namespace renderer::testing {

ShapeAllTextsReport ShapeAllTexts(std::string_view csvText, FontSet& fonts) {
    ShapeAllTextsReport report;
    engine::CsvReadResult csv = engine::CsvReader::Read(csvText);
    if (!csv.Ok()) {
        report.error = csv.error;
        return report;
    }
    if (csv.records.empty()) {
        report.error = "no header line";
        return report;
    }
    report.parsed = true;
    const std::vector<std::string>& header = csv.records.front().fields;
    // Without a "key" header the first column is taken as the key.
    std::size_t keyColumn = 0;
    for (std::size_t c = 0; c < header.size(); ++c)
        if (header[c] == "key") {
            keyColumn = c;
            break;
        }
    TextShaper shaper(fonts);
    ShapeOptions options;
    options.pixelSize = 32;
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        const std::vector<std::string>& row = csv.records[r].fields;
        const std::string key = keyColumn < row.size() ? row[keyColumn] : "";
        // Cells beyond the header have no language and are ignored; cells a short row lacks are
        // not counted as texts.
        for (std::size_t c = 0; c < row.size() && c < header.size(); ++c) {
            if (c == keyColumn || row[c].empty()) continue;
            options.language = std::string(game::LanguageTag(header[c]));
            ++report.texts;
            std::u32string text = DecodeUtf8(row[c]);
            std::string missing;
            std::size_t start = 0;
            // Line breaks are cut out, so they are never shaped. "Bank\nline two" has 13
            // characters: the first pass takes 0 to 4, the second 5 to 13, then start is 14 and
            // the loop ends.
            while (start <= text.size()) {
                std::size_t end = text.find(U'\n', start);
                if (end == std::u32string::npos) end = text.size();
                const ShapedLine line =
                    shaper.Shape(std::u32string_view(text).substr(start, end - start), options);
                for (const MissingGlyph& m : line.missing) {
                    // Even eight hex digits need only 12 bytes with the prefix and the terminator.
                    char code[16];
                    std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(m.codepoint));
                    missing += code;
                }
                start = end + 1;
            }
            if (!missing.empty())
                report.problems.push_back("\"" + key + "\" / " + header[c] + ":" + missing +
                                          " in \"" + row[c] + "\"");
        }
    }
    return report;
}

ShapeAllTextsReport ShapeAllTexts(std::string_view csvText) {
    return ShapeAllTexts(csvText, GameFonts());
}

}  // namespace renderer::testing
