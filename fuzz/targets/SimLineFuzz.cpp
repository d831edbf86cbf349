// A sim script, as `burgercity sim` reads it: every line runs on a new headless game through
// SimRunner::Run, and what goes wrong is an error line, never a crash. Lines that would run
// the game for long (advance, frames) are left out past a small budget, so one input stays
// well under a second; their parsing is the same for a short run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "app/SimInput.h"
#include "app/SimRunner.h"
#include "engine/log/Log.h"

namespace {

constexpr double kFrameBudget = 120;  // frames a whole input may run

// The frames a valid `advance S` or `frames N` line runs; 0 for any other line.
double FramesOf(const std::string& line) {
    std::istringstream words(line);
    std::string command, value, more;
    if (!(words >> command >> value) || (words >> more)) return 0;
    char* end = nullptr;
    const double n = std::strtod(value.c_str(), &end);
    if (end != value.c_str() + value.size() || !(n > 0)) return 0;
    if (command == "advance") return n * app::SimRunner::kFramesPerSecond;
    if (command == "frames") return n;
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture quiet;  // the game's own warnings, for this input only
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string script, line;
    double frames = 0;
    for (app::ScriptLine read; (read = app::ReadScriptLine(in, line)) != app::ScriptLine::End;) {
        const double cost = read == app::ScriptLine::Read ? FramesOf(line) : 0;
        if (cost > 0 && (frames += cost) > kFrameBudget) line = "# (runs too long here)";
        script += line;
        if (read == app::ScriptLine::TooLong) {
            script += '.';  // still past the limit for Run, which stops there too
            break;
        }
        script += '\n';
    }
    std::istringstream filtered(script);
    std::ostringstream out, err;
    app::SimRunner runner(out, err);
    const int code = runner.Run(filtered);
    if (code != 0 && code != 2) __builtin_trap();
    // Every error line is one line of printable text.
    for (const char c : err.str())
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n') __builtin_trap();
    return 0;
}
