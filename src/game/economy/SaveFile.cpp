/*
 * Writes a saved game as two texts, reads them back and checks their values against the game's
 * limits. Write builds the state text first, because the main text carries its checksum. Reading
 * goes the other way: ReadMain takes the state file's number and the integrity data from the main
 * text, and Read compares the state text with them and fills a SaveGame. Faults have two grades:
 * damage ends the reading at once, while a failed step is noted and the other steps go on.
 */
#include "game/economy/SaveFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/util/CharConvShim.h"

namespace game {

namespace {

using engine::DateTime;

// Strips blanks and tabs at both ends but a carriage return only at the back, so a line ending in
// CRLF reads like one ending in LF.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The elements of a list line; an empty line is an empty list.
std::vector<std::string_view> Split(std::string_view line, char sep) {
    // The parts are views into line and hold only as long as the text behind it.
    std::vector<std::string_view> parts;
    if (Trim(line).empty()) return parts;
    std::size_t start = 0;
    // Empty elements are kept: "1,,2" gives "1", "" and "2", and a separator at the end gives an
    // empty last element. The number and date parsers refuse an empty text, so such a list fails
    // as a whole.
    for (;;) {
        const std::size_t pos = line.find(sep, start);
        if (pos == std::string_view::npos) {
            parts.push_back(Trim(line.substr(start)));
            return parts;
        }
        parts.push_back(Trim(line.substr(start, pos - start)));
        start = pos + 1;
    }
}

template <typename T>
std::string Join(const std::vector<T>& values, char sep, std::string (*format)(T)) {
    // The counterpart of Split: separators stand only between elements, so an empty list becomes
    // an empty text, which Split reads back as an empty list.
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += sep;
        out += format(values[i]);
    }
    return out;
}

std::string IntText(int v) { return std::to_string(v); }

// Text of a real number as the format reads it: "." or "," for the decimal point.
template <typename T>
std::optional<T> ParseReal(std::string_view text) {
    text = Trim(text);
    if (text.empty() || text.size() > 64) return std::nullopt;
    std::string s(text);
    bool negative = false;
    std::size_t at = 0;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        at = 1;
    }
    std::string body = s.substr(at);
    for (char& c : body)
        if (c == 'E') c = 'e';
    // Another writer's infinity sign.
    if (body == "\u221e") return negative ? -INFINITY : INFINITY;
    // One sign has been taken off already and from_chars accepts a minus of its own, so without
    // this test "--5" would read as 5.
    if (body.empty() || body[0] == '+' || body[0] == '-') return std::nullopt;
    const bool hasPoint = body.find('.') != std::string::npos;
    // A single comma counts as the decimal point, never as a thousands separator: "2,5" is 2.5 and
    // "1,234" is 1.234, while "1,234.5" and "1,2,3" are refused.
    const auto comma = body.find(',');
    if (comma != std::string::npos) {
        if (hasPoint || body.find(',', comma + 1) != std::string::npos) return std::nullopt;
        body[comma] = '.';
    }
    T value{};
    const char* end = body.data() + body.size();
    auto [ptr, ec] = engine::charconv::from_chars(body.data(), end, value);
    // The whole text has to be used up. This is tested before the range error, so digits followed
    // by other characters are refused whatever their size.
    if (ptr != end) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too large (or too small) for the type: still a number text, out of every range.
        const bool tiny = body.find("e-") != std::string::npos;
        // from_chars leaves value unchanged when the number is out of range, so the result is set
        // by hand: "1e999" becomes infinity, which the finiteness tests in Read refuse, and
        // "1e-999" becomes 0.
        value = tiny ? T{0} : std::numeric_limits<T>::infinity();
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// The Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the table directly, so it must be from 1 to 12 before the call.
int DaysIn(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// 1 to maxDigits digits at text[at], advancing at.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t minDigits,
                          std::size_t maxDigits) {
    // Stops after maxDigits and leaves any further digit in the text, where the caller's next
    // Expect fails on it. The callers ask for four digits at most, so v cannot overflow.
    std::size_t n = 0;
    int v = 0;
    while (at < text.size() && n < maxDigits && text[at] >= '0' && text[at] <= '9') {
        v = v * 10 + (text[at] - '0');
        ++at;
        ++n;
    }
    if (n < minDigits) return std::nullopt;
    return v;
}

// Moves past c when it stands at the current place; on a mismatch the position stays as it was.
bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// Reads a list of numbers; false when an element is not a number of the format.
template <typename T, typename Parse>
bool ReadList(std::string_view line, char sep, Parse parse, std::vector<T>& out) {
    // When a later element fails, out still holds the ones read before it, so a caller must not
    // use the list after false.
    out.clear();
    for (std::string_view part : Split(line, sep)) {
        auto v = parse(part);
        if (!v) return false;
        out.push_back(static_cast<T>(*v));
    }
    return true;
}

bool ReadInts(std::string_view line, char sep, std::vector<long long>& out) {
    return ReadList(line, sep, SaveFile::ParseInteger, out);
}

bool InRange(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// One validation failure: the step, the line and what is wrong.
struct Problems {
    // Refers to the result being filled, so a Problems must not outlive its SaveRead.
    SaveRead& read;
    void Fail(SaveStep step, const std::string& where, const std::string& why) {
        // Nothing sets a flag back to true after Read has started, so one failed check settles the
        // step, while the list of problems keeps an entry for each failure.
        read.ok[static_cast<std::size_t>(step)] = false;
        read.problems.push_back(std::string(SaveStepName(step)) + " (" + where + "): " + why);
    }
};

std::string Num(double v) { return SaveFile::FormatDouble(v); }

}  // namespace

const char* SaveStepName(SaveStep step) {
    switch (step) {
        case SaveStep::Coins:
            return "coins";
        case SaveStep::Dollars:
            return "dollars";
        case SaveStep::Levels:
            return "levels";
        case SaveStep::Managers:
            return "managers";
        case SaveStep::Rest:
            return "managers' rest";
        case SaveStep::Play:
            return "managers' play";
        case SaveStep::RosterSpeed:
            return "roster of speed managers";
        case SaveStep::RosterSpeedLoad:
            return "roster of loading-speed managers";
        case SaveStep::RosterPrice:
            return "roster of price managers";
        case SaveStep::Hired:
            return "managers hired";
        case SaveStep::Case:
            return "chip case";
        case SaveStep::Boosts:
            return "boosts";
        case SaveStep::Construction:
            return "construction";
    }
    return "?";
}

bool SaveRead::AllPassed() const {
    // The flags alone are not enough: Read leaves them all at true when it stops for damage, since
    // that happens before any step is judged.
    return damaged.empty() && std::all_of(ok.begin(), ok.end(), [](bool b) { return b; });
}

const SaveLimits::Chip* SaveLimits::FindChip(int id) const {
    // A linear search in which the first match wins. The pointer goes into the table itself, so it
    // holds only while the table is unchanged; null means an unknown id.
    for (const auto& c : chips)
        if (c.id == id) return &c;
    return nullptr;
}

const SaveLimits::ManagerRow* SaveLimits::FindManager(int id) const {
    // Works like FindChip, with null for an id that is not in the catalogue.
    for (const auto& m : managers)
        if (m.id == id) return &m;
    return nullptr;
}

namespace SaveFile {

std::string StateFileName(int number) { return "saved" + std::to_string(number) + ".txt"; }

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The bound includes text.size(), so a text ending in a newline gives one more, empty line,
    // which the loop at the end drops together with other empty lines there. Empty lines in the
    // middle stay, because a line's number decides its meaning.
    while (start <= text.size()) {
        const std::size_t pos = text.find('\n', start);
        const std::size_t end = pos == std::string_view::npos ? text.size() : pos;
        lines.emplace_back(Trim(text.substr(start, end - start)));
        if (pos == std::string_view::npos) break;
        start = pos + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

namespace {
// FNV-1a over the bytes of s. The running hash is passed in, so a text can be hashed in pieces:
// hashing "a" and then "b" gives the same value as hashing "ab". The bytes are taken as unsigned,
// so that those above 127 are not sign-extended before the xor.
std::uint64_t Fnv(std::uint64_t h, std::string_view s) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}
constexpr std::uint64_t kFnvBasis = 14695981039346656037ULL;

std::uint64_t ChecksumOfLines(const std::vector<std::string>& lines, std::size_t count) {
    std::uint64_t h = kFnvBasis;
    // Hashes the lines as if joined by single newlines, with none after the last. A count beyond
    // the end takes the lines there are.
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) {
        if (i) h = Fnv(h, "\n");
        h = Fnv(h, lines[i]);
    }
    return h;
}
}  // namespace

std::uint64_t Checksum(std::string_view text) {
    // The sum is taken over the trimmed lines and not the raw bytes, so "a\r\nb\n" and "a\nb" have
    // the same checksum. A change to Trim or Lines can therefore make existing saves fail their
    // check.
    const auto lines = Lines(text);
    return ChecksumOfLines(lines, lines.size());
}

std::string Hex(std::uint64_t value) {
    // Sixteen digits and the terminating zero. The leading zeros are needed, as ReadMain accepts a
    // checksum only at exactly 16 digits.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(value));
    return buf;
}

std::string FormatDouble(double value) {
    char buf[64];
    auto [ptr, ec] = engine::charconv::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the string is built from the range up to ptr.
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

std::string FormatFloat(float value) {
    char buf[64];
    auto [ptr, ec] = engine::charconv::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

std::string FormatDate(DateTime time) {
    // floor rounds down for times before the epoch too, unlike a plain cast, so the time of day
    // left over is never negative. Fractions of a second are dropped in the text.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss hms{std::chrono::floor<std::chrono::seconds>(time - day)};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d",
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(ymd.year()), static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
    return buf;
}

std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<long long> ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Caps the value instead of overflowing: up to (LLONG_MAX - 9) / 10 one more digit surely
        // fits, beyond it v becomes LLONG_MAX and stays there. A number that is far too long thus
        // still reads, and the range tests of the callers refuse it. Negating LLONG_MAX fits as
        // well.
        v = v > (LLONG_MAX - 9) / 10 ? LLONG_MAX : v * 10 + (c - '0');
    }
    return negative ? -v : v;
}

std::optional<DateTime> ParseDate(std::string_view text) {
    text = Trim(text);
    // The position runs through the text and each part starts where the one before it ended, so
    // the order of the calls is the format. Month, day and hour may have one digit; minutes and
    // seconds need two and the year four.
    std::size_t at = 0;
    auto month = Digits(text, at, 1, 2);
    if (!month || !Expect(text, at, '/')) return std::nullopt;
    auto day = Digits(text, at, 1, 2);
    if (!day || !Expect(text, at, '/')) return std::nullopt;
    auto year = Digits(text, at, 4, 4);
    if (!year || !Expect(text, at, ' ')) return std::nullopt;
    while (at < text.size() && text[at] == ' ') ++at;
    auto hour = Digits(text, at, 1, 2);
    if (!hour || !Expect(text, at, ':')) return std::nullopt;
    auto minute = Digits(text, at, 2, 2);
    if (!minute || !Expect(text, at, ':')) return std::nullopt;
    auto second = Digits(text, at, 2, 2);
    if (!second) return std::nullopt;
    std::string_view rest = Trim(text.substr(at));
    int h = *hour;
    if (!rest.empty()) {
        // A 12-hour clock: 12 AM is midnight, 12 PM noon.
        if (rest != "AM" && rest != "PM") return std::nullopt;
        if (h < 1 || h > 12) return std::nullopt;
        // The remainder turns 12 into 0 before the half day is added: 3 PM gives 3 + 12 = 15 and
        // 12 PM gives 0 + 12 = 12.
        h = (h % 12) + (rest == "PM" ? 12 : 0);
    }
    // The month is tested before DaysIn uses it as an index, so these tests must keep their order.
    // The day is held against its own month: 02/29 passes in 2024 and fails in 2023.
    if (*month < 1 || *month > 12 || *year < 1 || *day < 1 || *day > DaysIn(*year, *month) ||
        h > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    using namespace std::chrono;
    // Local days carry no time zone, so the figures of the text are taken as they stand, without
    // conversion.
    const local_days date{std::chrono::year{*year} / static_cast<unsigned>(*month) /
                          static_cast<unsigned>(*day)};
    return DateTime{date} + hours{h} + minutes{*minute} + seconds{*second};
}

Texts Write(const SaveGame& g, std::int64_t generation) {
    Texts t;
    // Writes a roster as two parallel lists, ids and unlock times, which Read pairs again by
    // position and refuses when their lengths differ.
    auto cards = [](const std::vector<SavedCard>& list, std::string& ids, std::string& times) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i) {
                ids += ';';
                times += ';';
            }
            ids += std::to_string(list[i].id);
            times += FormatDate(list[i].unlockTime);
        }
    };
    std::string state;
    state.reserve(512);
    // The order of the lines is the format: Read asks for them by number, from 1 for the date to
    // 16 for the construction time. An empty list still takes its line, so the numbers after it do
    // not shift. A line added or moved here has to be added or moved in Read as well.
    state += FormatDate(g.time) + '\n';
    state += Join(g.levels, ',', IntText) + '\n';
    state += Join(g.managers, ',', IntText) + '\n';
    state += Join(g.rest, ';', FormatFloat) + '\n';
    state += Join(g.play, ';', FormatFloat) + '\n';
    // Two lines for each roster, 6 to 11 in all, in the order in which Read asks for them.
    for (const auto* list : {&g.rosterSpeed, &g.rosterSpeedLoad, &g.rosterPrice}) {
        std::string ids, times;
        cards(*list, ids, times);
        state += ids + '\n' + times + '\n';
    }
    state += std::to_string(g.hired) + '\n';
    state += Join(g.caseChips, ';', IntText) + '\n';
    state += Join(g.boostIds, ';', IntText) + '\n';
    state += Join(g.boostLeft, ';', FormatFloat) + '\n';
    // The line is left out when there is no construction time, which works only because it is the
    // last one.
    if (g.construction) state += FormatFloat(*g.construction) + '\n';
    t.state = std::move(state);

    std::string main = FormatDouble(g.coins) + '\n' + FormatDouble(g.dollars) + '\n' +
                       std::to_string(g.stateFile) + '\n';
    std::string integrity = std::string(kMarker) + ' ' + std::to_string(kVersion) +
                            " generation=" + std::to_string(generation);
    // Without an offset the token is left out, and ReadMain accepts a line without it.
    if (g.utcOffsetSeconds) integrity += " utcOffset=" + std::to_string(*g.utcOffsetSeconds);
    integrity += " state=" + Hex(Checksum(t.state));
    // Covers the first three lines, a newline and the integrity line up to " main=", since a
    // checksum cannot include its own text. ReadMain repeats this sum, so the two must change
    // together. The state checksum is part of the covered text, which ties the two files to each
    // other.
    const std::uint64_t mainHash = Fnv(Fnv(ChecksumOfLines(Lines(main), 3), "\n"), integrity);
    main += integrity + " main=" + Hex(mainHash) + '\n';
    t.main = std::move(main);
    return t;
}

MainRead ReadMain(std::string_view mainText) {
    MainRead m;
    m.lines = Lines(mainText);
    // Comes before everything else, because the first three lines are then used by index without
    // another test, here and in Read.
    if (m.lines.size() < 3) {
        m.damaged = "main.txt has " + std::to_string(m.lines.size()) + " lines, 3 are needed";
        return m;
    }
    // Line 3 names a file: only a plain number in range ever reaches the name.
    const std::string& number = m.lines[2];
    // With one or two digits only, std::stoi can neither throw nor overflow. "07" is accepted as
    // 7, and "0" and "00" fail the test for at least 1.
    const bool plain =
        !number.empty() && number.size() <= 2 &&
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!plain || std::stoi(number) < 1) {
        m.damaged = "main.txt line 3 is not the number of a state file (1 to 99)";
        return m;
    }
    m.stateFile = std::stoi(number);
    // A main text without an integrity line is accepted: hasIntegrity stays false, and Read then
    // compares no checksum and reports the save as not checked.
    if (m.lines.size() < 4 || m.lines[3].rfind(kMarker, 0) != 0) return m;

    // The integrity line: every token is needed and must hold.
    m.hasIntegrity = true;
    const std::string& line = m.lines[3];
    // Searched from the end, because the checksum covers everything before the last " main=".
    const auto mainAt = line.rfind(" main=");
    std::vector<std::string_view> tokens = Split(line, ' ');
    // Split keeps the empty parts between two blanks in a row; they are removed so that the
    // version is the second token.
    tokens.erase(std::remove(tokens.begin(), tokens.end(), std::string_view{}), tokens.end());
    const auto version = tokens.size() >= 2 ? ParseInteger(tokens[1]) : std::nullopt;
    // Tested before the rest of the line, so a save of another version is reported as that and not
    // as a broken line.
    if (version && *version != kVersion) {
        m.damaged = "main.txt was written in version " + std::string(tokens[1]) +
                    " of the save format; this game reads version " + std::to_string(kVersion);
        return m;
    }
    if (!version || mainAt == std::string::npos) {
        m.damaged = "main.txt line 4 is not a whole integrity line";
        return m;
    }
    bool haveGeneration = false, haveState = false, haveMain = false;
    std::uint64_t mainHash = 0;
    // The first two tokens, marker and version, are done. A key not known here is passed over, but
    // its text still counts in the checksum.
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        const auto eq = tokens[i].find('=');
        if (eq == std::string_view::npos) {
            m.damaged = "main.txt line 4 has a token without a value";
            return m;
        }
        const std::string_view key = tokens[i].substr(0, eq), value = tokens[i].substr(eq + 1);
        auto hex = [&](std::uint64_t& out) {
            // Exactly the length that Hex writes. Sixteen hex digits fill 64 bits, so the value
            // cannot be out of range, and the test of p refuses a text with any other character in
            // it.
            if (value.size() != 16) return false;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), out, 16);
            return ec == std::errc() && p == value.data() + value.size();
        };
        if (key == "generation") {
            auto g = ParseInteger(value);
            // The upper bound refuses a number that ParseInteger has capped at LLONG_MAX.
            haveGeneration = g && *g >= 1 && *g < LLONG_MAX;
            if (haveGeneration) m.generation = *g;
        } else if (key == "utcOffset") {
            auto o = ParseInteger(value);
            // Up to 18 hours either way, which is 64800 seconds.
            if (!o || *o < -18 * 3600 || *o > 18 * 3600) {
                m.damaged = "main.txt line 4 has a UTC offset out of range";
                return m;
            }
            m.utcOffsetSeconds = *o;
        } else if (key == "state") {
            // Only stored here; Read compares it once it has the state text.
            haveState = hex(m.stateHash);
        } else if (key == "main") {
            haveMain = hex(mainHash);
        }
    }
    if (!haveGeneration || !haveState || !haveMain) {
        m.damaged = "main.txt line 4 lacks its generation or a checksum";
        return m;
    }
    // The same sum as in Write, over the lines as they were read. It is compared last, after the
    // tokens have been found complete, so that a missing token gets its own message.
    const std::uint64_t expected =
        Fnv(Fnv(ChecksumOfLines(m.lines, 3), "\n"), std::string_view(line).substr(0, mainAt));
    if (expected != mainHash) {
        m.damaged = "main.txt does not match its checksum";
        return m;
    }
    return m;
}

SaveRead Read(const MainRead& main, std::string_view stateText, const SaveLimits& limits) {
    SaveRead r;
    r.ok.fill(true);
    if (!main.damaged.empty()) {
        r.damaged = main.damaged;
        return r;
    }
    // Compared before any line is parsed, so a state file from another save is not judged by its
    // values. Without an integrity line there is nothing to compare, and the values alone decide.
    if (main.hasIntegrity && Checksum(stateText) != main.stateHash) {
        r.damaged = "saved" + std::to_string(main.stateFile) +
                    ".txt is not the state file main.txt was saved with";
        return r;
    }
    r.generation = main.generation;
    r.checked = main.hasIntegrity;
    const std::vector<std::string> lines = Lines(stateText);
    // A line past the end reads as empty: empty lines at the end of a file and the newline after
    // the last one are the same file to a reader that takes a last line with or without it.
    auto line = [&](std::size_t n) -> std::string_view {
        // Counts from 1, as the messages do. The view points into lines, which lives until Read
        // returns.
        if (n == 0 || n > lines.size()) return {};
        return lines[n - 1];
    };
    const std::string stateName = "saved" + std::to_string(main.stateFile) + ".txt";
    auto damaged = [&](const std::string& why) {
        // Returns a copy of the result as it stands, so game may be partly filled when damaged is
        // set.
        r.damaged = why;
        return r;
    };
    SaveGame& g = r.game;
    g.stateFile = main.stateFile;
    g.utcOffsetSeconds = main.utcOffsetSeconds;

    // ---- the first steps: a line that does not read makes the file damaged ----
    const auto coins = ParseDouble(main.lines[0]);
    const auto dollars = ParseDouble(main.lines[1]);
    if (!coins) return damaged("main.txt line 1 is not a number");
    if (!dollars) return damaged("main.txt line 2 is not a number");
    auto time = ParseDate(line(1));
    if (!time) return damaged(stateName + " line 1 is not a date \"MM/dd/yyyy HH:mm:ss\"");
    g.time = *time;
    // Kept as 64-bit numbers until they have been judged, so that a value too large for an int is
    // reported as it was written and not cut down first.
    std::vector<long long> levels, managers;
    if (!ReadInts(line(2), ',', levels))
        return damaged(stateName + " line 2 is not a list of levels");
    if (!ReadInts(line(3), ',', managers))
        return damaged(stateName + " line 3 is not a list of manager ids");
    std::vector<float> rest, play;
    if (!ReadList(line(4), ';', ParseFloat, rest))
        return damaged(stateName + " line 4 is not a list of times");
    if (!ReadList(line(5), ';', ParseFloat, play))
        return damaged(stateName + " line 5 is not a list of times");

    Problems p{r};
    auto money = [&](SaveStep step, double v, double max, const char* where, double& out) {
        // The test for finite numbers is needed for NaN, which passes both comparisons. On failure
        // out keeps the value it had.
        if (!std::isfinite(v) || v < 0.0 || v > max)
            p.Fail(step, where, Num(v) + " is not an amount from 0 to " + Num(max));
        else
            out = v;
    };
    money(SaveStep::Coins, *coins, limits.maxCoins, "main.txt line 1", g.coins);
    money(SaveStep::Dollars, *dollars, limits.maxDollars, "main.txt line 2", g.dollars);

    // Levels: the bank, the warehouse and at least one floor, each within its table.
    const long long maxBuildings = 2 + limits.maxFloors;
    if (levels.size() < 3 || static_cast<long long>(levels.size()) > maxBuildings) {
        p.Fail(SaveStep::Levels, "line 2",
               std::to_string(levels.size()) + " buildings; a city has 3 to " +
                   std::to_string(maxBuildings));
    } else {
        for (std::size_t k = 0; k < levels.size(); ++k) {
            // Entry 0 is the bank, entry 1 the warehouse and each later one a floor, so building 2
            // in a message is the first floor.
            const int top = k == 0 ? limits.bankTop : k == 1 ? limits.storageTop : limits.floorTop;
            if (!InRange(levels[k], 1, top)) {
                p.Fail(SaveStep::Levels, "line 2",
                       "level " + std::to_string(levels[k]) + " of building " + std::to_string(k) +
                           " is not from 1 to " + std::to_string(top));
                break;
            }
        }
    }
    if (r.Passed(SaveStep::Levels)) g.levels.assign(levels.begin(), levels.end());
    // When the levels failed, the number of buildings is unknown, and the checks below fall back
    // on the largest city possible.
    const std::size_t buildings =
        r.Passed(SaveStep::Levels) ? g.levels.size() : static_cast<std::size_t>(maxBuildings);

    // Managers: catalogue ids, one per building at most.
    if (managers.size() > buildings) {
        p.Fail(SaveStep::Managers, "line 3",
               std::to_string(managers.size()) + " managers for " + std::to_string(buildings) +
                   " buildings");
    } else {
        // The range is tested before the cast: 4294967297 would otherwise be cut to 1 and could
        // match a manager. The first unknown id ends the loop, so the step gets one message.
        for (long long id : managers)
            if (!InRange(id, INT_MIN, INT_MAX) || !limits.FindManager(static_cast<int>(id))) {
                p.Fail(SaveStep::Managers, "line 3",
                       "no manager with id " + std::to_string(id) + " in the catalogue");
                break;
            }
    }
    if (r.Passed(SaveStep::Managers)) g.managers.assign(managers.begin(), managers.end());

    float longestBuff = 0.0f;
    for (const auto& m : limits.managers) longestBuff = std::max(longestBuff, m.duration);
    auto managerTimes = [&](SaveStep step, const char* where, const std::vector<float>& times,
                            std::vector<float>& out) {
        if (times.size() > buildings) {
            p.Fail(step, where,
                   std::to_string(times.size()) + " times for " + std::to_string(buildings) +
                       " buildings");
            return;
        }
        for (std::size_t k = 0; k < times.size(); ++k) {
            // The time is held against the manager of the same building. Where there is none at
            // that index, or the managers failed, the longest duration in the catalogue is the
            // bound. FindManager cannot give null here, as every id in g.managers was found by the
            // step above.
            float bound = longestBuff;
            if (r.Passed(SaveStep::Managers) && k < g.managers.size())
                bound = limits.FindManager(g.managers[k])->duration;
            if (!std::isfinite(times[k]) || times[k] < 0.0f || times[k] > bound) {
                p.Fail(step, where,
                       FormatFloat(times[k]) + " s for building " + std::to_string(k) +
                           " is not from 0 to its manager's " + FormatFloat(bound) + " s");
                return;
            }
        }
        out = times;
    };
    managerTimes(SaveStep::Rest, "line 4", rest, g.rest);
    managerTimes(SaveStep::Play, "line 5", play, g.play);

    // ---- the later steps: any fault fails only that step ----
    auto roster = [&](SaveStep step, std::size_t idLine, ManagerType type,
                      std::vector<SavedCard>& out) {
        const std::string where =
            "lines " + std::to_string(idLine) + " and " + std::to_string(idLine + 1);
        std::vector<long long> ids;
        // Fail returns nothing, so it can stand in the return statement: the fault is noted and
        // only this roster is given up.
        if (!ReadInts(line(idLine), ';', ids)) return p.Fail(step, where, "not a list of ids");
        const auto times = Split(line(idLine + 1), ';');
        // The loop below indexes times by the position in ids, so the lengths must agree first.
        if (times.size() != ids.size())
            return p.Fail(step, where, "the ids and the unlock times differ in number");
        if (ids.size() > static_cast<std::size_t>(limits.maxHired))
            return p.Fail(step, where, "more cards than managers can be hired");
        // Collected aside and moved to out after the last card has passed, so a failed roster
        // leaves the game's list untouched.
        std::vector<SavedCard> cards;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const auto* row = InRange(ids[i], INT_MIN, INT_MAX)
                                  ? limits.FindManager(static_cast<int>(ids[i]))
                                  : nullptr;
            if (!row || row->type != type)
                return p.Fail(step, where,
                              "id " + std::to_string(ids[i]) + " is no manager of this page");
            // With a duration of 60 the card may unlock up to 61 s after the save; a time before
            // the save passes as well.
            auto when = ParseDate(times[i]);
            if (!when) return p.Fail(step, where, "an unlock time is not a date");
            // A rest is at most as long as the manager's play; the texts hold whole seconds.
            if (engine::SecondsBetween(g.time, *when) > static_cast<double>(row->duration) + 1.0)
                return p.Fail(step, where,
                              "the unlock time " + std::string(times[i]) +
                                  " is more than the rest of manager " + std::to_string(row->id) +
                                  " after the save");
            cards.push_back({row->id, *when});
        }
        out = std::move(cards);
    };
    // The number is that of the id list, and the unlock times are on the line after it.
    roster(SaveStep::RosterSpeed, 6, ManagerType::Speed, g.rosterSpeed);
    roster(SaveStep::RosterSpeedLoad, 8, ManagerType::SpeedLoad, g.rosterSpeedLoad);
    roster(SaveStep::RosterPrice, 10, ManagerType::Price, g.rosterPrice);

    // A missing line fails here, because an empty text is no number; for the lists it would have
    // been an empty list.
    if (auto hired = ParseInteger(line(12)); !hired)
        p.Fail(SaveStep::Hired, "line 12", "not a whole number");
    else if (!InRange(*hired, 0, limits.maxHired))
        p.Fail(SaveStep::Hired, "line 12",
               std::to_string(*hired) + " is not from 0 to " + std::to_string(limits.maxHired));
    else
        g.hired = static_cast<int>(*hired);

    auto chipIds = [&](SaveStep step, const char* where, std::string_view text,
                       std::vector<int>& out) {
        std::vector<long long> ids;
        // The comma operator notes the fault first and then gives false, as Fail has no value of
        // its own.
        if (!ReadInts(text, ';', ids)) return p.Fail(step, where, "not a list of chip ids"), false;
        if (ids.size() > limits.maxList) return p.Fail(step, where, "too many chips"), false;
        for (long long id : ids)
            if (!InRange(id, INT_MIN, INT_MAX) || !limits.FindChip(static_cast<int>(id)))
                return p.Fail(step, where, "no chip with id " + std::to_string(id)), false;
        out.assign(ids.begin(), ids.end());
        return true;
    };
    // The result is not needed: a failure is already noted, and no later step depends on the case.
    chipIds(SaveStep::Case, "line 13", line(13), g.caseChips);

    // A lambda called on the spot, so that a return leaves only this step and the construction
    // below is still checked. Ids and times are moved into the game together at the end, which
    // keeps them equal in length.
    [&] {
        std::vector<int> ids;
        std::vector<float> left;
        if (!chipIds(SaveStep::Boosts, "line 14", line(14), ids)) return;
        if (!ReadList(line(15), ';', ParseFloat, left))
            return p.Fail(SaveStep::Boosts, "line 15", "not a list of times");
        if (left.size() != ids.size())
            return p.Fail(SaveStep::Boosts, "lines 14 and 15",
                          "the chips and their times differ in number");
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Cannot be null, since chipIds has just found every one of these ids.
            const auto* chip = limits.FindChip(ids[i]);
            // A doubling chip is held against a limit of its own and not against its duration.
            const float bound =
                chip->doubling ? limits.maxDoublingSeconds : static_cast<float>(chip->duration);
            if (!std::isfinite(left[i]) || left[i] < 0.0f || left[i] > bound)
                return p.Fail(SaveStep::Boosts, "line 15",
                              FormatFloat(left[i]) + " s for chip " + std::to_string(ids[i]) +
                                  " is not from 0 to " + FormatFloat(bound));
        }
        g.boostIds = std::move(ids);
        g.boostLeft = std::move(left);
    }();

    // An empty or missing line means that nothing is being built and is no fault.
    if (const std::string_view text = line(16); !text.empty()) {
        const auto left = ParseFloat(text);
        // The bank and the warehouse are taken off: 5 levels mean 3 floors. The value -1 says that
        // the levels failed.
        const int floors = r.Passed(SaveStep::Levels) ? static_cast<int>(g.levels.size()) - 2 : -1;
        float bound = 0.0f;
        // The floor being built is the one after those that stand, so 3 floors look up entry 4.
        // Beyond the end of the table the bound stays 0, and only a time of 0 passes.
        if (floors >= 0 && floors + 1 < static_cast<int>(limits.unlockTimer.size()))
            bound = static_cast<float>(limits.unlockTimer[static_cast<std::size_t>(floors + 1)]);
        // The bound is compared last, as it means nothing while the floors are unknown or the city
        // is full.
        if (!left)
            p.Fail(SaveStep::Construction, "line 16", "not a number");
        else if (floors < 0)
            p.Fail(SaveStep::Construction, "line 16",
                   "the levels did not read, so the floor being built is unknown");
        else if (floors >= limits.maxFloors)
            p.Fail(SaveStep::Construction, "line 16", "the city has no floor left to build");
        else if (!std::isfinite(*left) || *left < 0.0f || *left > bound)
            p.Fail(SaveStep::Construction, "line 16",
                   FormatFloat(*left) + " s is not from 0 to the floor's " + FormatFloat(bound) +
                       " s");
        else
            g.construction = *left;
    }
    return r;
}

}  // namespace SaveFile

}  // namespace game
