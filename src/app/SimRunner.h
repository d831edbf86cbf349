#pragma once
// The headless, scriptable game behind `burgercity sim`: the game built exactly as the window
// builds it, on a virtual clock at 30 frames per second, driven one command line at a time.
// Commands and the state schema: docs/sim.md.
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameStart.h"
#include "engine/Engine.h"
#include "engine/app/ApplicationSettings.h"
#include "engine/time/Clock.h"

namespace game {
class GameContext;
class IAnalytics;
class SaveLoad;
class SaveStore;
}  // namespace game

namespace app {

class SimRunner {
  public:
    static constexpr double kFramesPerSecond = 30.0;

    // Answers go to out, one line per bad command to err. With strict, the first bad line
    // ends the run with exit code 2.
    SimRunner(std::ostream& out, std::ostream& err, bool strict = false);
    ~SimRunner();
    SimRunner(const SimRunner&) = delete;
    SimRunner& operator=(const SimRunner&) = delete;

    // Upper bound of `repeat N`.
    static constexpr long long kMaxRepeat = 1000000;

    // Runs a whole script up to its end or `quit`; returns the exit code (0, or 2). A line
    // longer than kMaxScriptLineBytes ends the run with 2; a failed write of the answers ends
    // it too (the caller reports that).
    int Run(std::istream& script);
    // One script line; lineNumber names it in the error line. False once the run is over
    // (quit, or a bad line under strict). The lines of a `repeat N` block are kept until its
    // `end`, which runs them N times.
    bool Execute(const std::string& line, int lineNumber);
    // The script has ended: a block still open is reported (`repeat` without `end`) and not run.
    void Finish();

    // The state line, without the newline. Starts the game if it has not run yet.
    std::string State();
    // Builds the scene on first use, so that `seed`, `2d` and `3d` can come first.
    void EnsureStarted();
    void RunFrames(std::int64_t frames);
    // Where the game's analytics events go (`--analytics FILE`); only before the game starts.
    void SetAnalytics(std::shared_ptr<game::IAnalytics> analytics) {
        start_.analytics = std::move(analytics);
    }
    // The saved game's export and import for the settings' buttons; only before the start.
    void SetSaveTransfer(std::shared_ptr<game::ISaveTransfer> transfer) {
        start_.saveTransfer = std::move(transfer);
    }
    // Real saves and settings in this directory (`--data-dir DIR`); only before the game starts.
    void SetDataDir(const std::string& dir);
    // The game's save service, or null before the start.
    game::SaveLoad* SaveService();

    // Where a long `advance` or `frames` shows how far it is (a terminal's standard error),
    // once it has run `afterSeconds`; nowhere by default.
    void SetProgress(std::ostream* progress, double afterSeconds = 1.0) {
        progress_ = progress;
        progressAfter_ = afterSeconds;
    }

    bool started() const { return context_ != nullptr; }
    bool is3d() const { return is3d_; }
    int exitCode() const { return exitCode_; }
    engine::Engine& engine() { return engine_; }
    engine::VirtualClock& clock() { return clock_; }

  private:
    struct BodyLine {
        int number = 0;
        std::string text;
    };
    // The outermost `repeat` block while its lines are read.
    struct Block {
        int line = 0;          // of its `repeat`
        long long count = -1;  // -1: a bad `repeat` line, reported; the block is not run
        int depth = 1;         // blocks open, this one and those nested in it
        std::vector<BodyLine> body;
    };

    bool RunBlock(const Block& block);
    // Reports a bad line; true while the run goes on.
    bool Fail(int lineNumber, const std::string& what);
    // Each returns an empty text on success, else what is wrong.
    std::string Dispatch(const std::vector<std::string>& words);
    std::string Cheat(const std::vector<std::string>& words);
    // The save commands: save, load, pause, resume, leave, clock.
    std::string SaveCommand(const std::vector<std::string>& words);
    // Frames until a load that was started has applied the save (two frames).
    void RunUntilLoaded();
    // The game asked during the last command to be built again, from its save files (an
    // import) or in its other presentation: so it is.
    void SwitchPresentationIfAsked();
    void Report(int lineNumber, const std::string& what);

    std::ostream& out_;
    std::ostream& err_;
    bool strict_;
    bool is3d_ = false;
    bool quit_ = false;
    int exitCode_ = 0;
    engine::VirtualClock clock_;
    engine::Engine engine_{clock_};
    game::GameContext* context_ = nullptr;
    std::optional<Block> reading_;
    std::shared_ptr<game::SaveStore> saves_;
    std::ostream* progress_ = nullptr;
    double progressAfter_ = 1.0;
    std::shared_ptr<engine::ApplicationSettings> appSettings_ =
        std::make_shared<engine::ApplicationSettings>();
    GameStartOptions start_;
};

}  // namespace app
