/*
 * Checks the CSV reader and the drawability report built on CSV text. The reader's tests go
 * through quoting, line ends, separators and refusal of damaged text. The report's tests use a
 * small table with one planted bad character, then the game's own table when that file can be
 * opened.
 */
#include "backend/desktop/text/CsvTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ShapeAllTexts.h"

namespace backend {
namespace {

TEST(CsvTableTest, ReadsQuotedFieldsAcrossLinesAndCrlf) {
    CsvTable table;
    std::string error;
    ASSERT_TRUE(CsvTable::Parse("\xEF\xBB\xBFkey,English,Russian\r\n"
                                "\"Склад\",Warehouse,Склад\r\n"
                                "\n"
                                "hire,\"Hire a \"\"manager\"\",\nnow\",\r\n",
                                table, error))
        << error;
    ASSERT_EQ(table.header, (std::vector<std::string>{"key", "English", "Russian"}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"Склад", "Warehouse", "Склад"}));
    // A doubled quote inside quotes becomes one, the comma and line break stay in the field, and
    // the comma ending the record gives an empty third field.
    EXPECT_EQ(table.rows[1], (std::vector<std::string>{"hire", "Hire a \"manager\",\nnow", ""}));
    EXPECT_EQ(table.Column("Russian"), 2);
    EXPECT_EQ(table.Column("Korean"), -1);

    // Parsing into the same table replaces its rows: row 0 is now the bank. Semicolons separate
    // here, and the last line needs no line break.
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
    // Two rows times six languages; the key column is not counted.
    EXPECT_EQ(report.texts, 12);
    ASSERT_EQ(report.problems.size(), 1u);
    // The bytes F4 8F BF BD are the UTF-8 form of U+10FFFD.
    EXPECT_NE(report.problems[0].find("\"Банк\" / Japanese: U+10FFFD"), std::string::npos) << report.problems[0];
    EXPECT_FALSE(report.ok());

    const auto damaged = testing::ShapeAllTexts("key,English\nx,\"open");
    EXPECT_FALSE(damaged.parsed);
    EXPECT_FALSE(damaged.error.empty());
}

// The game's own table, once it is in the tree: every text of every language draws.
TEST(ShapeAllTextsTest, GameLocalisationTableDrawsCompletely) {
    std::ifstream in(std::string(BC_SOURCE_DIR) + "/src/game/data/localization.csv", std::ios::binary);
    if (!in) GTEST_SKIP() << "src/game/data/localization.csv is not there yet";
    std::stringstream csv;
    csv << in.rdbuf();
    const auto report = testing::ShapeAllTexts(csv.str());
    ASSERT_TRUE(report.parsed) << report.error;
    // Without this, a table with no texts would pass.
    EXPECT_GT(report.texts, 0);
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace backend
