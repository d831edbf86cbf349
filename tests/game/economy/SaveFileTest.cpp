#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <locale>

#include "game/economy/SaveFile.h"

namespace {

using game::SaveGame;
using game::SaveLimits;
using game::SaveRead;
using game::SaveStep;
using game::SaveFile::Lines;

engine::DateTime At(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    using namespace std::chrono;
    return local_days{year{y} / m / d} + hours{hh} + minutes{mm} + seconds{ss};
}

// A game with something on every line.
SaveGame Sample() {
    SaveGame g;
    g.coins = 123456789.123456789;
    g.dollars = 350;
    g.time = At(2026, 3, 9, 7, 5, 3);
    g.utcOffsetSeconds = 3 * 3600;
    g.levels = {3, 2, 5, 1};
    g.managers = {1, 3, 1, 9};
    g.rest = {0.0f, 120.5f, 0.0f, 0.1f};
    g.play = {0.0f, 0.0f, 0.0f, 299.99f};
    g.rosterSpeed = {{2, At(2026, 3, 9, 7, 0, 0)}, {4, At(2025, 12, 31, 23, 59, 59)}};
    g.rosterSpeedLoad = {{6, At(2026, 1, 1, 0, 0, 0)}};
    g.rosterPrice = {{8, At(2026, 2, 28, 12, 0, 0)}, {13, At(2026, 2, 28, 12, 0, 1)}};
    g.hired = 7;
    g.caseChips = {1, 1, 7, 3};
    g.boostIds = {1, 4, 7};
    g.boostLeft = {3599.9f, 0.25f, 20000.0f};
    g.construction = 59.5f;
    return g;
}

SaveRead ReadBack(const game::SaveFile::Texts& t) {
    return game::SaveFile::Read(game::SaveFile::ReadMain(t.main), t.state, SaveLimits::Game());
}

// main.txt of the plain format: its first three lines, no integrity line.
std::string PlainMain(const std::string& main) {
    const auto lines = Lines(main);
    return lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n";
}

std::string Ones(int n) {
    std::string s = "1";
    for (int i = 1; i < n; ++i) s += ",1";
    return s;
}

// n chips of kind 1, as the case's line.
std::string ChipList(int n) {
    std::string s = "1";
    for (int i = 1; i < n; ++i) s += ";1";
    return s;
}

std::string ReplaceLine(const std::string& text, std::size_t n, const std::string& with) {
    auto lines = Lines(text);
    if (lines.size() < n) lines.resize(n);
    lines[n - 1] = with;
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(SaveFile, WritesThePartsLinesAndReadsThemBackBitForBit) {
    SaveGame g = Sample();
    // Numbers whose shortest text is long, tiny or huge still come back as the same bits.
    g.coins = std::nextafter(1e300, 0.0);
    g.dollars = 0.1 + 0.2;
    g.rest[3] = std::numeric_limits<float>::denorm_min();
    g.boostLeft[0] = std::nextafter(3600.0f, 0.0f);
    const auto t = game::SaveFile::Write(g, 7);
    const auto state = Lines(t.state);
    ASSERT_EQ(state.size(), 16u);
    EXPECT_EQ(state[0], "03/09/2026 07:05:03");
    EXPECT_EQ(state[1], "3,2,5,1");  // bank 3, warehouse 2, floors 5 and 1
    EXPECT_EQ(state[2], "1,3,1,9");
    EXPECT_EQ(state[5], "2;4");
    EXPECT_EQ(state[6], "03/09/2026 07:00:00;12/31/2025 23:59:59");
    EXPECT_EQ(state[11], "7");
    EXPECT_EQ(state[15], "59.5");
    const auto main = Lines(t.main);
    ASSERT_EQ(main.size(), 4u);
    EXPECT_EQ(main[2], "1");
    EXPECT_EQ(main[3].rfind("burgercity-save 1 generation=7 utcOffset=10800 state=", 0), 0u);

    const SaveRead r = ReadBack(t);
    ASSERT_EQ(r.damaged, "");
    EXPECT_TRUE(r.AllPassed()) << (r.problems.empty() ? "" : r.problems.front());
    EXPECT_TRUE(r.checked);
    EXPECT_EQ(r.generation, 7);
    EXPECT_EQ(r.game, g);
    EXPECT_EQ(std::memcmp(&r.game.coins, &g.coins, sizeof g.coins), 0);

    // Without a construction line 16 is not written, and none is read.
    g.construction.reset();
    const auto t2 = game::SaveFile::Write(g, 8);
    EXPECT_EQ(Lines(t2.state).size(), 15u);
    EXPECT_FALSE(ReadBack(t2).game.construction);
}

// The C library's and the C++ library's number conventions of a decimal-comma locale.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(SaveFile, ALocaleWithADecimalCommaWritesAndReadsTheSameFiles) {
    const SaveGame g = Sample();
    const auto plain = game::SaveFile::Write(g, 3);
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    // Where the machine has a comma locale, the C library uses it too.
    for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;
    const auto comma = game::SaveFile::Write(g, 3);
    const SaveRead r = ReadBack(comma);
    std::setlocale(LC_ALL, cBefore.c_str());
    std::locale::global(before);
    EXPECT_EQ(comma.main, plain.main);
    EXPECT_EQ(comma.state, plain.state);
    EXPECT_EQ(r.game, g);
}

TEST(SaveFile, ReadsWhatAnotherWriterOfTheFormatHolds) {
    // The plain format as another writer may leave it: CR LF, spaces, a decimal comma and an
    // exponent, a 12-hour clock, no newline after the last line, no integrity line.
    const std::string main = "  1,5E+20 \r\n100\r\n 1 ";
    const std::string state =
        "1/2/2026 3:04:05 PM\r\n 3 , 2 ,5,1\r\n1,1,1,1\r\n0;0;0;0\r\n0 ; 0;0;0\r\n"
        "\r\n\r\n\r\n\r\n\r\n\r\n"  // an empty roster, lines 6 to 11
        "0\r\n\r\n7\r\n14399,5";
    const SaveRead r =
        game::SaveFile::Read(game::SaveFile::ReadMain(main), state, SaveLimits::Game());
    ASSERT_EQ(r.damaged, "");
    EXPECT_TRUE(r.AllPassed()) << (r.problems.empty() ? "" : r.problems.front());
    EXPECT_FALSE(r.checked);
    EXPECT_EQ(r.game.coins, 1.5e20);
    EXPECT_EQ(r.game.time, At(2026, 1, 2, 15, 4, 5));
    EXPECT_EQ(r.game.levels, (std::vector<int>{3, 2, 5, 1}));
    EXPECT_EQ(r.game.boostIds, std::vector<int>{7});
    EXPECT_EQ(r.game.boostLeft, std::vector<float>{14399.5f});
    EXPECT_FALSE(r.game.utcOffsetSeconds);
    EXPECT_FALSE(r.game.construction);
    // 12 AM is midnight.
    EXPECT_EQ(game::SaveFile::ParseDate("12/31/2025 12:00:00 AM"), At(2025, 12, 31, 0, 0, 0));
    for (const char* bad : {"13/01/2026 10:00:00", "02/29/2025 10:00:00", "01/01/2026 24:00:00",
                            "01/01/26 10:00:00", "01.01.2026 10:00:00", "01/01/2026 13:00:00 PM"})
        EXPECT_FALSE(game::SaveFile::ParseDate(bad)) << bad;
}

TEST(SaveFile, LineThreeOfMainTxtIsOnlyAPlainNumberInRange) {
    EXPECT_EQ(game::SaveFile::ReadMain("1\n2\n1\n").damaged, "");
    EXPECT_EQ(game::SaveFile::ReadMain("1\n2\n12\n").stateFile, 12);
    for (const char* line3 : {"0", "100", "-1", "+1", "1.0", "1a", "../../etc/passwd", "1/..", ""})
        EXPECT_NE(game::SaveFile::ReadMain("1\n2\n" + std::string(line3) + "\n").damaged, "")
            << line3;
}

TEST(SaveFile, TheIntegrityLineTiesMainTxtToItsOwnStateFile) {
    const auto t = game::SaveFile::Write(Sample(), 4);
    // Another save's state file, a changed main.txt, a broken or newer integrity line.
    const auto other = game::SaveFile::Write(
        [] {
            SaveGame g = Sample();
            g.levels[2] = 6;
            return g;
        }(),
        5);
    const struct {
        std::string main, state, why;
    } cases[] = {
        {t.main, other.state, "is not the state file main.txt was saved with"},
        {ReplaceLine(t.main, 1, "999"), t.state, "does not match its checksum"},
        {ReplaceLine(t.main, 4, "burgercity-save 2 generation=4"), t.state, "version 2"},
        {ReplaceLine(t.main, 4, "burgercity-save 1 generation=4"), t.state, "not a whole"},
        {ReplaceLine(t.main, 4, "burgercity-save 1 generation=4 main=0123456789abcdef"), t.state,
         "lacks"},
    };
    for (const auto& c : cases) {
        const SaveRead r =
            game::SaveFile::Read(game::SaveFile::ReadMain(c.main), c.state, SaveLimits::Game());
        EXPECT_NE(r.damaged.find(c.why), std::string::npos) << r.damaged;
    }
    // Line endings and spaces are not changes: the checksum is of the lines as read.
    std::string crlf;
    for (const auto& l : Lines(t.state)) crlf += "  " + l + " \r\n";
    EXPECT_EQ(
        game::SaveFile::Read(game::SaveFile::ReadMain(t.main), crlf, SaveLimits::Game()).damaged,
        "");
}

TEST(SaveFile, AnUnreadableLineOfTheFirstStepsMakesTheFileDamaged) {
    const auto t = game::SaveFile::Write(Sample(), 1);
    const std::string main = PlainMain(t.main);
    const struct {
        bool inMain;
        std::size_t line;
        const char* text;
    } cases[] = {
        {true, 1, "lots"},     {true, 2, "1.2.3"},       {false, 1, "yesterday"},
        {false, 1, ""},        {false, 2, "3,2,five,1"}, {false, 2, "3,,5"},
        {false, 3, "1;1;1;1"}, {false, 4, "0;zero;0;0"}, {false, 5, "0,5,0"},
    };
    for (const auto& c : cases) {
        const std::string m = c.inMain ? ReplaceLine(main, c.line, c.text) : main;
        const std::string s = c.inMain ? t.state : ReplaceLine(t.state, c.line, c.text);
        const SaveRead r = game::SaveFile::Read(game::SaveFile::ReadMain(m), s, SaveLimits::Game());
        EXPECT_NE(r.damaged, "") << (c.inMain ? "main " : "state ") << c.line << ": " << c.text;
    }
}

TEST(SaveFile, AValueOutOfItsTableFailsOnlyItsOwnStep) {
    const auto t = game::SaveFile::Write(Sample(), 1);
    const std::string main = PlainMain(t.main);
    const struct {
        bool inMain;
        std::size_t line;
        std::string text;
        SaveStep step;
    } cases[] = {
        {true, 1, "NaN", SaveStep::Coins},
        {true, 1, "-1", SaveStep::Coins},
        {true, 1, "1e301", SaveStep::Coins},
        {true, 1, "1e999", SaveStep::Coins},
        {true, 2, "1e16", SaveStep::Dollars},
        {false, 2, "3,2,801,1", SaveStep::Levels},
        {false, 2, "1501,2,5,1", SaveStep::Levels},
        {false, 2, "3,0,5,1", SaveStep::Levels},
        {false, 2, "3,2", SaveStep::Levels},
        {false, 2, Ones(33), SaveStep::Levels},  // the bank, the warehouse and 31 floors
        {false, 3, "1,3,1,99", SaveStep::Managers},
        {false, 3, "1,1,1,1,1", SaveStep::Managers},
        {false, 4, "0;0;0;nan", SaveStep::Rest},
        {false, 4, "0;301;0;0", SaveStep::Rest},  // the Doctor rests 300 s
        {false, 4, "5;0;0;0", SaveStep::Rest},    // the empty manager never rests
        {false, 5, "0;0;0;-1", SaveStep::Play},
        {false, 5, "0;0;0;300.5", SaveStep::Play},  // the Robber plays 300 s
        // The save is at 07:05:03 and the Bodybuilder rests 120 s, the Worker 600 s.
        {false, 7, "03/09/2026 07:07:05;12/31/2025 23:59:59", SaveStep::RosterSpeed},
        {false, 11, "02/28/2026 12:00:00;03/10/2026 07:05:03", SaveStep::RosterPrice},
        {false, 6, "2;8", SaveStep::RosterSpeed},  // 8 is a price manager
        {false, 6, "1;2", SaveStep::RosterSpeed},  // the empty manager is never hired
        {false, 6, "x", SaveStep::RosterSpeed},
        {false, 7, "yesterday;12/31/2025 23:59:59", SaveStep::RosterSpeed},
        {false, 9, "", SaveStep::RosterSpeedLoad},  // an id without its unlock time
        {false, 11, "02/28/2026 12:00:00", SaveStep::RosterPrice},
        {false, 12, "-1", SaveStep::Hired},
        {false, 12, "100000", SaveStep::Hired},
        {false, 12, "many", SaveStep::Hired},
        {false, 13, "1;8", SaveStep::Case},
        {false, 13, "1;;2", SaveStep::Case},
        {false, 13, "1;4294967297", SaveStep::Case},   // 1 again if cut to 32 bits
        {false, 13, ChipList(10001), SaveStep::Case},  // more than a save holds
        {false, 14, "1;4;9", SaveStep::Boosts},
        {false, 15, "3601;0.25;20000", SaveStep::Boosts},  // chip 1 runs an hour
        {false, 15, "1;-0.25;2", SaveStep::Boosts},
        {false, 15, "1;2", SaveStep::Boosts},
        {false, 15, "1;2;1e9", SaveStep::Boosts},   // longer than the longest chip
        {false, 16, "-1", SaveStep::Construction},  // would build the floor for free
        {false, 16, "61", SaveStep::Construction},  // the third floor takes 60 s
        {false, 16, "inf", SaveStep::Construction},
        {false, 16, "soon", SaveStep::Construction},
    };
    for (const auto& c : cases) {
        const std::string m = c.inMain ? ReplaceLine(main, c.line, c.text) : main;
        const std::string s = c.inMain ? t.state : ReplaceLine(t.state, c.line, c.text);
        const SaveRead r = game::SaveFile::Read(game::SaveFile::ReadMain(m), s, SaveLimits::Game());
        const std::string label =
            (c.inMain ? "main " : "state ") + std::to_string(c.line) + ": " + c.text;
        ASSERT_EQ(r.damaged, "") << label;
        // The construction follows the floors, so it goes with the levels.
        std::vector<SaveStep> failing{c.step};
        if (c.step == SaveStep::Levels) failing.push_back(SaveStep::Construction);
        for (std::size_t i = 0; i < game::kSaveSteps; ++i) {
            const auto step = static_cast<SaveStep>(i);
            const bool fails = std::find(failing.begin(), failing.end(), step) != failing.end();
            EXPECT_EQ(r.ok[i], !fails) << label << " step " << game::SaveStepName(step);
        }
        EXPECT_EQ(r.problems.size(), failing.size()) << label;
    }
    // An unlock time is held to the second: a rest that ends within it of his own reads.
    const SaveRead edge = game::SaveFile::Read(
        game::SaveFile::ReadMain(main),
        ReplaceLine(t.state, 7, "03/09/2026 07:07:04;12/31/2025 23:59:59"), SaveLimits::Game());
    EXPECT_TRUE(edge.AllPassed()) << (edge.problems.empty() ? "" : edge.problems.front());
    ASSERT_EQ(edge.game.rosterSpeed.size(), 2u);
    EXPECT_EQ(edge.game.rosterSpeed[0].unlockTime, At(2026, 3, 9, 7, 7, 4));
    // The construction of a 31st floor does not exist.
    SaveGame full = Sample();
    full.levels.assign(32, 1);
    full.managers.clear();
    full.rest.clear();
    full.play.clear();
    full.construction = 1.0f;
    const SaveRead r = ReadBack(game::SaveFile::Write(full, 1));
    EXPECT_FALSE(r.Passed(SaveStep::Construction));
    EXPECT_TRUE(r.Passed(SaveStep::Levels));
}

}  // namespace
