/*
 * Checks the lookup of translated texts in a CSV table whose first column is the key and whose
 * other columns are languages. Most tests start from the same loaded table and then switch
 * language, attach a store or load another table. What they observe is the returned text, the
 * change event, the stored choice and the captured warnings. A switch or a load that fails must
 * leave all the earlier state as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Localization.h"

namespace {

using engine::Localization;
using engine::LogLevel;

// Four keys. The last row leaves English and French empty, which gives a key that exists but is
// untranslated in those two languages.
constexpr std::string_view kTable =
    "key,Russian,English,French\n"
    "Банк,Банк,Bank,Banque\n"
    "Level {0},Уровень {0},Level {0},Niveau {0}\n"
    "\"Время действия: {0}\",\"Время действия: {0}\",\"Duration: {0}\",\"Durée : {0}\"\n"
    "Only Russian,Только русский,,\n";

// Keeps the choice in memory; the tests hold the same shared pointer as the Localization, so they
// can seed the store and look into it.
class MemoryStore final : public engine::LanguageStore {
  public:
    std::optional<std::string> Load() override { return saved; }
    void Save(const std::string& language) override {
        saved = language;
        ++saves;
    }
    // Empty until something is saved, which tells "never chosen" from any language name.
    std::optional<std::string> saved;
    // Counts writes, so a restore that wrote the same name back would still show.
    int saves = 0;
};

// No store is attached here, so each test starts in the default language. The log is declared
// before loc: it captures the loading too and outlives loc.
struct LocalizationTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(loc.LoadCsv(kTable)); }
    engine::ScopedLogCapture log;
    Localization loc;
};

TEST_F(LocalizationTest, LooksUpInTheCurrentLanguageWhichDefaultsToEnglish) {
    EXPECT_EQ(loc.CurrentLanguage(), "English");
    // Languages come in column order without the key column; the default is English although
    // Russian stands first.
    EXPECT_EQ(loc.Languages(), (std::vector<std::string>{"Russian", "English", "French"}));
    EXPECT_EQ(loc.Get("Банк"), "Bank");
    ASSERT_TRUE(loc.SetLanguage("French"));
    EXPECT_EQ(loc.Get("Банк"), "Banque");
    EXPECT_EQ(loc.Format("Level {0}", 12), "Niveau 12");
}

TEST_F(LocalizationTest, UnknownOrUntranslatedKeyFallsBackToItselfWarningOnce) {
    EXPECT_EQ(loc.Get("Нет такого"), "Нет такого");
    EXPECT_EQ(loc.Get("Нет такого"), "Нет такого");
    // Two lookups but one warning: a missing key is reported once, not on each call.
    EXPECT_EQ(log.sink().Count(LogLevel::Warning, "Нет такого"), 1u);
    EXPECT_EQ(loc.Format("x={0}", 3), "x=3");  // even a missing format still gets its arguments

    // An empty cell counts as missing: the key itself is returned, not an empty text.
    EXPECT_EQ(loc.Get("Only Russian"), "Only Russian");
    EXPECT_EQ(loc.Get("Only Russian"), "Only Russian");
    EXPECT_EQ(log.sink().Count(LogLevel::Warning, "Only Russian"), 1u);
    loc.SetLanguage("Russian");
    EXPECT_EQ(loc.Get("Only Russian"), "Только русский");
}

TEST_F(LocalizationTest, SwitchingLanguageRaisesTheEventAndSavesTheChoice) {
    auto store = std::make_shared<MemoryStore>();
    loc.SetStore(store);
    int raised = 0;
    loc.OnLanguageChanged += [&] { ++raised; };

    // The attached store is still empty, so the language was English until here and this is a real
    // change.
    EXPECT_TRUE(loc.SetLanguage("Russian"));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(store->saved, "Russian");
    EXPECT_EQ(loc.Get("Банк"), "Банк");

    EXPECT_TRUE(loc.SetLanguage("Russian"));  // same language: nothing to refresh
    EXPECT_EQ(raised, 1);

    // A refused name returns false and touches nothing: the event count, the current language and
    // the stored choice stay as they were.
    EXPECT_FALSE(loc.SetLanguage("Klingon"));
    EXPECT_FALSE(loc.SetLanguage("russian"));  // names are exact
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(loc.CurrentLanguage(), "Russian");
    EXPECT_EQ(store->saved, "Russian");
    EXPECT_TRUE(log.sink().Contains(LogLevel::Warning, "Klingon"));
}

TEST_F(LocalizationTest, AGateHoldsASwitchBackUntilItLetsItThrough) {
    auto store = std::make_shared<MemoryStore>();
    loc.SetStore(store);
    int raised = 0;
    loc.OnLanguageChanged += [&] { ++raised; };
    bool open = false;
    std::vector<std::string> asked;
    // The gate reads open by reference, so setting it to true later changes the answer without
    // installing another gate. Each name is copied into asked, since a string_view does not own
    // its text.
    loc.SetSwitchGate([&](std::string_view name) {
        asked.emplace_back(name);
        return open;
    });

    EXPECT_FALSE(loc.SetLanguage("Russian"));  // held: nothing shown, nothing kept
    EXPECT_EQ(loc.CurrentLanguage(), "English");
    EXPECT_EQ(loc.Get("Банк"), "Bank");
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(store->saved.has_value());
    EXPECT_TRUE(loc.SetLanguage("English"));   // the language shown needs no gate
    EXPECT_FALSE(loc.SetLanguage("Klingon"));  // unknown before the gate is asked
    // Three calls, one question: only a known language other than the current one gets as far as
    // the gate.
    EXPECT_EQ(asked, (std::vector<std::string>{"Russian"}));

    open = true;
    EXPECT_TRUE(loc.SetLanguage("Russian"));
    EXPECT_EQ(loc.Get("Банк"), "Банк");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(store->saved, "Russian");
}

// Covers both orders: the store attached before the table is loaded, and a table loaded before the
// store is attached.
TEST(Localization, RestoresTheStoredLanguageAndIgnoresAnUnknownOne) {
    engine::ScopedLogCapture log;
    auto store = std::make_shared<MemoryStore>();
    store->saved = "French";
    Localization loc;
    loc.SetStore(store);  // before the table: the choice waits for it
    ASSERT_TRUE(loc.LoadCsv(kTable));
    EXPECT_EQ(loc.CurrentLanguage(), "French");
    EXPECT_EQ(loc.Get("Банк"), "Banque");
    EXPECT_EQ(store->saves, 0);  // restoring is not a new choice

    Localization other;
    ASSERT_TRUE(other.LoadCsv(kTable));
    // The table has no such column, so the stored name is passed over with a warning and the
    // default stays.
    store->saved = "Elvish";
    other.SetStore(store);
    EXPECT_EQ(other.CurrentLanguage(), "English");
    EXPECT_TRUE(log.sink().Contains(LogLevel::Warning, "Elvish"));
}

TEST_F(LocalizationTest, DamagedTableIsReportedAndTheOldOneKept) {
    // French is not the default, so a failed load that reset the language would show in the checks
    // after the loop.
    ASSERT_TRUE(loc.SetLanguage("French"));
    int raised = 0;
    loc.OnLanguageChanged += [&] { ++raised; };
    struct Case {
        const char* name;
        std::string_view text;
        std::size_t line;
        const char* words;
    };
    const Case cases[] = {
        {"empty", "", 1, "empty"},
        {"wrong first column", "id,English\nx,y\n", 1, "\"key\""},
        {"no language", "key\nx\n", 1, "no language"},
        {"duplicate language", "key,English,English\n", 1, "twice"},
        {"short row", "key,Russian,English\na,b,c\nd,e\n", 3, "2 fields"},
        {"long row", "key,Russian,English\na,b,c,d\n", 2, "4 fields"},
        {"duplicate key", "key,English\na,b\nc,d\na,e\n", 4, "first on line 2"},
        {"empty key", "key,English\n,b\n", 2, "empty key"},
        {"broken quote", "key,English\na,\"b\n", 2, "never closed"},
    };
    for (const auto& c : cases) {
        auto r = loc.LoadCsv(c.text);
        EXPECT_FALSE(r.Ok()) << c.name;
        EXPECT_EQ(r.line, c.line) << c.name << ": " << r.error;
        EXPECT_NE(r.error.find("line " + std::to_string(c.line)), std::string::npos)
            << c.name << ": " << r.error;
        EXPECT_NE(r.error.find(c.words), std::string::npos) << c.name << ": " << r.error;
    }
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(loc.CurrentLanguage(), "French");
    EXPECT_EQ(loc.Get("Банк"), "Banque");
    // The same loc went through every damaged table, so four keys means none of them was even
    // partly taken in.
    EXPECT_EQ(loc.KeyCount(), 4u);
}

TEST_F(LocalizationTest, ReloadRaisesTheEventAndKeepsAChoiceTheNewTableOffers) {
    ASSERT_TRUE(loc.SetLanguage("French"));
    int raised = 0;
    loc.OnLanguageChanged += [&] { ++raised; };
    // The language stays French, yet the event is raised, because the texts themselves may have
    // changed. The new table replaces the old one rather than adding to it, so "Level {0}" is
    // gone.
    ASSERT_TRUE(loc.LoadCsv("key,English,French\nБанк,Bank,Banque!\n"));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(loc.CurrentLanguage(), "French");
    EXPECT_EQ(loc.Get("Банк"), "Banque!");
    EXPECT_FALSE(loc.HasKey("Level {0}"));
}

TEST(Localization, FormatPrintsNumbersInTheirShortestForm) {
    engine::ScopedLogCapture log;
    Localization loc;  // no table: the key is the format
    EXPECT_EQ(loc.Format("x{0}", 2.0f), "x2");
    EXPECT_EQ(loc.Format("x{0}", 1.5f), "x1.5");
    EXPECT_EQ(loc.Format("{0}%", -40), "-40%");
    // The two spaces are right: one ends the first argument, the other stands in the format.
    EXPECT_EQ(loc.Format("{0} {1}", std::string("1h 30m "), "ok"), "1h 30m  ok");
}

}  // namespace
