#include "app/SimRunner.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "app/GameStart.h"
#include "app/PresentationSwitch.h"
#include "app/SimGame.h"
#include "app/SimTarget.h"
#include "app/UiButtons.h"
#include "engine/app/ApplicationSettings.h"
#include "engine/ui/TextField.h"
#include "engine/util/JsonWriter.h"
#include "game/core/GameContext.h"
#include "game/economy/PlayerComtext.h"

namespace app {
namespace {

// A year of game time; beyond that a script is almost certainly wrong.
constexpr double kMaxAdvanceSeconds = 365.0 * 24 * 3600;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

template <typename T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool ParseFinite(const std::string& text, double& value) {
    return ParseNumber(text, value) && std::isfinite(value);
}

}  // namespace

SimRunner::SimRunner(std::ostream& out, std::ostream& err, bool strict)
    : out_(out), err_(err), strict_(strict) {}

SimRunner::~SimRunner() = default;

void SimRunner::EnsureStarted() {
    if (context_) return;
    start_.is3d = is3d_;
    start_.appSettings = appSettings_;
    context_ = &StartGame(engine_, start_);
}

void SimRunner::SwitchPresentationIfAsked() {
    const std::optional<bool> is3d = appSettings_->TakePresentationRequest();
    if (!context_ || !is3d || *is3d == is3d_) return;
    is3d_ = *is3d;
    context_ = &SwitchPresentation(engine_, start_, is3d_);
    start_.is3d = is3d_;
}

void SimRunner::RunFrames(std::int64_t frames) {
    EnsureStarted();
    for (std::int64_t i = 0; i < frames; ++i)
        engine_.AdvanceVirtual(1.0 / kFramesPerSecond, kFramesPerSecond);
}

std::string SimRunner::State() {
    EnsureStarted();
    engine::JsonWriter json;
    SimGame::WriteState(json, engine_, *context_);
    return json.str();
}

int SimRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (!Execute(line, number)) break;
    }
    Finish();
    return exitCode_;
}

bool SimRunner::Execute(const std::string& line, int lineNumber) {
    if (quit_) return false;
    const auto words = Words(line);
    const std::string first = words.empty() ? std::string() : words.front();
    if (reading_) {
        if (first == "repeat") ++reading_->depth;
        if (first == "end" && --reading_->depth == 0) {
            const Block block = std::move(*reading_);
            reading_.reset();
            if (words.size() != 1 && !Fail(lineNumber, "usage: end")) return false;
            return RunBlock(block);
        }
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
        reading_ = std::move(block);
        if (ok) reading_->count = count;
        return ok || Fail(lineNumber, "usage: repeat N (0 to 1000000), its lines, then end");
    }
    if (first == "end") return Fail(lineNumber, "end without repeat");

    const std::string error = Dispatch(words);
    SwitchPresentationIfAsked();
    // The game itself may quit (the back key at the root): the run ends as with `quit`.
    if (context_ && !quit_ && appSettings_->quitRequested()) quit_ = true;
    if (!error.empty()) return Fail(lineNumber, error);
    return !quit_;
}

bool SimRunner::RunBlock(const Block& block) {
    // Each pass reads the body as a script of its own, so blocks nested in it open and close
    // within the pass.
    for (long long pass = 0; pass < block.count; ++pass)
        for (const ScriptLine& l : block.body)
            if (!Execute(l.text, l.number)) return false;
    return !quit_;
}

void SimRunner::Finish() {
    if (!reading_ || quit_) return;
    const int line = reading_->line;
    reading_.reset();
    Fail(line, "repeat without end");
}

bool SimRunner::Fail(int lineNumber, const std::string& what) {
    Report(lineNumber, what);
    if (strict_) {
        exitCode_ = 2;
        quit_ = true;
    }
    return !quit_;
}

void SimRunner::Report(int lineNumber, const std::string& what) {
    err_ << "sim: line " << lineNumber << ": " << what << '\n';
    err_.flush();
}

std::string SimRunner::Dispatch(const std::vector<std::string>& w) {
    const std::string& cmd = w.front();
    const auto argc = w.size() - 1;
    auto usage = [&](const char* text) { return "usage: " + std::string(text); };

    if (cmd == "advance") {
        double seconds = 0;
        if (argc != 1 || !ParseFinite(w[1], seconds) || seconds < 0 || seconds > kMaxAdvanceSeconds)
            return usage("advance SECONDS (0 to 31536000)");
        RunFrames(std::llround(seconds * kFramesPerSecond));
        return {};
    }
    if (cmd == "frames") {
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
        const engine::KeyCode code = argc == 1 && w[1] == "enter"       ? engine::KeyCode::Return
                                     : argc == 1 && w[1] == "backspace" ? engine::KeyCode::Backspace
                                                                        : engine::KeyCode::Back;
        if (argc != 1 || (w[1] != "back" && w[1] != "enter" && w[1] != "backspace"))
            return usage("key back|enter|backspace");
        EnsureStarted();
        // Down for one frame, as a quick press of the key.
        engine_.input().PressKey(code);
        RunFrames(1);
        engine_.input().ReleaseKey(code);
        return {};
    }
    if (cmd == "type") {
        if (argc == 0) return usage("type TEXT (typed into the field being edited)");
        EnsureStarted();
        if (!engine::TextField::Focused())
            return "no text field is being edited (press one to edit it first)";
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
    if (cmd == "seed") {
        unsigned long long seed = 0;
        if (argc != 1 || !ParseNumber(w[1], seed)) return usage("seed N (a whole number >= 0)");
        engine_.random().Seed(seed);
        return {};
    }
    if (cmd == "2d" || cmd == "3d") {
        if (argc != 0) return usage(cmd == "2d" ? "2d" : "3d");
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

std::string SimRunner::Cheat(const std::vector<std::string>& w) {
    if (w.size() < 2) return "usage: cheat coins X | dollars X | level TARGET L | boost CHIP_ID";
    const std::string& what = w[1];
    if (what == "coins" || what == "dollars") {
        double value = 0;
        if (w.size() != 3 || !ParseFinite(w[2], value)) return "usage: cheat " + what + " X";
        EnsureStarted();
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
    return "unknown cheat '" + what + "' (coins, dollars, level, boost)";
}

}  // namespace app
