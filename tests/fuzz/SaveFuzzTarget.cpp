/*
 * Feeds arbitrary bytes to the save and settings readers and aborts when a rule about their
 * results is broken. OneInput uses the first byte to pick a route: a pair of save files, a single
 * block, or a settings text. The save routes share CheckBounds, which tests accepted values
 * against the game's limits, and the file and settings routes also write what they read and read
 * it again. Each input gets its own in-memory disk or store, so no stored files carry over to the
 * next.
 */
#include "SaveFuzzTarget.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/PowerLossFileSystem.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/Product.h"
#include "game/economy/SaveFile.h"
#include "game/economy/SaveStore.h"

namespace bc_fuzz {

namespace {

using game::SaveGame;
using game::SaveLimits;
using game::SaveRead;
using game::SaveStep;

// abort turns a broken rule into a crash, which is how a fuzzer notices the input and keeps it.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "save fuzz: %s\n", what);
    std::abort();
}
// The failed condition's own text becomes the message. It expands to a bare if, so a use followed
// by else needs braces around it.
#define BC_CHECK(cond) \
    if (!(cond)) Fail(#cond)

bool Finite(float v) { return std::isfinite(v); }

// What a step that passed may hold, checked again from the outside.
void CheckBounds(const SaveRead& r, const SaveLimits& l) {
    const SaveGame& g = r.game;
    if (r.Passed(SaveStep::Coins))
        BC_CHECK(std::isfinite(g.coins) && g.coins >= 0 && g.coins <= l.maxCoins);
    if (r.Passed(SaveStep::Dollars))
        BC_CHECK(std::isfinite(g.dollars) && g.dollars >= 0 && g.dollars <= l.maxDollars);
    if (r.Passed(SaveStep::Levels)) {
        // Entry 0 is the bank, entry 1 the storage and the rest are floors, so three entries mean
        // one floor. With maxFloors at 5 the list could hold up to seven.
        BC_CHECK(g.levels.size() >= 3 &&
                 g.levels.size() <= static_cast<std::size_t>(2 + l.maxFloors));
        for (std::size_t k = 0; k < g.levels.size(); ++k)
            BC_CHECK(g.levels[k] >= 1 && g.levels[k] <= (k == 0   ? l.bankTop
                                                         : k == 1 ? l.storageTop
                                                                  : l.floorTop));
    }
    if (r.Passed(SaveStep::Managers))
        for (int id : g.managers) BC_CHECK(l.FindManager(id) != nullptr);
    // These lists, and the checks on hired, chips and boosts below, are tested whether or not a
    // step passed, so even a partly failed read must leave them within bounds.
    for (const auto* times : {&g.rest, &g.play})
        for (float t : *times) BC_CHECK(Finite(t) && t >= 0);
    for (const auto* cards : {&g.rosterSpeed, &g.rosterSpeedLoad, &g.rosterPrice})
        for (const auto& c : *cards) BC_CHECK(l.FindManager(c.id) != nullptr && c.id != 1);
    BC_CHECK(g.hired >= 0 && g.hired <= l.maxHired);
    for (int id : g.caseChips) BC_CHECK(l.FindChip(id) != nullptr);
    // The two lists run in parallel, so equal sizes must be established before the loop uses one
    // index for both.
    BC_CHECK(g.boostIds.size() == g.boostLeft.size());
    for (std::size_t i = 0; i < g.boostIds.size(); ++i) {
        const auto* chip = l.FindChip(g.boostIds[i]);
        BC_CHECK(chip != nullptr && Finite(g.boostLeft[i]) && g.boostLeft[i] >= 0);
        BC_CHECK(g.boostLeft[i] <= (chip->doubling ? l.maxDoublingSeconds : chip->duration));
    }
    if (g.construction) {
        BC_CHECK(r.Passed(SaveStep::Levels));
        BC_CHECK(Finite(*g.construction) && *g.construction >= 0);
        // The limit depends on the number of levels: three levels look up entry 2. That is why
        // Levels must have passed first.
        BC_CHECK(*g.construction <= l.unlockTimer.at(g.levels.size() - 1));
    }
}

// A file that is neither in place nor moved aside is lost.
bool Kept(testing_fs::PowerLossFileSystem& disk, const std::string& name, const std::string& text,
          const std::vector<std::string>& aside) {
    // The text counts as kept if the file still holds it, or if a file moved aside does. The rfind
    // at position 0 is a starts-with test, so a copy of the other file can't stand in for this
    // one.
    if (disk.Peek("/d/" + name) == text) return true;
    for (const auto& a : aside)
        if (a.rfind(name + ".damaged-", 0) == 0 && disk.Peek("/d/" + a) == text) return true;
    return false;
}

void SaveFiles(std::string_view input) {
    const SaveLimits& limits = SaveLimits::Game();
    // The first NUL splits the input: "abc\0def" gives main "abc" and state "def", and later NULs
    // stay in the state. Without one, the whole input is main, and no state file is put on the
    // disk below.
    const auto cut = input.find('\0');
    const std::string main(input.substr(0, cut));
    const std::string state(cut == std::string_view::npos ? "" : input.substr(cut + 1));

    const game::MainRead m = game::SaveFile::ReadMain(main);
    const SaveRead r = game::SaveFile::Read(m, state, limits);
    if (r.damaged.empty()) {
        CheckBounds(r, limits);
        // What was read writes and reads back as itself.
        const auto again = game::SaveFile::Write(r.game, r.generation + 1);
        const SaveRead back =
            game::SaveFile::Read(game::SaveFile::ReadMain(again.main), again.state, limits);
        BC_CHECK(back.damaged.empty());
        BC_CHECK(back.game == r.game);
        // Checked one way only: a step that passed must pass again, while one that did not may
        // pass after the rewrite.
        for (std::size_t i = 0; i < game::kSaveSteps; ++i)
            if (r.ok[i]) BC_CHECK(back.ok[i]);
    }

    // The store on a disk holding these files: a damaged pair is kept, in place or aside, and a
    // save afterwards writes nothing over it.
    auto disk = std::make_shared<testing_fs::PowerLossFileSystem>(1);
    // The files must be on the disk before Load runs. The store shares the disk, so the checks can
    // look at it afterwards.
    disk->Poke("/d/main.txt", main);
    if (cut != std::string_view::npos) disk->Poke("/d/saved1.txt", state);
    game::SaveStore store(engine::DataDirectory("/d", disk), limits);
    const game::LoadedSave loaded = store.Load(engine::VirtualClock::DefaultStart());
    if (loaded.source == game::SaveSource::Current) BC_CHECK(loaded.read.damaged.empty());
    if (loaded.source != game::SaveSource::New) CheckBounds(loaded.read, limits);
    BC_CHECK(Kept(*disk, "main.txt", main, loaded.movedAside));
    if (cut != std::string_view::npos) {
        BC_CHECK(Kept(*disk, "saved1.txt", state, loaded.movedAside));
    }
    // Three levels is the fewest CheckBounds accepts, so this is about the smallest game worth
    // saving.
    SaveGame fresh;
    fresh.levels = {1, 1, 1};
    fresh.managers = {1, 1, 1};
    fresh.rest = fresh.play = {0, 0, 0};
    if (store.Save(fresh, engine::VirtualClock::DefaultStart()) && loaded.damaged) {
        for (const auto& a : loaded.movedAside) BC_CHECK(disk->Peek("/d/" + a).has_value());
        // The save may replace main.txt if the game was loaded from the current pair; otherwise
        // the damaged text must still be found.
        BC_CHECK(Kept(*disk, "main.txt", main, loaded.movedAside) ||
                 loaded.source == game::SaveSource::Current);
    }
}

// A block is accepted whole or refused: a result must have passed each step, and a refusal must
// come with a message. The disk is empty and serves only to build the store.
void Block(std::string_view input) {
    game::SaveStore store(
        engine::DataDirectory("/d", std::make_shared<testing_fs::PowerLossFileSystem>(1)),
        SaveLimits::Game());
    std::string error;
    const auto read = store.ReadBlock(input, error);
    if (read) {
        BC_CHECK(read->AllPassed());
        CheckBounds(*read, SaveLimits::Game());
    } else {
        BC_CHECK(!error.empty());
    }
}

void Settings(std::string_view input) {
    engine::SettingsStore::Values values;
    // Parse returns something true when it refuses the text, hence the early return here and the
    // negated check below.
    if (engine::SettingsStore::Parse(input, game::kProductName, values)) return;  // refused
    // What was read writes and reads back as itself (an in-memory store writes no product).
    engine::SettingsStore store;
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            store.SetInt(key, *i);
        else
            store.SetString(key, std::get<std::string>(value));
    }
    engine::SettingsStore::Values back;
    BC_CHECK(!engine::SettingsStore::Parse(store.Serialize(), "", back));
    BC_CHECK(back == values);
}

}  // namespace

// Bytes 0 to 127 go to the save files, 128 to 191 to the block and 192 to 255 to the settings, so
// half of the byte values serve the first route. An empty input has no such byte and is skipped; a
// single byte tests its route with an empty text. Moving these bounds sends stored inputs down
// other routes.
void OneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] < 128)
        SaveFiles(rest);
    else if (data[0] < 192)
        Block(rest);
    else
        Settings(rest);
}

}  // namespace bc_fuzz
