/*
 * Runs ShapeAllTexts on a small table with one undrawable character, on a damaged table and on the
 * game's own localisation file. For the game's file the CSV is also read directly with CsvReader,
 * which gives the languages and the record count that the report is measured against.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/CsvReader.h"
#include "game/data/Languages.h"
#include "renderer/text/FontSet.h"
#include "renderer/text/ShapeAllTexts.h"

namespace renderer {
namespace {

TEST(ShapeAllTextsTest, FlagsTextsWithUndrawableCharacters) {
    const auto report = testing::ShapeAllTexts(
        "key,Russian,English,Arabic,Hindi,Korean,Japanese\n"
        "Склад,Склад,Warehouse,المستودع,गोदाम,창고,倉庫\n"
        "Банк,Банк,\"Bank\nline two\",البنك,बैंक,은행,\xF4\x8F\xBF\xBD銀行\n");
    ASSERT_TRUE(report.parsed) << report.error;
    // Two records with six language cells each; the quoted line break splits a cell into two lines
    // but not into two texts.
    EXPECT_EQ(report.texts, 12);
    ASSERT_EQ(report.problems.size(), 1u);
    // The four escaped bytes are U+10FFFD, a private use character that fonts are not expected to
    // cover. The glyphs after it draw, so it alone is listed.
    EXPECT_NE(report.problems[0].find("\"Банк\" / Japanese: U+10FFFD"), std::string::npos)
        << report.problems[0];
    EXPECT_FALSE(report.ok());

    // The quote never closes, so reading fails and the reason must reach the report.
    const auto damaged = testing::ShapeAllTexts("key,English\nx,\"open");
    EXPECT_FALSE(damaged.parsed);
    EXPECT_FALSE(damaged.error.empty());
}

// The game's own table: each of its thirteen languages has a font, and every text of every
// language draws with no missing glyph (that every key has a text in each language is the
// table's own test).
TEST(ShapeAllTextsTest, GameLocalisationTableDrawsInEveryLanguage) {
    std::ifstream in(std::string(BC_SOURCE_DIR) + "/src/game/data/localization.csv",
                     std::ios::binary);
    ASSERT_TRUE(in) << "src/game/data/localization.csv is missing";
    std::stringstream csv;
    csv << in.rdbuf();

    const engine::CsvReadResult table = engine::CsvReader::Read(csv.str());
    ASSERT_TRUE(table.Ok()) << table.error;
    // The header is itself a record, so at least two are needed for any text to exist.
    ASSERT_GT(table.records.size(), 1u);
    std::vector<std::string> languages;
    for (const auto& name : table.records.front().fields)
        if (name != "key") languages.push_back(name);
    EXPECT_EQ(languages.size(), 13u);
    for (const auto& name : languages)
        EXPECT_FALSE(game::LanguageTag(name).empty()) << name << " has no font tag";

    const auto report = testing::ShapeAllTexts(csv.str());
    ASSERT_TRUE(report.parsed) << report.error;
    // One record is taken off for the header. An empty cell would be skipped by the shaping and
    // make the count fall short.
    EXPECT_EQ(report.texts, static_cast<int>((table.records.size() - 1) * languages.size()));
    // Each problem becomes its own failure, so one run lists every text that needs attention.
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace renderer
