/*
 * Loads, saves, exports and imports the player's game as a pair of files, main.txt and the state
 * file it names, with a second pair under the backup suffix. Load, Save and Export first classify
 * a pair through Inspect, then act on its state: a good pair is used, a damaged one is moved aside
 * or passed over, and an unreadable current one is never written over. Load prefers the current
 * pair, then the backup, then a new game. Save copies a good current pair to the backup before it
 * writes the new one. Both keep generation_ up to date, so that each successful save carries a
 * higher number than those it found. Import checks a text block made by Export and then goes
 * through Save.
 */
#include "game/economy/SaveStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/log/Log.h"

namespace game {

namespace {

using engine::Log;

std::string Joined(const std::vector<std::string>& lines, std::size_t from, std::size_t count) {
    std::string out;
    for (std::size_t i = from; i < from + count && i < lines.size(); ++i) out += lines[i] + '\n';
    return out;
}

// Reads a part's header in an export block: "main.txt 4" with the name "main.txt" gives 4. A
// different name, a count that is not a whole number or one outside 0 to 100 gives nothing, so a
// huge count never reaches the index sums in ReadBlock.
std::optional<std::size_t> HeaderCount(const std::string& line, const std::string& name) {
    if (line.rfind(name + " ", 0) != 0) return std::nullopt;
    const auto n = SaveFile::ParseInteger(std::string_view(line).substr(name.size() + 1));
    if (!n || *n < 0 || *n > 100) return std::nullopt;
    return static_cast<std::size_t>(*n);
}

}  // namespace

const char* SaveSourceName(SaveSource source) {
    switch (source) {
        case SaveSource::Current:
            return "current";
        case SaveSource::Backup:
            return "backup";
        case SaveSource::New:
            return "new";
    }
    return "new";
}

SaveStore::SaveStore(engine::DataDirectory directory, const SaveLimits& limits, bool readOnly)
    : directory_(std::move(directory)), limits_(limits), readOnly_(readOnly) {}

// Classifies one pair without changing anything on disk. The texts are kept as read, because Save
// copies them into the backup and Export prints them.
SaveStore::Pair SaveStore::Inspect(const std::string& suffix) const {
    Pair p;
    const std::string mainName = std::string(SaveFile::kMain) + suffix;
    if (!directory_.Exists(mainName)) {
        // Something that exists under the name but is not a file counts as unreadable rather than
        // missing, so Save refuses to write there.
        if (directory_.files().Exists(*directory_.PathOf(mainName))) {
            p.state = PairState::Unreadable;
            p.why = mainName + " is not a file";
        }
        return p;
    }
    auto mainText = directory_.ReadText(mainName);
    if (!mainText) {
        p.state = PairState::Unreadable;
        p.why = "cannot read " + mainName;
        return p;
    }
    p.mainText = std::move(*mainText);
    const MainRead main = SaveFile::ReadMain(p.mainText);
    p.stateName = SaveFile::StateFileName(main.stateFile) + suffix;
    // Kept apart from read.generation so that a pair whose state file turns out damaged still
    // tells which save its main.txt belongs to; CutShort and Save depend on it.
    if (main.damaged.empty()) p.mainGeneration = main.generation;
    if (!main.damaged.empty()) {
        p.state = PairState::Damaged;
        p.why = main.damaged;
        p.stateName.clear();  // main.txt names no state file
        return p;
    }
    if (!directory_.Exists(p.stateName)) {
        p.state = PairState::Damaged;
        p.why = "main.txt" + suffix + " has no state file " + p.stateName;
        // With the name cleared, MoveAside handles main.txt alone.
        p.stateName.clear();
        return p;
    }
    auto stateText = directory_.ReadText(p.stateName);
    if (!stateText) {
        p.state = PairState::Unreadable;
        p.why = "cannot read " + p.stateName;
        return p;
    }
    p.stateText = std::move(*stateText);
    p.read = SaveFile::Read(main, p.stateText, limits_);
    if (!p.read.damaged.empty()) {
        p.state = PairState::Damaged;
        p.why = p.read.damaged;
        return p;
    }
    // Good means the pair can be used, not that every step passed: single steps may still have
    // failed and are listed in read.problems.
    p.state = PairState::Good;
    return p;
}

// Recognises a save interrupted after its state file and before its main.txt. Say generation 7 was
// current: Save copied it to the backup, wrote the state file of 8 and stopped. The main.txt of 7
// no longer matches its state file, but the backup is a whole generation 7, so nothing is lost.
// Generation 0 means no integrity line, and two such files would match by accident, so it is
// excluded.
bool SaveStore::CutShort(const Pair& current, const Pair& backup) {
    return current.state == PairState::Damaged && current.mainGeneration > 0 &&
           !current.stateText.empty() && backup.state == PairState::Good &&
           backup.read.generation == current.mainGeneration;
}

// Tries both files even when the first fails, adds the new names to the list and returns false if
// either stayed in place. Empty or absent names are skipped and do not count as failures.
bool SaveStore::MoveAside(const Pair& pair, const std::string& suffix, engine::DateTime now,
                          std::vector<std::string>& names) {
    bool ok = true;
    for (const std::string& name : {std::string(SaveFile::kMain) + suffix, pair.stateName}) {
        if (name.empty() || !directory_.Exists(name)) continue;
        if (auto aside = directory_.MoveAside(name, "damaged", now))
            names.push_back(*aside);
        else
            ok = false;
    }
    return ok;
}

LoadedSave SaveStore::Load(engine::DateTime now) {
    LoadedSave out;
    Pair current = Inspect("");
    if (current.state == PairState::Good) {
        out.source = SaveSource::Current;
        generation_ = current.read.generation;
        out.read = std::move(current.read);
        return out;
    }
    Pair backup = Inspect(kBackupSuffix);
    // Must be known before the damage is handled: a save cut short is neither reported as damaged
    // nor moved aside.
    const bool cutShort = CutShort(current, backup);
    if (current.state == PairState::Damaged && !cutShort) {
        out.damaged = true;
        Log::Error("save: the current save is damaged (" + current.why + ")");
        if (!readOnly_ && !MoveAside(current, "", now, out.movedAside))
            Log::Error(
                "save: the damaged save could not be moved aside; it is kept in place and "
                "no save will be written over it");
    } else if (current.state == PairState::Unreadable) {
        out.damaged = true;
        Log::Error("save: " + current.why + "; it is kept and no save will be written over it");
    } else if (cutShort) {
        Log::Info(
            "save: the last save was cut short between its two files; the backup is that "
            "same save");
    }
    if (backup.state == PairState::Good) {
        out.source = SaveSource::Backup;
        // A save missing while its backup holds: the player is told the game was restored.
        if (current.state == PairState::Missing) out.damaged = true;
        generation_ = backup.read.generation;
        out.read = std::move(backup.read);
        if (!cutShort) Log::Warning("save: started from the backup save");
        return out;
    }
    if (backup.state == PairState::Damaged) {
        out.damaged = true;
        Log::Error("save: the backup save is damaged (" + backup.why + ")");
        if (!readOnly_) MoveAside(backup, kBackupSuffix, now, out.movedAside);
    } else if (backup.state == PairState::Unreadable) {
        out.damaged = true;
        Log::Error("save: " + backup.why);
    }
    // The files may just have been moved aside, so the number is remembered here. A damaged save
    // whose main.txt says 9 makes the next one 10.
    generation_ = std::max(current.mainGeneration, generation_);
    if (out.damaged) Log::Warning("save: started a new game");
    return out;
}

bool SaveStore::Save(const SaveGame& game, engine::DateTime now) {
    if (readOnly_) {
        Log::Info("save: this run keeps the save as it is and writes none");
        return false;
    }
    // The disk is inspected again on each save instead of relying on what Load found.
    Pair current = Inspect("");
    if (current.state == PairState::Unreadable) {
        Log::Error("save: not saved; " + current.why + " and it is not written over");
        return false;
    }
    Pair backup = Inspect(kBackupSuffix);
    // Takes the highest number known from memory and disk; with 4 in memory, 7 current and 6 in
    // the backup, the new save is 8.
    std::int64_t generation = std::max(
        {generation_, current.mainGeneration, current.read.generation, backup.read.generation});
    // Only a good pair may replace the backup, so a damaged or cut-short one never destroys the
    // last usable copy. If writing the backup is interrupted, the current pair is still whole and
    // loads.
    if (current.state == PairState::Good) {
        // The save being replaced becomes the backup, its state file first: main.txt.bak commits.
        if (!directory_.WriteTextAtomic(current.stateName + kBackupSuffix, current.stateText) ||
            !directory_.WriteTextAtomic(std::string(SaveFile::kMain) + kBackupSuffix,
                                        current.mainText)) {
            Log::Error(
                "save: not saved, as the backup could not be written; the current save "
                "is kept");
            return false;
        }
    } else if (current.state == PairState::Damaged && !CutShort(current, backup)) {
        std::vector<std::string> names;
        if (!MoveAside(current, "", now, names)) {
            Log::Error("save: not saved; the damaged save could not be moved aside");
            return false;
        }
        Log::Warning("save: a damaged save was moved aside before saving");
    }
    ++generation;
    const SaveFile::Texts texts = SaveFile::Write(game, generation);
    // The order matters: main.txt carries the checksum of the state file, so writing it last
    // completes the save. A stop in between leaves the mismatch that CutShort detects.
    if (!directory_.WriteTextAtomic(SaveFile::StateFileName(game.stateFile), texts.state) ||
        !directory_.WriteTextAtomic(SaveFile::kMain, texts.main)) {
        Log::Error("save: not saved; the last save is still the one that loads");
        return false;
    }
    // Raised only after both writes succeeded.
    generation_ = generation;
    return true;
}

std::optional<std::string> SaveStore::Export(std::string& error) {
    Pair pair = Inspect("");
    if (pair.state != PairState::Good) {
        Pair backup = Inspect(kBackupSuffix);
        if (backup.state != PairState::Good) {
            error = pair.state == PairState::Missing && backup.state == PairState::Missing
                        ? "there is no saved game in " + directory_.root().string()
                        : "the saved game in " + directory_.root().string() +
                              " cannot be read: " + (pair.why.empty() ? backup.why : pair.why);
            return std::nullopt;
        }
        pair = std::move(backup);
    }
    // Counting lines as the reader splits them keeps the header counts right when the files use CR
    // LF or end in empty lines.
    const auto mainLines = SaveFile::Lines(pair.mainText);
    const auto stateLines = SaveFile::Lines(pair.stateText);
    const int stateFile = pair.read.game.stateFile;
    std::string block = std::string(kExportMarker) + " " + std::to_string(kExportVersion) + "\n";
    block += std::string(SaveFile::kMain) + " " + std::to_string(mainLines.size()) + "\n";
    block += Joined(mainLines, 0, mainLines.size());
    block += SaveFile::StateFileName(stateFile) + " " + std::to_string(stateLines.size()) + "\n";
    block += Joined(stateLines, 0, stateLines.size());
    // Covers the marker and the header lines as well as both parts.
    block += "checksum " + SaveFile::Hex(SaveFile::Checksum(block)) + "\n";
    return block;
}

std::optional<SaveRead> SaveStore::ReadBlock(std::string_view block, std::string& error) const {
    const auto lines = SaveFile::Lines(block);
    const std::string marker = std::string(kExportMarker) + " ";
    if (lines.empty() || lines[0].rfind(marker, 0) != 0) {
        error = "this is not a Burger City save export (it does not begin with \"" +
                std::string(kExportMarker) + "\")";
        return std::nullopt;
    }
    if (lines[0] != marker + std::to_string(kExportVersion)) {
        error = "the export was written in another version of the format (\"" + lines[0] +
                "\"); this game reads version " + std::to_string(kExportVersion);
        return std::nullopt;
    }
    // The checksum first: a block that does not match it is damaged, whatever else it holds.
    const std::string& last = lines.back();
    // Rebuilds what Export summed, everything above the last line. Line ends and outer spaces
    // changed by copying do not matter, because Checksum works on the trimmed lines.
    std::string before;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) before += lines[i] + '\n';
    if (lines.size() < 2 || last != "checksum " + SaveFile::Hex(SaveFile::Checksum(before))) {
        error = "the export is damaged: it does not match its checksum";
        return std::nullopt;
    }
    std::size_t at = 1;
    const auto mainCount =
        at < lines.size() ? HeaderCount(lines[at], SaveFile::kMain) : std::nullopt;
    // At least one line must remain after the part, which also makes the later lines[at] valid.
    // With 4 main and 16 state lines the block has 24 lines: the state header is at index 6 and
    // the checksum at 23.
    if (!mainCount || at + 1 + *mainCount >= lines.size()) {
        error = "the export is damaged: its main.txt part is missing or cut short";
        return std::nullopt;
    }
    const std::string mainText = Joined(lines, at + 1, *mainCount);
    at += 1 + *mainCount;
    const MainRead main = SaveFile::ReadMain(mainText);
    if (!main.damaged.empty()) {
        error = "the export is damaged: " + main.damaged;
        return std::nullopt;
    }
    const std::string stateName = SaveFile::StateFileName(main.stateFile);
    const auto stateCount = HeaderCount(lines[at], stateName);
    if (!stateCount || at + 1 + *stateCount >= lines.size()) {
        error = "the export is damaged: its " + stateName + " part is missing or cut short";
        return std::nullopt;
    }
    const std::string stateText = Joined(lines, at + 1, *stateCount);
    at += 1 + *stateCount;
    if (at + 1 != lines.size()) {
        error = "the export is damaged: there are lines between the save and its checksum";
        return std::nullopt;
    }
    SaveRead read = SaveFile::Read(main, stateText, limits_);
    if (!read.damaged.empty()) {
        error = "the export is damaged: " + read.damaged;
        return std::nullopt;
    }
    // Stricter than Load, which accepts a save with failed steps: an import replaces a game, so
    // one refused value rejects the whole block.
    if (!read.AllPassed()) {
        error = "the export holds values this game refuses:";
        for (const auto& problem : read.problems) error += "\n  " + problem;
        return std::nullopt;
    }
    return read;
}

// Nothing is written until the whole block has passed. Going through Save turns a good current
// game into the backup and gives the imported one a new generation instead of the block's own; in
// a read-only run the import fails.
bool SaveStore::Import(std::string_view block, std::string& error, engine::DateTime now) {
    auto read = ReadBlock(block, error);
    if (!read) return false;
    if (!Save(read->game, now)) {
        error = "the save in " + directory_.root().string() +
                " could not be written; nothing was replaced";
        return false;
    }
    return true;
}

}  // namespace game
