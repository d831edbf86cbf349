#pragma once
// The save files in the data directory, kept so that no crash, power cut or damaged file costs
// more than the last save.
//
// Files: the current save, "main.txt" and "saved1.txt"; the previous good save beside it,
// "main.txt.bak" and "saved1.txt.bak"; damaged files moved aside as
// "<name>.damaged-<yyyyMMdd-HHmmss>", never written over.
//
// A save: the current pair, when it holds, is first copied over the backup (state file, then
// main.txt); then the new state file and the new main.txt replace the current ones, each written
// to a temporary file, synced, renamed into place and the directory synced. main.txt names the
// state file's checksum, so it is the save's commit: at every moment the current pair holds or
// the backup is the save before. A save that finds the current pair damaged moves it aside
// first; one that cannot (or cannot read it) refuses to write.
//
// A load takes the current pair if it holds, else the backup. A current main.txt whose state
// file is not its own, with a backup of the same generation, is a save cut short: the backup is
// that same save and nothing is damaged. Anything else that does not hold is damaged: moved aside
// and reported, so that the game can say so once.
//
// Export and import: one text block with both files, the format's version and a checksum.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/DataDirectory.h"
#include "engine/time/Clock.h"
#include "game/economy/SaveFile.h"

namespace game {

enum class SaveSource { Current, Backup, New };
const char* SaveSourceName(SaveSource source);

struct LoadedSave {
    SaveSource source = SaveSource::New;
    SaveRead read;  // the save (source Current or Backup)
    // A damaged save was found: the game started from the backup, or new. Shown once.
    bool damaged = false;
    std::vector<std::string> movedAside;  // names the damaged files were given
};

class SaveStore {
  public:
    static constexpr const char* kBackupSuffix = ".bak";
    static constexpr const char* kExportMarker = "burgercity-export";
    static constexpr int kExportVersion = 1;

    // readOnly: loads, never writes (a scripted window run must not replace the player's save).
    SaveStore(engine::DataDirectory directory, const SaveLimits& limits, bool readOnly = false);

    const engine::DataDirectory& directory() const { return directory_; }
    bool readOnly() const { return readOnly_; }

    // The save to start from; damaged files are moved aside (stamped with `now`).
    LoadedSave Load(engine::DateTime now);
    // Writes the game as the new current save; false (logged) when it was not written, and then
    // the files on disk are as they were.
    bool Save(const SaveGame& game, engine::DateTime now);

    // The block of the save a load would take; nothing, with why, when there is none.
    std::optional<std::string> Export(std::string& error);
    // The game in a block, read and validated in full: nothing, with why, when the block is
    // damaged, foreign, or holds a value the tables refuse.
    std::optional<SaveRead> ReadBlock(std::string_view block, std::string& error) const;
    // Reads the block and makes it the current save (the current one becomes the backup).
    bool Import(std::string_view block, std::string& error, engine::DateTime now);

    // The generation of the last save written or loaded.
    std::int64_t generation() const { return generation_; }

  private:
    enum class PairState { Missing, Good, Damaged, Unreadable };
    struct Pair {
        PairState state = PairState::Missing;
        SaveRead read;
        std::string mainText, stateText;
        std::string stateName;
        std::string why;
        std::int64_t mainGeneration = 0;  // of a main.txt that held by itself
    };
    Pair Inspect(const std::string& suffix) const;
    // True when the current pair is a save cut short between its two files.
    static bool CutShort(const Pair& current, const Pair& backup);
    bool MoveAside(const Pair& pair, const std::string& suffix, engine::DateTime now,
                   std::vector<std::string>& names);

    engine::DataDirectory directory_;
    const SaveLimits& limits_;
    bool readOnly_;
    std::int64_t generation_ = 0;
};

}  // namespace game
