// A process that saves in a loop is killed (SIGKILL) at random moments; after each kill a load
// gives the save before the one being written or that one, never a damaged or missing save.
// 1,000 trials; BC_KILL_TRIALS=10000 for more.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "engine/log/Log.h"
#include "game/economy/SaveStore.h"

namespace {

namespace fs = std::filesystem;

game::SaveGame Game(std::int64_t n) {
    game::SaveGame g;
    g.coins = static_cast<double>(n);
    g.time = engine::VirtualClock::DefaultStart();
    g.levels = {1, 1, static_cast<int>(1 + n % 800)};  // the state file changes with every save
    g.managers = {1, 1, 1};
    g.rest = g.play = {0, 0, 0};
    return g;
}

// Saves n, n + 1, ... for ever, telling the parent of each save that returned.
[[noreturn]] void SaveForEver(const fs::path& dir, std::int64_t n, int report) {
    game::SaveStore store(engine::DataDirectory(dir), game::SaveLimits::Game());
    for (;; ++n) {
        if (store.Save(Game(n), engine::VirtualClock::DefaultStart()))
            if (write(report, &n, sizeof n) != sizeof n) _exit(3);
    }
}

TEST(SaveKill, AKilledSaveLeavesThePreviousSaveOrTheNewOne) {
    int trials = 1000;
    if (const char* n = std::getenv("BC_KILL_TRIALS")) trials = std::max(1, std::atoi(n));
    const fs::path dir = fs::path(BC_BINARY_DIR) / "test-saves" / "kill";
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::ScopedLogCapture quiet;  // the loads log what they find
    // The kills come within a few saves' time of the start, as long as a save takes here.
    const auto t0 = std::chrono::steady_clock::now();
    {
        game::SaveStore probe(engine::DataDirectory(dir / "probe"), game::SaveLimits::Game());
        for (int i = 1; i <= 5; ++i) probe.Save(Game(i), engine::VirtualClock::DefaultStart());
    }
    const auto saveUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0)
            .count() /
        5;
    fs::remove_all(dir / "probe");
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> wait(0, static_cast<int>(2000 + 4 * saveUs));
    std::int64_t last = 0;  // the last save known to be done (0: none yet)
    int lost = 0, damaged = 0, kills = 0, newer = 0;
    for (int trial = 0; trial < trials; ++trial) {
        int fds[2];
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForEver(dir, last + 1, fds[1]);
        }
        close(fds[1]);
        usleep(static_cast<useconds_t>(wait(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        kills += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        std::int64_t done = last;
        for (std::int64_t n; read(fds[0], &n, sizeof n) == sizeof n;) done = n;
        close(fds[0]);

        const game::LoadedSave loaded =
            game::SaveStore(engine::DataDirectory(dir), game::SaveLimits::Game())
                .Load(engine::VirtualClock::DefaultStart());
        damaged += loaded.damaged;
        const auto got = loaded.source == game::SaveSource::New
                             ? std::int64_t{0}
                             : static_cast<std::int64_t>(loaded.read.game.coins);
        // The save reported done, or the one after it (killed before it could say so). Before
        // any save is done there may be none.
        if (got == done + 1)
            ++newer;
        else if (got != done)
            ++lost;
        last = std::max(got, done);
    }
    std::cout << "[ figures  ] kills during save: " << trials << " trials (a save takes " << saveUs
              << " us), " << kills << " killed by SIGKILL, " << last << " saves in all, " << newer
              << " loads found the save being written, " << lost << " lost, " << damaged
              << " damaged\n";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(damaged, 0);
    EXPECT_GT(last, trials / 10);  // saves went on between the kills
    EXPECT_GT(newer, 0);           // and kills came in the middle of them
    fs::remove_all(dir);
}

}  // namespace
