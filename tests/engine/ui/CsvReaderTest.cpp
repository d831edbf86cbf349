/*
 * Checks the CSV reader by feeding it short texts and comparing the records or the error that come
 * back. Good input is compared field by field, and each record also carries the line it starts on.
 * Damaged input must yield an error naming the line, and no records at all.
 */
#include <gtest/gtest.h>

#include "engine/ui/CsvReader.h"

namespace {

using engine::CsvReader;
using Fields = std::vector<std::string>;

// Drops the line numbers, so a result can be compared with plain nested lists.
std::vector<Fields> FieldsOf(const engine::CsvReadResult& r) {
    std::vector<Fields> out;
    for (const auto& rec : r.records) out.push_back(rec.fields);
    return out;
}

TEST(CsvReader, ReadsQuotedFieldsAndLineEnds) {
    struct Case {
        const char* name;
        std::string_view text;
        std::vector<Fields> expected;
    };
    // A lone comma is two empty fields, while a blank line is no record. Four quotes in a row are
    // one quote: the outer pair encloses, the inner pair is a doubled quote. The text after \xBF
    // must not start with a hex digit, or the escape would swallow it.
    const Case cases[] = {
        {"plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"no final break", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"bom", "\xEF\xBB\xBFkey,x\n", {{"key", "x"}}},
        {"empty fields", ",\n,,x\n", {{"", ""}, {"", "", "x"}}},
        {"comma in quotes", "\"a,b\",c\n", {{"a,b", "c"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", {{"say \"hi\"", "\""}}},
        {"breaks in quotes", "\"one\ntwo\",\"x\r\ny\"\n", {{"one\ntwo", "x\r\ny"}}},
        {"empty quoted", "\"\",a\n", {{"", "a"}}},
        {"empty last field, crlf", "\"a\",\r\nb,\"\"\r\n", {{"a", ""}, {"b", ""}}},
        {"blank lines skipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
        {"utf8 kept", "Банк,銀行,البنك\n", {{"Банк", "銀行", "البنك"}}},
    };
    for (const auto& c : cases) {
        auto r = CsvReader::Read(c.text);
        EXPECT_TRUE(r.Ok()) << c.name << ": " << r.error;
        EXPECT_EQ(FieldsOf(r), c.expected) << c.name;
    }
}

TEST(CsvReader, RecordsKnowTheirStartingLine) {
    auto r = CsvReader::Read("h\n\"multi\nline\"\n\nlast\n");
    ASSERT_TRUE(r.Ok()) << r.error;
    ASSERT_EQ(r.records.size(), 3u);
    EXPECT_EQ(r.records[0].line, 1u);
    EXPECT_EQ(r.records[1].line, 2u);
    EXPECT_EQ(r.records[2].line, 5u);
}

TEST(CsvReader, ReportsDamageWithItsLine) {
    struct Case {
        const char* name;
        std::string_view text;
        std::size_t line;
        const char* words;
    };
    const Case cases[] = {
        {"quote in unquoted field", "a,b\nc,d\"e\n", 2, "quote inside"},
        {"text after closing quote", "a\n\"x\"y,z\n", 2, "after a closing quote"},
        {"unclosed quote", "a\nb\n\"never\nclosed\n", 3, "never closed"},
        {"bad utf8", "a\nb\n\xC3(\n", 3, "UTF-8"},
        {"cut utf8 at end", "a\n\xE2\x82", 2, "UTF-8"},
        {"overlong utf8", "\xC0\xAF\n", 1, "UTF-8"},
    };
    for (const auto& c : cases) {
        auto r = CsvReader::Read(c.text);
        EXPECT_FALSE(r.Ok()) << c.name;
        EXPECT_EQ(r.errorLine, c.line) << c.name;
        EXPECT_NE(r.error.find("line " + std::to_string(c.line)), std::string::npos)
            << c.name << ": " << r.error;
        EXPECT_NE(r.error.find(c.words), std::string::npos) << c.name << ": " << r.error;
        EXPECT_TRUE(r.records.empty()) << c.name;
    }
}

}  // namespace
