#include "app/SimCommand.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/Cli.h"
#include "app/SimRunner.h"
#include "sdk/FileAnalytics.h"

namespace app {
namespace {

constexpr const char* kUsage =
    "usage: burgercity sim [--strict] [--analytics FILE.jsonl] [--data-dir DIR] [FILE]\n"
    "  runs the headless game on a script (FILE, or standard input), one command a line;\n"
    "  the commands and the state line's schema are in docs/sim.md\n"
    "  --analytics FILE  appends the game's analytics events to FILE, one JSON line each\n"
    "  --data-dir DIR    reads and writes real saves and settings in DIR (without it, none)\n";

}  // namespace

int RunSim(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    bool strict = false;
    std::string file;
    std::string analytics;
    std::string dataDir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--strict") {
            strict = true;
        } else if (a == "--analytics") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                err << "burgercity sim: --analytics needs a file name\n" << kUsage;
                return 2;
            }
            // `--analytics --strict` forgot the file name; a file named so is "./--strict".
            if (args[i + 1].front() == '-') {
                err << "burgercity sim: --analytics needs a file name, got the option '"
                    << args[i + 1] << "' (a file of that name is ./" << args[i + 1] << ")\n"
                    << kUsage;
                return 2;
            }
            analytics = args[++i];
        } else if (a == "--data-dir") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                err << "burgercity sim: --data-dir needs a directory\n" << kUsage;
                return 2;
            }
            dataDir = args[++i];
        } else if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        } else if (!a.empty() && a.front() == '-' && a != "-") {
            err << "burgercity sim: unknown option '" << a << "'\n" << kUsage;
            return 2;
        } else if (file.empty()) {
            file = a;
        } else {
            err << "burgercity sim: one script at most, got '" << file << "' and '" << a << "'\n";
            return 2;
        }
    }
    SimRunner runner(out, err, strict);
    if (!analytics.empty()) runner.SetAnalytics(std::make_shared<sdk::FileAnalytics>(analytics));
    if (!dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        if (ec || !std::filesystem::is_directory(dataDir, ec)) {
            err << "burgercity sim: cannot use the data directory '" << dataDir << "'\n";
            return 2;
        }
        runner.SetDataDir(dataDir);
    }
    // A long advance shows how far it is where someone watches: a terminal's standard error.
    if (&err == &std::cerr && ::isatty(STDERR_FILENO)) runner.SetProgress(&err);
    // The answers are the run's result: if they cannot be written (a full disk, /dev/full),
    // the run failed, whatever the script did.
    auto finish = [&](int code) {
        out.flush();
        if (!out) {
            err << "burgercity sim: cannot write to standard output\n";
            return 2;
        }
        return code;
    };
    if (file.empty() || file == "-") return finish(runner.Run(in));
    // A directory opens like a file on Linux and then reads as empty: the run would end at
    // once with nothing done and exit 0.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        err << "burgercity sim: cannot read '" << file << "': it is a directory\n";
        return 2;
    }
    std::ifstream script(file);
    if (!script) {
        err << "burgercity sim: cannot read '" << file << "'\n";
        return 2;
    }
    const int code = runner.Run(script);
    // A read error looks like the end of the script to getline; the lines after it were never
    // run, so the run did not do what the script says.
    if (script.bad()) {
        err << "burgercity sim: reading '" << file << "' failed\n";
        return 2;
    }
    return finish(code);
}

int RunSim(const std::vector<std::string>& args) {
    return RunSim(args, std::cin, std::cout, std::cerr);
}

}  // namespace app
