#pragma once
// The two save files, "/main.txt" and "/saved1.txt", as text: what a saved game holds, how it
// is written and how it is read back.
//
// main.txt                              saved1.txt
//   1 coins (double)                      1 save time, "MM/dd/yyyy HH:mm:ss", local
//   2 dollars (double)                    2 levels: bank, warehouse, floors ("," between)
//   3 number of the state file (1)        3 each building's manager id (",")
//   4 integrity line (this game's own)    4 rest left of each manager, seconds (";")
//                                         5 play left of each manager (";")
//                                         6-11 the roster's speed, loading-speed and price
//                                            managers: ids, then their unlock times (";")
//                                         12 managers hired so far
//                                         13 chip ids in the chip case (";")
//                                         14 chip ids of the bank's running boosts (";")
//                                         15 time left of each of those boosts (";")
//                                         16 time left of the construction, only while one runs
//
// Numbers are written in one fixed form whatever the player's locale: the shortest text that
// reads back as the same double or float, bit for bit; integers as plain digits. Dates as
// "MM/dd/yyyy HH:mm:ss". The reader also takes what another writer of the same format may
// hold: CR LF or LF, a last line with or without its newline, spaces around values and list
// elements, a decimal comma, 1-digit months, days and hours, and a 12-hour clock ("PM").
//
// Line 4 of main.txt is "burgercity-save 1 generation=G utcOffset=S state=H main=H": the save's
// generation, the local clock's distance from UTC in seconds when it was saved, a checksum of
// saved1.txt (so that a main.txt is never paired with another save's state file) and one of
// main.txt itself. A reader of the plain format reads only lines 1 to 3 and never sees it; a
// main.txt without it is read without those checks.
//
// Reading validates everything before anything of the game changes. A line of the first steps
// (wallet, levels, managers, their rest and play, the time) that does not read as its type makes
// the file damaged. A value that reads but lies outside what the game's tables allow (NaN, a
// negative, a level past the table, an unknown id, a time longer than the catalogue's duration,
// a roster card unlocking later than its manager's rest after the save) fails only its own
// step, which then applies nothing; so does any fault of the later steps.
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Clock.h"
#include "game/managers/ManagerType.h"

namespace game {

// What the tables allow a save to hold.
struct SaveLimits {
    int maxFloors = 30;  // floors the city can have
    int floorTop = 800, storageTop = 1500, bankTop = 1500;
    // Construction seconds by the id of the floor being built.
    std::vector<int> unlockTimer;
    struct Chip {
        int id = 0;
        int duration = 0;       // seconds
        bool doubling = false;  // a multiplying chip: later ones lengthen it
    };
    std::vector<Chip> chips;
    struct ManagerRow {
        int id = 0;
        ManagerType type = ManagerType::Empty;
        float duration = 0.0f;  // seconds of play, and of rest after it
    };
    std::vector<ManagerRow> managers;
    int maxHired = 0;  // hires whose price is still a number
    // Money beyond anything the tables price; well below the largest double, so that a credit on
    // top of it stays finite. Dollars are shown in full, so they stay exact integers.
    double maxCoins = 1e300;
    double maxDollars = 1e15;
    // A multiplying chip is lengthened by each further one: at most the longest chip there is.
    float maxDoublingSeconds = 604800.0f;
    // The longest list a save holds (chips in the case, the roster's pages).
    std::size_t maxList = 10000;

    // The game's own tables.
    static const SaveLimits& Game();

    const Chip* FindChip(int id) const;
    const ManagerRow* FindManager(int id) const;
};

// A manager card of the roster.
struct SavedCard {
    int id = 0;
    engine::DateTime unlockTime{};
    bool operator==(const SavedCard&) const = default;
};

// Everything a saved game holds.
struct SaveGame {
    double coins = 0.0;
    double dollars = 0.0;
    int stateFile = 1;  // main.txt line 3
    engine::DateTime time{};
    std::optional<std::int64_t> utcOffsetSeconds;  // none in a file of the plain format
    std::vector<int> levels;                       // bank, warehouse, then the floors
    std::vector<int> managers;
    std::vector<float> rest;
    std::vector<float> play;
    std::vector<SavedCard> rosterSpeed, rosterSpeedLoad, rosterPrice;
    int hired = 0;
    std::vector<int> caseChips;
    std::vector<int> boostIds;
    std::vector<float> boostLeft;
    std::optional<float> construction;

    bool operator==(const SaveGame&) const = default;
};

// The steps of a load. Each is applied whole or not at all.
enum class SaveStep {
    Coins,
    Dollars,
    Levels,
    Managers,
    Rest,
    Play,
    RosterSpeed,
    RosterSpeedLoad,
    RosterPrice,
    Hired,
    Case,
    Boosts,
    Construction,
};
inline constexpr std::size_t kSaveSteps = 13;
const char* SaveStepName(SaveStep step);

// A save read from its two texts.
struct SaveRead {
    // Why the files cannot be used at all; empty when they can.
    std::string damaged;
    SaveGame game;  // the values of the steps that passed
    std::array<bool, kSaveSteps> ok{};
    // One line for each step that failed: which line and why.
    std::vector<std::string> problems;
    std::int64_t generation = 0;  // 0 without an integrity line
    bool checked = false;         // main.txt carried an integrity line and it held

    bool Passed(SaveStep s) const { return ok[static_cast<std::size_t>(s)]; }
    bool AllPassed() const;
};

// main.txt alone: what the state file must be checked against.
struct MainRead {
    std::string damaged;  // empty when the file can be used
    std::vector<std::string> lines;
    int stateFile = 1;
    bool hasIntegrity = false;
    std::int64_t generation = 0;
    std::optional<std::int64_t> utcOffsetSeconds;
    std::uint64_t stateHash = 0;
};

namespace SaveFile {

inline constexpr const char* kMain = "main.txt";
inline constexpr const char* kMarker = "burgercity-save";
inline constexpr int kVersion = 1;
// The state file's name for main.txt's line 3 ("saved1.txt").
std::string StateFileName(int number);

// Lines as the reader sees them: split at LF, a CR before it dropped, spaces around trimmed,
// empty lines at the end dropped.
std::vector<std::string> Lines(std::string_view text);
// A checksum of text as the reader sees it (FNV-1a, 64 bits, over the lines joined by LF).
std::uint64_t Checksum(std::string_view text);
std::string Hex(std::uint64_t value);

struct Texts {
    std::string main;
    std::string state;
};
// Both files of a game, with its generation. Values out of the tables' range, and numbers that
// are not finite, never reach the files: the caller has bounded them (SaveLoad does).
Texts Write(const SaveGame& game, std::int64_t generation);

MainRead ReadMain(std::string_view mainText);
// The whole save, validated against the tables.
SaveRead Read(const MainRead& main, std::string_view stateText, const SaveLimits& limits);

// The number texts of the format.
std::string FormatDouble(double value);
std::string FormatFloat(float value);
std::string FormatDate(engine::DateTime time);
// Nothing when the text is not a number of the format (a non-finite number reads, so that the
// validation can name it).
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// Whole numbers; a too long one reads as the largest value, out of every range.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<engine::DateTime> ParseDate(std::string_view text);

}  // namespace SaveFile

}  // namespace game
