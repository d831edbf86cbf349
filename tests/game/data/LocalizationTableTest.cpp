/*
 * Guards the translation table built into the game from three sides: its bytes must match the CSV
 * in the source tree, its rows must be complete and agree on their places, and the engine must
 * load it without logging anything. The tests share no state, and each asks LocalizationCsv for
 * the text afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/log/Log.h"
#include "engine/ui/CsvReader.h"
#include "engine/ui/Localization.h"
#include "game/data/LocalizationCsv.h"

namespace {

// The order matters: a column's index here also names the language in failure messages, and column
// 1, Russian, is the reference the other languages are compared with.
const std::vector<std::string> kHeader = {"key",
                                          "Russian",
                                          "English",
                                          "French",
                                          "German",
                                          "Ukrainian",
                                          "Arabic",
                                          "ChineseTraditional",
                                          "ChineseSimplified",
                                          "Japanese",
                                          "Hindi",
                                          "Italian",
                                          "Spanish",
                                          "Korean"};

// The "{0}", "{12}" places of a text. (Scanned by hand: <regex> trips GCC 12's
// maybe-uninitialized warning in the optimised sanitizer build.)
std::set<std::string> Places(const std::string& text) {
    // A set ignores order and repeats, so a translation may move "{0}" and "{1}" around or use one
    // twice, but may not drop or add a place.
    std::set<std::string> out;
    for (std::size_t open = text.find('{'); open != std::string::npos;
         open = text.find('{', open + 1)) {
        std::size_t end = open + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        // The first condition rejects "{}" and "{a}", which have no digits, and the second keeps
        // an unclosed "{1" at the end of the text from being read past its last character.
        if (end > open + 1 && end < text.size() && text[end] == '}')
            out.insert(text.substr(open, end + 1 - open));
    }
    return out;
}

TEST(LocalizationTable, EmbeddedTextIsTheFileByteForByte) {
    // The path is built from this source's own location, so the test needs the source tree to be
    // present where it was compiled.
    const auto path =
        std::filesystem::path(__FILE__).parent_path() / "../../../src/game/data/localization.csv";
    // Binary mode stops line endings from being translated on reading, which would spoil a
    // comparison of bytes.
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(game::data::LocalizationCsv(), file);
}

TEST(LocalizationTable, EveryKeyHasEveryLanguageWithTheSamePlaces) {
    auto csv = engine::CsvReader::Read(game::data::LocalizationCsv());
    ASSERT_TRUE(csv.Ok()) << csv.error;
    ASSERT_FALSE(csv.records.empty());
    EXPECT_EQ(csv.records.front().fields, kHeader);

    std::set<std::string> keys;
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        const auto& f = csv.records[r].fields;
        // A fatal check, because the loop below uses the same index for the row and for kHeader,
        // and a longer row would run past the header.
        ASSERT_EQ(f.size(), kHeader.size()) << "line " << csv.records[r].line;
        EXPECT_TRUE(keys.insert(f[0]).second) << "duplicate key " << f[0];
        const auto russianPlaces = Places(f[1]);
        for (std::size_t c = 1; c < f.size(); ++c) {
            EXPECT_FALSE(f[c].empty()) << f[0] << " in " << kHeader[c];
            EXPECT_EQ(Places(f[c]), russianPlaces) << f[0] << " in " << kHeader[c] << ": " << f[c];
            EXPECT_EQ(f[c].find_first_of("\r\n"), std::string::npos)
                << f[0] << " in " << kHeader[c];
        }
    }
    // Keys the game looks up by name.
    for (const char* k :
         {"Level {0}", "NextBoost", "Бургерная {0}", "Склад", "Банк", "Не достаточно монет",
          "Время действия: {0}", "Ускоряет добычу в 2х раз!"}) {
        EXPECT_TRUE(keys.count(k)) << k;
    }
}

TEST(LocalizationTable, LoadsIntoTheEngineAndTranslatesInEveryLanguage) {
    engine::ScopedLogCapture log;
    engine::Localization loc;
    auto r = loc.LoadCsv(game::data::LocalizationCsv());
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(loc.CurrentLanguage(), "English");
    EXPECT_EQ(loc.Format("Level {0}", 5), "Level 5");
    // The key itself has no place; the "{0}" that takes 25 comes from the translated text.
    EXPECT_EQ(loc.Format("NextBoost", 25), "Next bonus at level 25");
    for (const auto& lang : loc.Languages()) ASSERT_TRUE(loc.SetLanguage(lang));
    ASSERT_TRUE(loc.SetLanguage("Russian"));
    EXPECT_EQ(loc.Format("{0}% Стоимость улучшения", -40), "-40% Стоимость улучшения");
    // The capture was opened before the load, so this covers loading, each language switch and the
    // lookups together.
    EXPECT_TRUE(log.sink().entries.empty());
}

}  // namespace
