/*
 * Runs a script against the game in virtual time: frames advance by a fixed step when a command
 * asks for them. Run reads the lines; Execute records them into an open repeat block or hands
 * their words to Dispatch, which passes some on to SaveCommand or Cheat. Errors travel back as
 * text, empty on success, and Execute gives them to Fail. The game starts when a command first
 * needs it, so choices that shape the start must come earlier. quit_ is the shared stop flag, and
 * context_ points at the current game, which a reload or presentation switch replaces.
 */
#include "app/SimRunner.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "app/GameStart.h"
#include "app/PresentationSwitch.h"
#include "app/SimGame.h"
#include "app/SimInput.h"
#include "app/SimTarget.h"
#include "app/UiButtons.h"
#include "engine/app/ApplicationSettings.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/TextField.h"
#include "engine/util/CharConvShim.h"
#include "engine/util/JsonWriter.h"
#include "game/core/GameContext.h"
#include "game/core/Product.h"
#include "game/core/SaveLoad.h"
#include "game/economy/PlayerComtext.h"
#include "game/economy/SaveFile.h"
#include "game/economy/SaveStore.h"
#include "game/ui/Tutorial.h"

namespace app {
namespace {

// A year of game time; beyond that a script is almost certainly wrong.
constexpr double kMaxAdvanceSeconds = 365.0 * 24 * 3600;

// Splits at any run of whitespace, so the spacing between words is lost and a carriage return at
// the line's end does no harm.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The number must fill the whole word: "12x" fails because ptr stops before end.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = engine::charconv::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// A NaN compares false with both ends of a range and would slip through the callers' checks, so it
// is refused here along with infinity.
bool ParseFinite(const std::string& text, double& value) {
    return ParseNumber(text, value) && std::isfinite(value);
}

}  // namespace

SimRunner::SimRunner(std::ostream& out, std::ostream& err, bool strict)
    : out_(out), err_(err), strict_(strict) {}

SimRunner::~SimRunner() = default;

// context_ doubles as the started flag, so later calls return at once. Values copied into start_
// here are not copied again: is3d_, appSettings_ and saves_ must be set before the first call.
void SimRunner::EnsureStarted() {
    if (context_) return;
    start_.is3d = is3d_;
    start_.appSettings = appSettings_;
    start_.saves = saves_;
    context_ = &StartGame(engine_, start_);
}

// A reload is served before a change of presentation, so when both are asked for the switch works
// on the reloaded game. A presentation request is taken even when there is no game yet or it names
// the current presentation; it then has no effect.
void SimRunner::SwitchPresentationIfAsked() {
    if (context_ && appSettings_->TakeReloadRequest()) context_ = &ReloadGame(engine_, start_);
    const std::optional<bool> is3d = appSettings_->TakePresentationRequest();
    if (!context_ || !is3d || *is3d == is3d_) return;
    is3d_ = *is3d;
    context_ = &SwitchPresentation(engine_, start_, is3d_);
    start_.is3d = is3d_;
}

// Call this before the game starts: saves_ reaches the game only through the copy that
// EnsureStarted makes.
void SimRunner::SetDataDir(const std::string& dir) {
    engine::DataDirectory directory(dir);
    engine_.SetSettingsStore(
        std::make_shared<engine::SettingsStore>(directory, game::kProductName));
    saves_ = std::make_shared<game::SaveStore>(directory, game::SaveLimits::Game());
}

// Gives null before the game has started and also when the registered service is not a
// game::SaveLoad, so callers must check the result.
game::SaveLoad* SimRunner::SaveService() {
    if (!context_) return nullptr;
    return dynamic_cast<game::SaveLoad*>(context_->container().Get<game::ISaveLoad>().get());
}

// Loading finishes over frames, so this runs them while the load is pending, ten at most. It
// returns without an error if the load is still pending then, and does nothing without a save
// service.
void SimRunner::RunUntilLoaded() {
    game::SaveLoad* saves = SaveService();
    for (int i = 0; saves && saves->status().loadPending && i < 10; ++i) RunFrames(1);
}

void SimRunner::RunFrames(std::int64_t frames) {
    EnsureStarted();
    // A long run says how far it is, on one line it rewrites, once it has taken a while.
    const auto start = std::chrono::steady_clock::now();
    // progressAfter_ is in seconds as a double and must be converted to the clock's own tick type
    // before it can be added to a time point.
    auto next = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(progressAfter_));
    bool shown = false;
    for (std::int64_t i = 0; i < frames; ++i) {
        // The step is the same however fast the machine is, so game time depends on the number of
        // frames and not on the wall clock.
        engine_.AdvanceVirtual(1.0 / kFramesPerSecond, kFramesPerSecond);
        // The wall clock is read just on every 256th frame and on the last one, which keeps the
        // check cheap in a long run.
        if (progress_ && (i % 256 == 0 || i + 1 == frames) &&
            std::chrono::steady_clock::now() >= next) {
            const auto done = static_cast<double>(i + 1);
            char text[128];
            std::snprintf(text, sizeof text, "\rsim: %3.0f%% of %.0f s of game time",
                          100.0 * done / static_cast<double>(frames),
                          static_cast<double>(frames) / kFramesPerSecond);
            *progress_ << text << std::flush;
            shown = true;
            next = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
        }
    }
    // shown is set only where progress_ was non-null, so it also guards this use of the pointer.
    if (shown) *progress_ << "\r\x1b[K" << std::flush;  // the line goes again
}

std::string SimRunner::State() {
    EnsureStarted();
    engine::JsonWriter json;
    SimGame::WriteState(json, engine_, *context_);
    return json.str();
}

// Line numbers start at 1 and count blank lines and comments too, so messages match the script as
// an editor shows it. The result is exitCode_, which becomes 2 after an overlong line or, in
// strict mode, after any error.
int SimRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    for (;;) {
        const ScriptLine read = ReadScriptLine(script, line);
        if (read == ScriptLine::End) break;
        ++number;
        if (read == ScriptLine::TooLong) {
            // Past this the stream may have no end (/dev/zero): the script is not run further.
            Report(number, "the line is longer than " + std::to_string(kMaxScriptLineBytes) +
                               " bytes; the script is read no further");
            exitCode_ = 2;
            // Also keeps Finish from adding a second message about a repeat that was still open.
            quit_ = true;
            break;
        }
        if (!Execute(line, number)) break;
        if (!out_) break;  // the answers can no longer be written: the caller says so
    }
    Finish();
    return exitCode_;
}

// Returns false when the run must stop. While reading_ is set, lines are only recorded: a mistake
// inside a block is reported when a pass runs it, once for each pass.
bool SimRunner::Execute(const std::string& line, int lineNumber) {
    if (quit_) return false;
    const auto words = Words(line);
    const std::string first = words.empty() ? std::string() : words.front();
    if (reading_) {
        // An inner repeat raises the depth and its end lowers it again, so only the end that
        // matches the outermost repeat closes the block.
        if (first == "repeat") ++reading_->depth;
        if (first == "end" && --reading_->depth == 0) {
            // The block is moved out and reading_ cleared before it runs. Otherwise RunBlock's
            // calls to Execute would record the lines again instead of running them.
            const Block block = std::move(*reading_);
            reading_.reset();
            // Extra words after end are an error, but outside strict mode the block is closed and
            // still runs.
            if (words.size() != 1 && !Fail(lineNumber, "usage: end")) return false;
            return RunBlock(block);
        }
        // The line keeps its own number, so an error in a later pass still points at the right
        // place in the script.
        reading_->body.push_back({lineNumber, line});
        return true;
    }
    if (first.empty() || first.front() == '#') return true;
    if (first == "repeat") {
        Block block;
        block.line = lineNumber;
        long long count = 0;
        const bool ok =
            words.size() == 2 && ParseNumber(words[1], count) && count >= 0 && count <= kMaxRepeat;
        // The block opens even when the count is bad. Outside strict mode its lines are then
        // collected up to the matching end, rather than run once as ordinary commands with a stray
        // end after them.
        reading_ = std::move(block);
        if (ok) reading_->count = count;
        return ok || Fail(lineNumber, "usage: repeat N (0 to 1000000), its lines, then end");
    }
    if (first == "end") return Fail(lineNumber, "end without repeat");

    const std::string error = Dispatch(words);
    // Done between commands, so the game is not replaced while a command is still using it. It
    // runs after a failed command too.
    SwitchPresentationIfAsked();
    // The game itself may quit (the back key at the root): the run ends as with `quit`.
    if (context_ && !quit_ && appSettings_->quitRequested()) quit_ = true;
    if (!error.empty()) return Fail(lineNumber, error);
    return !quit_;
}

// Nested counts multiply: a repeat 3 around a repeat 2 runs the inner lines six times. The body
// always holds matching repeat and end lines, so no block stays open from one pass to the next.
bool SimRunner::RunBlock(const Block& block) {
    // Each pass reads the body as a script of its own, so blocks nested in it open and close
    // within the pass.
    for (long long pass = 0; pass < block.count; ++pass)
        for (const BodyLine& l : block.body)
            if (!Execute(l.text, l.number)) return false;
    return !quit_;
}

// The lines of an unclosed block never run. The message names the line of the outermost repeat,
// where the block began, and none is given when the run has already quit.
void SimRunner::Finish() {
    if (!reading_ || quit_) return;
    const int line = reading_->line;
    reading_.reset();
    Fail(line, "repeat without end");
}

// Returns whether the script may go on, so callers can return its result directly. Outside strict
// mode an error is only reported and the exit code stays as it was.
bool SimRunner::Fail(int lineNumber, const std::string& what) {
    Report(lineNumber, what);
    if (strict_) {
        exitCode_ = 2;
        quit_ = true;
    }
    return !quit_;
}

void SimRunner::Report(int lineNumber, const std::string& what) {
    // The words of the line come back in the message: shown escaped and cut, so the terminal
    // never runs what a script holds, and a byte-order mark says what it is.
    err_ << "sim: line " << lineNumber << ": " << Printable(what);
    // Looks at the full message and not at the shortened one, so the hint appears even when the
    // mark fell into the part cut out.
    if (HasByteOrderMark(what))
        err_ << " (\\uFEFF is a byte-order mark, which an editor may put at a file's start)";
    err_ << '\n';
    err_.flush();
}

// Needs at least one word, which Execute ensures by skipping blank lines. Commands check their
// arguments before they call EnsureStarted, so a mistyped one does not start the game.
std::string SimRunner::Dispatch(const std::vector<std::string>& w) {
    const std::string& cmd = w.front();
    const auto argc = w.size() - 1;
    auto usage = [&](const char* text) { return "usage: " + std::string(text); };

    const bool runsFrames = cmd == "advance" || cmd == "frames" || cmd == "key";
    if (runsFrames && engine_.paused())
        return "the game is in the background: `resume` first (frames do not run meanwhile)";
    if (cmd == "save" || cmd == "load" || cmd == "pause" || cmd == "resume" || cmd == "leave" ||
        cmd == "clock")
        return SaveCommand(w);
    if (cmd == "advance") {
        double seconds = 0;
        if (argc != 1 || !ParseFinite(w[1], seconds) || seconds < 0 || seconds > kMaxAdvanceSeconds)
            return usage("advance SECONDS (0 to 31536000)");
        // Rounded to the nearest whole frame: a time shorter than half a frame runs none, and a
        // small floating-point error does not lose one.
        RunFrames(std::llround(seconds * kFramesPerSecond));
        return {};
    }
    if (cmd == "frames") {
        // The upper bound is the same year of game time as for advance, 31536000 seconds, counted
        // in frames.
        long long n = 0;
        if (argc != 1 || !ParseNumber(w[1], n) || n < 0 ||
            n > static_cast<long long>(kMaxAdvanceSeconds * kFramesPerSecond))
            return usage("frames N (a whole number >= 0)");
        RunFrames(n);
        return {};
    }
    if (cmd == "tap") {
        if (argc != 1) return usage("tap floor:N|storage|bank");
        const auto target = SimTarget::Parse(w[1]);
        if (!target) return "unknown target '" + w[1] + "' (floor:N, storage or bank)";
        EnsureStarted();
        return SimGame::Tap(*target);
    }
    if (cmd == "tapat") {
        double x = 0, y = 0;
        if (argc != 2 || !ParseFinite(w[1], x) || !ParseFinite(w[2], y))
            return usage("tapat X Y (screen pixels from the bottom left)");
        EnsureStarted();
        return SimGame::TapAt(engine_, x, y);
    }
    if (cmd == "press") {
        if (argc != 1) return usage("press NAME|PATH (a button's short name or object path)");
        EnsureStarted();
        return SimGame::Press(engine_, w[1]);
    }
    if (cmd == "key") {
        // Any other word falls through to Back here, but the check below turns it away before the
        // code is used.
        const engine::KeyCode code = argc == 1 && w[1] == "enter"       ? engine::KeyCode::Return
                                     : argc == 1 && w[1] == "backspace" ? engine::KeyCode::Backspace
                                                                        : engine::KeyCode::Back;
        if (argc != 1 || (w[1] != "back" && w[1] != "enter" && w[1] != "backspace"))
            return usage("key back|enter|backspace");
        EnsureStarted();
        // Down for one frame, as a quick press of the key.
        engine_.input().PressKey(code);
        RunFrames(1);
        // Released only after the frame has run; without a frame in between the game would have no
        // chance to see the key held.
        engine_.input().ReleaseKey(code);
        return {};
    }
    if (cmd == "type") {
        if (argc == 0) return usage("type TEXT (typed into the field being edited)");
        EnsureStarted();
        if (!engine::TextField::Focused())
            return "no text field is being edited (press one to edit it first)";
        // The line was split into words, so they are joined again with single spaces: "type a   b"
        // types "a b".
        std::string text = w[1];
        for (std::size_t i = 2; i < w.size(); ++i) text += " " + w[i];
        // Typed between two frames, as a keyboard's characters arrive.
        engine_.input().AddText(text);
        RunFrames(1);
        return {};
    }
    if (cmd == "camera") {
        double x = 0;
        if (argc != 1 || !ParseFinite(w[1], x))
            return usage("camera X (world x, kept within the camera's bounds)");
        EnsureStarted();
        return SimGame::MoveCamera(x);
    }
    if (cmd == "ui") {
        if (argc != 0) return usage("ui");
        EnsureStarted();
        engine::JsonWriter json;
        UiButtons::WriteUi(json, engine_);
        out_ << json.str() << '\n';
        // Flushed after each answer, so a program reading through a pipe gets it without waiting
        // for the buffer to fill.
        out_.flush();
        return {};
    }
    if (cmd == "state") {
        if (argc != 0) return usage("state");
        out_ << State() << '\n';
        out_.flush();
        return {};
    }
    if (cmd == "cheat") return Cheat(w);
    // Does not start the game, so a seed placed first in the script is already set when the game
    // starts.
    if (cmd == "seed") {
        unsigned long long seed = 0;
        if (argc != 1 || !ParseNumber(w[1], seed)) return usage("seed N (a whole number >= 0)");
        engine_.random().Seed(seed);
        return {};
    }
    if (cmd == "2d" || cmd == "3d") {
        if (argc != 0) return usage(cmd == "2d" ? "2d" : "3d");
        // is3d_ is read when the game starts; changing it afterwards would leave it at odds with
        // the running game.
        if (started()) return cmd + " must come before the first frame";
        is3d_ = cmd == "3d";
        return {};
    }
    if (cmd == "quit") {
        if (argc != 0) return usage("quit");
        quit_ = true;
        return {};
    }
    return "unknown command '" + cmd + "'";
}

std::string SimRunner::SaveCommand(const std::vector<std::string>& w) {
    const std::string& cmd = w.front();
    const auto argc = w.size() - 1;
    // Handled before the rest because it needs neither a save store nor a started game, so a
    // script can set the time first.
    if (cmd == "clock") {
        // The local clock (and with an offset, the time zone): MM/dd/yyyy HH:mm:ss [+HH:MM].
        if (argc != 2 && argc != 3) return "usage: clock MM/dd/yyyy HH:mm:ss [+HH:MM]";
        const auto when = game::SaveFile::ParseDate(w[1] + " " + w[2]);
        if (!when)
            return "usage: clock MM/dd/yyyy HH:mm:ss [+HH:MM] (not a date: '" + w[1] + " " + w[2] +
                   "')";
        // The date and the offset are both checked before clock_ is touched, so a line with a
        // mistake in either leaves the clock as it was.
        if (argc == 3) {
            const std::string& z = w[3];
            int h = 0, m = 0;
            const bool shaped = z.size() == 6 && (z[0] == '+' || z[0] == '-') && z[3] == ':' &&
                                ParseNumber(z.substr(1, 2), h) && ParseNumber(z.substr(4, 2), m);
            if (!shaped || h > 14 || m > 59)
                return "usage: clock MM/dd/yyyy HH:mm:ss [+HH:MM] (an offset from UTC such as "
                       "+03:00, got '" +
                       z + "')";
            // "-05:30" gives h = 5 and m = 30, so the offset is -(18000 + 1800) = -19800 seconds.
            clock_.SetUtcOffset(std::chrono::seconds((z[0] == '-' ? -1 : 1) * (h * 3600 + m * 60)));
        }
        clock_.SetLocalNow(*when);
        return {};
    }
    // leave takes one argument and the other commands here take none.
    if (argc != (cmd == "leave" ? 1u : 0u))
        return "usage: " + (cmd == "leave" ? std::string("leave SECONDS (0 to 31536000)") : cmd);
    if ((cmd == "save" || cmd == "load") && !saves_)
        return cmd + " needs a data directory: burgercity sim --data-dir DIR";
    double seconds = 0;
    if (cmd == "leave" &&
        (!ParseFinite(w[1], seconds) || seconds < 0 || seconds > kMaxAdvanceSeconds))
        return "usage: leave SECONDS (0 to 31536000)";
    EnsureStarted();
    game::SaveLoad* service = SaveService();
    if (cmd == "save") {
        if (!service) return "the game has no save service";
        service->Save();
        // Save returns no result of its own; the outcome is read from the status text, and
        // anything but "written" becomes an error.
        const std::string& result = service->status().lastSave;
        if (result == "written") return {};
        if (result == "refused") return "not saved: the saved game has not loaded yet";
        return "the save could not be written (the log says why); the last save stands";
    }
    if (cmd == "load") {
        if (!service) return "the game has no save service";
        service->Load();
        // Lets the load finish before the next script line, so a state right after load can show
        // the loaded game.
        RunUntilLoaded();
        return {};
    }
    if (cmd == "pause") {
        if (engine_.paused()) return "the game is in the background already";
        engine_.SetPaused(true);
        return {};
    }
    if (cmd == "resume") {
        if (!engine_.paused()) return "the game is not in the background";
        engine_.SetPaused(false);
        // The game must be out of the background first, since the load that may follow needs
        // frames to finish.
        RunUntilLoaded();
        return {};
    }
    // leave: to the background, the clock moves on, and back.
    if (engine_.paused()) return "the game is in the background already: `resume` instead";
    engine_.SetPaused(true);
    // The clock moves while the game is paused, so the time counts as an absence and is not
    // played: leave 3600 adds an hour but runs ten frames at most.
    clock_.Advance(seconds);
    engine_.SetPaused(false);
    RunUntilLoaded();
    return {};
}

// w[0] is the word cheat itself, so the kind is w[1] and its arguments start at w[2].
std::string SimRunner::Cheat(const std::vector<std::string>& w) {
    if (w.size() < 2)
        return "usage: cheat coins X | dollars X | level TARGET L | boost CHIP_ID | guide";
    const std::string& what = w[1];
    if (what == "coins" || what == "dollars") {
        double value = 0;
        if (w.size() != 3 || !ParseFinite(w[2], value)) return "usage: cheat " + what + " X";
        EnsureStarted();
        // Looked up only after EnsureStarted, since the wallet belongs to the running game, and
        // looked up anew each time because a reload may replace it.
        auto* wallet = game::PlayerComtext::instance;
        if (!wallet) return "the game has no wallet";
        if (what == "coins")
            wallet->SetCoins(value);
        else
            wallet->SetDollar(value);
        return {};
    }
    if (what == "level") {
        int level = 0;
        // Only the lower bound is checked here; whether the building can take the level is left to
        // SimGame::SetLevel, whose error text is passed on.
        if (w.size() != 4 || !ParseNumber(w[3], level) || level < 1)
            return "usage: cheat level floor:N|storage|bank L (L >= 1)";
        const auto target = SimTarget::Parse(w[2]);
        if (!target) return "unknown target '" + w[2] + "' (floor:N, storage or bank)";
        EnsureStarted();
        return SimGame::SetLevel(*target, level);
    }
    if (what == "boost") {
        int id = 0;
        if (w.size() != 3 || !ParseNumber(w[2], id)) return "usage: cheat boost CHIP_ID";
        EnsureStarted();
        return SimGame::AddBoost(id);
    }
    if (what == "guide") {
        if (w.size() != 2) return "usage: cheat guide";
        EnsureStarted();
        if (!game::Tutorial::Instance) return "the game has no guide";
        game::Tutorial::Instance->Skip();
        return {};
    }
    return "unknown cheat '" + what + "' (coins, dollars, level, boost, guide)";
}

}  // namespace app
