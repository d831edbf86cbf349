/*
 * Saves, loads, exports and imports small games through SaveStore and checks which save comes back
 * and which files are left. A save is a pair, main.txt and the state file it names, with the pair
 * before it kept under .bak names; the tests damage, remove or mix these files by hand and then
 * load. Most steps use a new store on the same directory, so what they see comes from the files
 * and not from an earlier object. The last test swaps the real directory for a file system model
 * that loses power at a chosen operation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "engine/log/Log.h"
#include "engine/storage/PowerLossFileSystem.h"
#include "game/economy/SaveStore.h"

namespace {

namespace fs = std::filesystem;
using game::LoadedSave;
using game::SaveGame;
using game::SaveLimits;
using game::SaveSource;
using game::SaveStore;
using testing_fs::PowerLossFileSystem;

// The clock value handed to saves and loads. It stands for 2026-01-01 12:00:00, which the names of
// files moved aside depend on: 65 seconds later gives the stamp 20260101-120105.
engine::DateTime Noon() { return engine::VirtualClock::DefaultStart(); }

// A small game told apart by its coins.
SaveGame Game(double coins) {
    SaveGame g;
    g.coins = coins;
    g.dollars = 100;
    g.time = Noon();
    g.utcOffsetSeconds = 0;
    g.levels = {1, 1, 1};
    g.managers = {1, 1, 1};
    g.rest = g.play = {0, 0, 0};
    g.boostIds = {1};
    // This is read back as the seconds left of boost 1, which runs for an hour at most, so coins
    // must stay between 0 and 3600 for the whole game to load and compare equal.
    g.boostLeft = {static_cast<float>(coins)};  // the state file differs too
    return g;
}

// A new game gives -1, a value that no test here saves, so finding no save cannot be mistaken for
// finding one.
double CoinsOf(const LoadedSave& l) { return l.source == SaveSource::New ? -1 : l.read.game.coins; }

class SaveStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(BC_BINARY_DIR) / "test-saves" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A run that was stopped before TearDown leaves its files behind, and a leftover save
        // would change what the first load finds.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Each call builds a separate store on the same directory, so Store().Load() shows what a
    // restarted program would find.
    SaveStore Store(bool readOnly = false) {
        return SaveStore(engine::DataDirectory(dir), SaveLimits::Game(), readOnly);
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
        // The directory is listed in no promised order, and the tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir;
    engine::ScopedLogCapture log;
};

TEST_F(SaveStoreTest, EachSaveKeepsThePreviousOneAsTheBackup) {
    SaveStore store = Store();
    EXPECT_EQ(store.Load(Noon()).source, SaveSource::New);
    ASSERT_TRUE(store.Save(Game(1), Noon()));
    EXPECT_EQ(Names(), (std::vector<std::string>{"main.txt", "saved1.txt"}));
    ASSERT_TRUE(store.Save(Game(2), Noon()));
    ASSERT_TRUE(store.Save(Game(3), Noon()));
    // The third save adds no names: the pair of the second becomes the backup and that of the
    // first is gone.
    EXPECT_EQ(Names(), (std::vector<std::string>{"main.txt", "main.txt.bak", "saved1.txt",
                                                 "saved1.txt.bak"}));
    const LoadedSave l = Store().Load(Noon());
    EXPECT_EQ(l.source, SaveSource::Current);
    EXPECT_EQ(l.read.game, Game(3));
    EXPECT_EQ(l.read.generation, 3);
    EXPECT_FALSE(l.damaged);
    // The backup is the save before, whole: it loads when the current one is gone.
    fs::remove(dir / "main.txt");
    fs::remove(dir / "saved1.txt");
    const LoadedSave b = Store().Load(Noon());
    EXPECT_EQ(b.source, SaveSource::Backup);
    EXPECT_EQ(b.read.game, Game(2));
}

TEST_F(SaveStoreTest, ADamagedSaveIsMovedAsideNeverWrittenOverAndTheBackupLoads) {
    ASSERT_TRUE(Store().Save(Game(1), Noon()));
    ASSERT_TRUE(Store().Save(Game(2), Noon()));
    std::string state = Read("saved1.txt");
    // The first match is the levels line, which becomes 7,1,1. That still reads as levels within
    // range, so the damage shows only because the state file no longer matches the checksum in
    // main.txt.
    state[state.find("1,1,1")] = '7';  // a bit gone wrong on the disk
    Write("saved1.txt", state);
    const std::string main = Read("main.txt");

    SaveStore store = Store();
    const LoadedSave l = store.Load(engine::AddSeconds(Noon(), 65));
    EXPECT_EQ(l.source, SaveSource::Backup);
    EXPECT_EQ(l.read.game, Game(1));
    EXPECT_TRUE(l.damaged);
    EXPECT_EQ(l.movedAside, (std::vector<std::string>{"main.txt.damaged-20260101-120105",
                                                      "saved1.txt.damaged-20260101-120105"}));
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error, "the current save is damaged"));
    // The next save writes a new current pair and leaves the damaged files as they were.
    ASSERT_TRUE(store.Save(Game(3), Noon()));
    // The bytes are compared with those read before the load, which shows that moving the files
    // aside and saving again did not alter them.
    EXPECT_EQ(Read("main.txt.damaged-20260101-120105"), main);
    EXPECT_EQ(Read("saved1.txt.damaged-20260101-120105"), state);
    EXPECT_EQ(Store().Load(Noon()).read.game, Game(3));

    // Both damaged: a new game, and both pairs aside (a second stamp of the same second gets
    // its own name).
    Write("main.txt", "garbage\n");
    // Line three names the state file by number, so this backup points to a state file 3 that was
    // never written. Only its main.txt can be moved aside.
    Write("main.txt.bak", "1\n2\n3\n");
    // The same 65 seconds give the same stamp as before. The name for main.txt is already taken
    // and gets -2, while main.txt.bak is moved for the first time and keeps the plain stamp.
    const LoadedSave n = Store().Load(engine::AddSeconds(Noon(), 65));
    EXPECT_EQ(n.source, SaveSource::New);
    EXPECT_TRUE(n.damaged);
    // main.txt named no state file; the backup's named one that is not there.
    EXPECT_EQ(n.movedAside, (std::vector<std::string>{"main.txt.damaged-20260101-120105-2",
                                                      "main.txt.bak.damaged-20260101-120105"}));
    EXPECT_FALSE(fs::exists(dir / "main.txt"));
}

TEST_F(SaveStoreTest, ASaveCutShortBetweenItsTwoFilesIsNotDamage) {
    ASSERT_TRUE(Store().Save(Game(1), Noon()));
    ASSERT_TRUE(Store().Save(Game(2), Noon()));
    // The third save wrote its state file and stopped before its main.txt.
    const std::string main2 = Read("main.txt");
    ASSERT_TRUE(Store().Save(Game(3), Noon()));
    // Now saved1.txt belongs to save 3 and main.txt to save 2, so the current pair does not match.
    // The backup pair is still save 2 complete, which is why the load gives Game(2) from the
    // backup and not Game(1).
    Write("main.txt", main2);
    SaveStore store = Store();
    const LoadedSave l = store.Load(Noon());
    EXPECT_EQ(l.source, SaveSource::Backup);
    EXPECT_EQ(l.read.game, Game(2));
    EXPECT_FALSE(l.damaged);
    EXPECT_TRUE(l.movedAside.empty());
    ASSERT_TRUE(store.Save(Game(4), Noon()));
    EXPECT_EQ(Store().Load(Noon()).read.game, Game(4));
    EXPECT_EQ(Names().size(), 4u);  // nothing aside
}

TEST_F(SaveStoreTest, ASaveThatCannotBeReadIsNeverWrittenOverAndReadOnlyWritesNothing) {
    fs::create_directories(dir / "main.txt");  // not a file: it cannot be read, nor replaced
    SaveStore store = Store();
    EXPECT_TRUE(store.Load(Noon()).damaged);
    EXPECT_FALSE(store.Save(Game(1), Noon()));
    EXPECT_TRUE(fs::is_directory(dir / "main.txt"));
    // Clearing the directory by hand lets the last check cover both stores: Names() is empty only
    // if the failed save above left no state or temporary file either.
    fs::remove_all(dir / "main.txt");

    SaveStore readOnly = Store(true);
    EXPECT_FALSE(readOnly.Save(Game(1), Noon()));
    EXPECT_TRUE(Names().empty());
}

TEST_F(SaveStoreTest, ExportAndImportMoveAGameAndRefuseADamagedOrForeignBlock) {
    ASSERT_TRUE(Store().Save(Game(42), Noon()));
    std::string error;
    const auto block = Store().Export(error);
    ASSERT_TRUE(block) << error;
    EXPECT_EQ(block->rfind("burgercity-export 1\nmain.txt 4\n", 0), 0u);

    const fs::path other = dir / "other";
    SaveStore there(engine::DataDirectory(other), SaveLimits::Game());
    ASSERT_TRUE(there.Save(Game(7), Noon()));
    ASSERT_TRUE(there.Import(*block, error, Noon())) << error;
    EXPECT_EQ(there.Load(Noon()).read.game, Game(42));
    // The save it replaced is the backup.
    fs::remove(other / "main.txt");
    // Only main.txt was removed, so the imported saved1.txt is still there; without a main.txt to
    // go with it, the load falls back to the backup pair.
    EXPECT_EQ(SaveStore(engine::DataDirectory(other), SaveLimits::Game()).Load(Noon()).read.game,
              Game(7));

    // A game the tables refuse, in a block whose checksum holds.
    auto withChecksum = [](std::string text) {
        // Cuts the block at its last checksum line and computes a new one over all that comes
        // before, header included.
        text = text.substr(0, text.rfind("checksum "));
        return text + "checksum " + game::SaveFile::Hex(game::SaveFile::Checksum(text)) + "\n";
    };
    std::string negative = *block;
    // The newlines on both sides make this match a whole line, and the first such line is the
    // coins, since main.txt comes first in the block. The new block checksum holds, but the
    // integrity line inside main.txt was made for 42, so the import is refused there.
    negative.replace(negative.find("\n42\n"), 4, "\n-42\n");
    std::string flipped = *block;
    flipped[flipped.find("1,1,1")] = '2';
    const struct {
        std::string block, why;
    } bad[] = {
        {flipped, "does not match its checksum"},
        {block->substr(0, block->size() / 2), "does not match its checksum"},
        {"burgercity-export 2\n" + block->substr(block->find('\n') + 1), "another version"},
        {"name,level\nfloor,3\n", "not a Burger City save export"},
        {"", "not a Burger City save export"},
        {withChecksum(negative), "main.txt does not match its checksum"},
    };
    const fs::path third = dir / "third";
    SaveStore target(engine::DataDirectory(third), SaveLimits::Game());
    ASSERT_TRUE(target.Save(Game(5), Noon()));
    for (const auto& b : bad) {
        EXPECT_FALSE(target.Import(b.block, error, Noon())) << b.why;
        EXPECT_NE(error.find(b.why), std::string::npos) << error;
        EXPECT_EQ(target.Load(Noon()).read.game, Game(5));
        // The target has been saved once and so has no backup yet. A refused import that had
        // replaced the save would have left one.
        EXPECT_FALSE(fs::exists(third / "main.txt.bak"));
    }
}

// The power goes at every moment of a save, many times over: a later load gives the save
// before or the new one, never neither. A writer without the temporary files and syncs shows
// that the model does lose writes.
TEST_F(SaveStoreTest, APowerCutAtAnyMomentOfASaveLeavesThePreviousOrTheNewSave) {
    const int trials = 1000;
    int lost = 0, newer = 0, previous = 0, damagedReports = 0, naiveLost = 0;
    int operationsOfASave = 0;
    for (int trial = 0; trial < trials; ++trial) {
        auto files = std::make_shared<PowerLossFileSystem>(static_cast<std::uint64_t>(trial));
        const engine::DataDirectory data("/save", files);
        SaveStore store(data, SaveLimits::Game());
        ASSERT_TRUE(store.Save(Game(1), Noon()));
        ASSERT_TRUE(store.Save(Game(2), Noon()));
        if (trial == 0) {
            // Counts the operations of one save on top of an existing pair, the same kind of save
            // that is cut below. Trial 0 has to do this first, as each later trial takes its cut
            // point from the count.
            const int before = files->operations();
            ASSERT_TRUE(store.Save(Game(3), Noon()));
            operationsOfASave = files->operations() - before;
            ASSERT_TRUE(store.Save(Game(2), Noon()));  // back to the same start
        }
        // The cut points go from 0 to the full count and then start over: with a count of 20,
        // trials 0 to 20 would cut after 0 to 20 operations and trial 21 after 0 again, with
        // another seed. The extra point at the end lets a whole save through.
        files->CutPowerAfter(trial % (operationsOfASave + 1));
        // The result is ignored because the cut decides whether this save gets through; the load
        // below is what counts.
        store.Save(Game(3), Noon());
        files->Restore();
        const LoadedSave l = SaveStore(data, SaveLimits::Game()).Load(Noon());
        const double coins = CoinsOf(l);
        if (coins == 3)
            ++newer;
        else if (coins == 2)
            ++previous;
        else
            ++lost;
        damagedReports += l.damaged;
        // And saving goes on after it.
        SaveStore after(data, SaveLimits::Game());
        // Loads first, as a restarted game would, so that the save that follows has to cope with
        // whatever the cut left behind.
        after.Load(Noon());
        ASSERT_TRUE(after.Save(Game(4), Noon()));
        ASSERT_EQ(CoinsOf(SaveStore(data, SaveLimits::Game()).Load(Noon())), 4);

        // The same cut under a writer that overwrites main.txt and saved1.txt in place.
        auto naive = std::make_shared<PowerLossFileSystem>(static_cast<std::uint64_t>(trial));
        const engine::DataDirectory naiveData("/save", naive);
        for (double coins2 : {1.0, 2.0}) {
            const auto t = game::SaveFile::Write(Game(coins2), 1);
            for (auto [name, text] :
                 {std::pair{"/save/saved1.txt", t.state}, std::pair{"/save/main.txt", t.main}}) {
                const int fd = naive->Create(name);
                naive->Write(fd, text);
                // The second round is written in full but not synced, so its bytes may be lost at
                // the cut although each write has returned.
                if (coins2 == 1.0) naive->Sync(fd);  // the save before is on the disk
                naive->Close(fd);
            }
            if (coins2 == 1.0) naive->SyncDirectory("/save");
        }
        naive->CutPowerAfter(0);
        // Called only to give the cut an operation to fall on, since the writes are already over;
        // its result is not used.
        naive->Exists("/save");
        naive->Restore();
        const double naiveCoins = CoinsOf(SaveStore(naiveData, SaveLimits::Game()).Load(Noon()));
        // Anything but a whole first or second game counts as lost, including the -1 of a new
        // game.
        naiveLost += naiveCoins != 1 && naiveCoins != 2;
    }
    std::cout << "[ figures  ] power cuts: " << trials << " trials over " << operationsOfASave
              << " operations of a save; " << newer << " new, " << previous << " previous, " << lost
              << " lost; the in-place writer lost " << naiveLost << "\n";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(damagedReports, 0);  // a cut save is not damage
    // These two make sure that the cuts fell on both sides of the point where the new save takes
    // over; otherwise zero lost saves would prove little.
    EXPECT_GT(newer, 0);
    EXPECT_GT(previous, 0);
    EXPECT_GT(naiveLost, trials / 10);
}

}  // namespace
