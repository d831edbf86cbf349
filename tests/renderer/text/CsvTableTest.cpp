/*
 * Parses small CSV strings and the shipped localisation file, then shapes the texts to find
 * characters without a glyph. CsvTable::Parse fills a table and an error passed in by the caller,
 * so one table can go through several parses and show what survives a failure. The last test feeds
 * the same file contents to the table parser and to ShapeAllTexts, and their counts must agree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backend/desktop/text/CsvTable.h"
#include "game/data/Languages.h"
#include "renderer/text/FontSet.h"
#include "renderer/text/ShapeAllTexts.h"

namespace renderer {
using backend::CsvTable;
namespace {

TEST(CsvTableTest, ReadsQuotedFieldsAcrossLinesAndCrlf) {
    CsvTable table;
    std::string error;
    // The input mixes a byte order mark, CRLF and LF endings, a blank line, doubled quotes and a
    // line break inside quotes. The mark must not stick to "key", the blank line must not become a
    // row, and the trailing comma must still give an empty third field.
    ASSERT_TRUE(
        CsvTable::Parse("\xEF\xBB\xBFkey,English,Russian\r\n"
                        "\"Склад\",Warehouse,Склад\r\n"
                        "\n"
                        "hire,\"Hire a \"\"manager\"\",\nnow\",\r\n",
                        table, error))
        << error;
    ASSERT_EQ(table.header, (std::vector<std::string>{"key", "English", "Russian"}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"Склад", "Warehouse", "Склад"}));
    EXPECT_EQ(table.rows[1], (std::vector<std::string>{"hire", "Hire a \"manager\",\nnow", ""}));
    EXPECT_EQ(table.Column("Russian"), 2);
    EXPECT_EQ(table.Column("Korean"), -1);

    // A semicolon separates the fields here and the last line has no line end. The table is
    // reused, so row 0 holding Bank also shows that a successful parse replaces the old rows.
    ASSERT_TRUE(CsvTable::Parse("key;English\nbank;Bank", table, error));
    EXPECT_EQ(table.rows.at(0).at(1), "Bank");
}

TEST(CsvTableTest, DamagedTableIsRefusedAndKeepsWhatWasRead) {
    CsvTable table;
    std::string error;
    ASSERT_TRUE(CsvTable::Parse("key,English\nbank,Bank\n", table, error));
    EXPECT_FALSE(CsvTable::Parse("key,English\nbank,\"Bank\nstore,Store\n", table, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_EQ(table.rows.at(0).at(1), "Bank");
    EXPECT_FALSE(CsvTable::Parse("", table, error));
}

TEST(ShapeAllTextsTest, FlagsTextsWithUndrawableCharacters) {
    const auto report = testing::ShapeAllTexts(
        "key,Russian,English,Arabic,Hindi,Korean,Japanese\n"
        "Склад,Склад,Warehouse,المستودع,गोदाम,창고,倉庫\n"
        "Банк,Банк,\"Bank\nline two\",البنك,बैंक,은행,\xF4\x8F\xBF\xBD銀行\n");
    ASSERT_TRUE(report.parsed) << report.error;
    // Two rows of six languages make 12 texts; the key column is not counted.
    EXPECT_EQ(report.texts, 12);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].find("\"Банк\" / Japanese: U+10FFFD"), std::string::npos)
        << report.problems[0];
    EXPECT_FALSE(report.ok());

    const auto damaged = testing::ShapeAllTexts("key,English\nx,\"open");
    EXPECT_FALSE(damaged.parsed);
    EXPECT_FALSE(damaged.error.empty());
}

// The game's own table: thirteen languages, every key with a text in each, and every text of
// every language drawn with no missing glyph.
TEST(ShapeAllTextsTest, GameLocalisationTableIsCompleteAndDrawsInEveryLanguage) {
    std::ifstream in(std::string(BC_SOURCE_DIR) + "/src/game/data/localization.csv",
                     std::ios::binary);
    ASSERT_TRUE(in) << "src/game/data/localization.csv is missing";
    std::stringstream csv;
    csv << in.rdbuf();

    CsvTable table;
    std::string error;
    ASSERT_TRUE(CsvTable::Parse(csv.str(), table, error)) << error;
    const int key = table.Column("key");
    ASSERT_GE(key, 0);
    std::vector<std::string> languages;
    for (const auto& name : table.header)
        if (name != "key") languages.push_back(name);
    EXPECT_EQ(languages.size(), 13u);
    for (const auto& name : languages)
        EXPECT_FALSE(game::LanguageTag(name).empty()) << name << " has no font tag";
    ASSERT_FALSE(table.rows.empty());
    for (const auto& row : table.rows)
        for (std::size_t c = 0; c < table.header.size(); ++c) {
            if (static_cast<int>(c) == key) continue;
            // A row shorter than the header and a cell of nothing but blanks both count as a
            // missing text.
            const bool has =
                c < row.size() && row[c].find_first_not_of(" \t\r\n") != std::string::npos;
            EXPECT_TRUE(has) << "\"" << row[static_cast<std::size_t>(key)] << "\" has no "
                             << table.header[c] << " text";
        }

    const auto report = testing::ShapeAllTexts(csv.str());
    ASSERT_TRUE(report.parsed) << report.error;
    // ShapeAllTexts skips empty cells, so this product is reached only when no language cell is
    // empty.
    EXPECT_EQ(report.texts, static_cast<int>(table.rows.size() * languages.size()));
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace renderer
