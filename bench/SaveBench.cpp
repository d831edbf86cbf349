// Saving and loading the full city (30 floors, every chip of the catalogue running):
//
// - BM_SaveCpu: one save as the pause makes it (gather the game, read and check the current
//   pair, copy it to the backup, write the two new files), on a file layer whose fsyncs return
//   at once, against the bare floor of writing the same bytes to the same four files. CPU time.
// - BM_SaveDurable: the same save on the real files, fsyncs included (wall time); minus the CPU
//   figure it is the disk's wait.
// - BM_LoadRead: reading and checking the save (both files, every value against the tables).
// - BM_LoadOnReturn: a return from the background (the load applied on the live city, whose
//   levels already stand) against the same two frames without a load.
// - BM_LoadAtStart: a start on the saved game (floors created, levels raised, chips restored)
// against a start without a save, both to the frame the load applies in.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>

#include "FullCity.h"
#include "app/SimRunner.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/FileSystem.h"
#include "game/buildings/BankBuilding.h"
#include "game/city/CityController.h"
#include "game/config/Configs.h"
#include "game/core/SaveLoad.h"
#include "game/economy/PlayerComtext.h"
#include "game/economy/SaveStore.h"

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

// The real files, with fsync answering at once: what a save costs the processor.
class NoSyncFiles final : public engine::FileSystem {
  public:
    std::optional<std::string> ReadFile(const fs::path& p) override { return real->ReadFile(p); }
    bool IsFile(const fs::path& p) override { return real->IsFile(p); }
    bool Exists(const fs::path& p) override { return real->Exists(p); }
    int Create(const fs::path& p) override { return real->Create(p); }
    bool Write(int f, std::string_view d) override { return real->Write(f, d); }
    bool Sync(int) override { return true; }
    bool Close(int f) override { return real->Close(f); }
    bool Rename(const fs::path& a, const fs::path& b) override { return real->Rename(a, b); }
    bool SyncDirectory(const fs::path&) override { return true; }
    bool Remove(const fs::path& p) override { return real->Remove(p); }
    bool CreateDirectories(const fs::path& d) override { return real->CreateDirectories(d); }
    std::shared_ptr<engine::FileSystem> real = engine::FileSystem::Real();
};

fs::path BenchDir(const char* name) {
    const fs::path dir = fs::temp_directory_path() / ("bc-bench-save-" + std::string(name));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The full city with every chip of the catalogue running: the game the saves are made of.
struct FullGame {
    explicit FullGame(const fs::path& dir) {
        sim.SetDataDir(dir.string());
        sim.EnsureStarted();
        bench::GrowFullCity([&](int frames) { sim.RunFrames(frames); });
        auto& city = *game::CityController::instance;
        for (const auto& chip : game::Configs::ConfigChips) city.Bank->AddBoost(chip, 0);
        game::PlayerComtext::instance->SetCoins(1.234567e89);
        sim.RunFrames(2);
        service = sim.SaveService();
    }
    std::ostringstream out, err;
    app::SimRunner sim{out, err};
    game::SaveLoad* service = nullptr;
};

void BM_SaveCpu(benchmark::State& state) {
    const fs::path dir = BenchDir("cpu");
    FullGame full(dir);
    auto files = std::make_shared<NoSyncFiles>();
    game::SaveStore store(engine::DataDirectory(dir, files), game::SaveLimits::Game());
    const auto now = engine::VirtualClock::DefaultStart();
    store.Save(*full.service->Gather(), now);
    store.Save(*full.service->Gather(), now);
    const auto texts = game::SaveFile::Write(*full.service->Gather(), 1);
    double save = 0, bare = 0;
    for (auto _ : state) {
        const auto t0 = Steady::now();
        const bool ok = store.Save(*full.service->Gather(), now);
        const auto t1 = Steady::now();
        // The floor: the same bytes into the same four files, nothing read or checked.
        for (const char* name : {"saved1.txt.bak", "main.txt.bak", "saved1.txt", "main.txt"})
            engine::WriteFileAtomic(*files, dir / name, name[0] == 's' ? texts.state : texts.main);
        const auto t2 = Steady::now();
        benchmark::DoNotOptimize(ok);
        save += std::chrono::duration<double>(t1 - t0).count();
        bare += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["save_us"] = save / n * 1e6;
    state.counters["bare_us"] = bare / n * 1e6;
    state.counters["ratio"] = bare > 0 ? save / bare : 0;
    state.counters["state_bytes"] = static_cast<double>(texts.state.size());
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveCpu)->Unit(benchmark::kMicrosecond);

void BM_SaveDurable(benchmark::State& state) {
    const fs::path dir = BenchDir("durable");
    FullGame full(dir);
    full.service->Save();
    for (auto _ : state) full.service->Save();
    state.counters["written"] = full.service->status().lastSave == "written";
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveDurable)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_LoadRead(benchmark::State& state) {
    const fs::path dir = BenchDir("read");
    {
        FullGame full(dir);
        full.service->Save();
    }
    game::SaveStore store(engine::DataDirectory(dir), game::SaveLimits::Game(), true);
    std::size_t steps = 0;
    for (auto _ : state) {
        const game::LoadedSave loaded = store.Load(engine::VirtualClock::DefaultStart());
        steps += loaded.read.AllPassed();
    }
    state.counters["all_steps_passed"] =
        static_cast<double>(steps) == static_cast<double>(state.iterations());
    fs::remove_all(dir);
}
BENCHMARK(BM_LoadRead)->Unit(benchmark::kMicrosecond);

void BM_LoadOnReturn(benchmark::State& state) {
    const fs::path dir = BenchDir("return");
    FullGame full(dir);
    full.service->Save();
    double load = 0, frames = 0;
    for (auto _ : state) {
        const auto t0 = Steady::now();
        full.service->Load();
        full.sim.RunFrames(2);  // the load applies at the end of the second frame
        const auto t1 = Steady::now();
        full.sim.RunFrames(2);
        const auto t2 = Steady::now();
        load += std::chrono::duration<double>(t1 - t0).count();
        frames += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_and_frames_us"] = load / n * 1e6;
    state.counters["frames_us"] = frames / n * 1e6;
    state.counters["load_us"] = (load - frames) / n * 1e6;
    fs::remove_all(dir);
}
BENCHMARK(BM_LoadOnReturn)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From nothing to the end of the frame the load applies in, with and without the save.
double StartSeconds(const fs::path& dir) {
    std::ostringstream out, err;
    const auto t0 = Steady::now();
    app::SimRunner sim(out, err);
    sim.SetDataDir(dir.string());
    sim.RunFrames(2);
    return std::chrono::duration<double>(Steady::now() - t0).count();
}

void BM_LoadAtStart(benchmark::State& state) {
    const fs::path dir = BenchDir("start"), empty = BenchDir("start-empty");
    {
        FullGame full(dir);
        full.service->Save();
    }
    double withSave = 0, without = 0;
    for (auto _ : state) {
        const double a = StartSeconds(dir);
        without += StartSeconds(empty);
        withSave += a;
        state.SetIterationTime(a);
        fs::remove_all(empty);
        fs::create_directories(empty);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["start_with_save_ms"] = withSave / n * 1e3;
    state.counters["start_new_ms"] = without / n * 1e3;
    state.counters["load_ms"] = (withSave - without) / n * 1e3;
    fs::remove_all(dir);
    fs::remove_all(empty);
}
BENCHMARK(BM_LoadAtStart)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
