// `burgercity export FILE` and `burgercity import FILE`: a saved game as one text block, to move
// it to another machine or keep it.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "app/Cli.h"
#include "app/PlayCommand.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/FileSystem.h"
#include "engine/time/Clock.h"
#include "game/economy/SaveFile.h"
#include "game/economy/SaveStore.h"

namespace app {
namespace {

// Moves a saved game between a data directory and a single text block. Both commands put their
// arguments through Parse, which yields a file and a data directory or an exit code that ends the
// command at once. Export gets the block from a SaveStore and then writes it out; import reads the
// whole block into memory before a SaveStore sees it. Messages about failures go to the error
// stream, so standard output carries just the block or the help. Exit code 2 stands for bad
// arguments or input and refused work, 1 for an export that could not be written.
constexpr const char* kExportUsage =
    "usage: burgercity export FILE [--data-dir DIR]\n"
    "  writes the saved game (both save files, the format's version and a checksum) to FILE as\n"
    "  one text block; - writes it to standard output\n"
    "  --data-dir DIR  the game's data directory (default: $XDG_DATA_HOME/burgercity)\n";
constexpr const char* kImportUsage =
    "usage: burgercity import FILE [--data-dir DIR]\n"
    "  reads a block written by export (- reads standard input), checks all of it, and makes it\n"
    "  the saved game; the save it replaces becomes the backup. Close the game first: a running\n"
    "  game writes its own save when it goes to the background\n"
    "  --data-dir DIR  the game's data directory (default: $XDG_DATA_HOME/burgercity)\n";

// Filled by Parse; the commands may use it only when Parse returned no exit code.
struct Args {
    std::string file;
    std::string dataDir;
};

// Exit code 0 with help, 2 on a bad argument (said on err); nothing: go on.
std::optional<int> Parse(const std::string& command, const std::vector<std::string>& args,
                         const char* usage, Args& out, std::ostream& o, std::ostream& err) {
    // Arguments are taken left to right and the first help flag or error ends the walk: `--help
    // --bad` prints the help and returns 0, `--bad --help` returns 2.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o << usage;
            return 0;
        }
        // The next argument is taken as the directory even if it starts with a dash. Given twice,
        // the last directory wins.
        if (a == "--data-dir") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                err << "burgercity " << command << ": --data-dir needs a directory\n" << usage;
                return 2;
            }
            out.dataDir = args[++i];
        } else if (a.size() > 1 && a.front() == '-') {
            // A lone - has size 1, so it does not land here but becomes the file name, which both
            // commands read as a standard stream.
            err << "burgercity " << command << ": unknown option '" << a << "'\n" << usage;
            return 2;
        } else if (out.file.empty()) {
            out.file = a;
        } else {
            err << "burgercity " << command << ": one file only, got '" << out.file << "' and '"
                << a << "'\n";
            return 2;
        }
    }
    if (out.file.empty()) {
        err << "burgercity " << command << ": which file?\n" << usage;
        return 2;
    }
    // The default is looked up only when no directory was given, so --data-dir works even where
    // neither variable is set.
    if (out.dataDir.empty()) {
        auto dir = DefaultDataDir();
        if (!dir) {
            err << "burgercity " << command
                << ": neither HOME nor an absolute XDG_DATA_HOME is set; give the data "
                   "directory with --data-dir DIR\n";
            return 2;
        }
        out.dataDir = *dir;
    }
    return std::nullopt;
}

engine::DateTime Now() { return engine::RealClock().LocalNow(); }

}  // namespace

int RunExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Args a;
    if (auto code = Parse("export", args, kExportUsage, a, out, err)) return *code;
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined counts as not being a
    // directory.
    if (!std::filesystem::is_directory(a.dataDir, ec)) {
        err << "burgercity export: there is no saved game: '" << a.dataDir
            << "' is not a directory\n";
        return 2;
    }
    game::SaveStore store(engine::DataDirectory(a.dataDir), game::SaveLimits::Game(), true);
    std::string error;
    auto block = store.Export(error);
    if (!block) {
        err << "burgercity export: " << error << '\n';
        return 2;
    }
    if (a.file == "-") {
        // The flush comes before the stream is tested, because a full disk may show only when the
        // buffered bytes are written. Testing earlier could return 0 for a block that was cut
        // short.
        out << *block;
        out.flush();
        return out ? 0 : 1;
    }
    const std::filesystem::path target = std::filesystem::absolute(a.file, ec);
    if (ec) {
        err << "burgercity export: cannot write '" << a.file << "': " << ec.message() << '\n';
        return 1;
    }
    engine::AtomicWriteError failure;
    if (!engine::WriteFileAtomic(target, *block, &failure)) {
        err << "burgercity export: cannot write '" << a.file << "': " << failure.Message() << '\n';
        // A refused write counts as a bad request and returns 2; any other failed write returns 1.
        return failure.refused ? 2 : 1;
    }
    return 0;
}

int RunImport(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err) {
    Args a;
    if (auto code = Parse("import", args, kImportUsage, a, out, err)) return *code;
    std::string block;
    if (a.file == "-") {
        // Bytes are taken as they come: istreambuf_iterator does not skip white space the way
        // formatted input does.
        block.assign(std::istreambuf_iterator<char>(in), {});
    } else {
        std::error_code ec;
        // On Linux a directory can be opened as a stream and fails only when read, so it is turned
        // away first with a message of its own.
        if (std::filesystem::is_directory(a.file, ec)) {
            err << "burgercity import: cannot read '" << a.file << "': it is a directory\n";
            return 2;
        }
        std::ifstream file(a.file, std::ios::binary);
        if (!file) {
            err << "burgercity import: cannot read '" << a.file << "'\n";
            return 2;
        }
        // A save block is a few kilobytes; far more is not one.
        constexpr std::size_t kMaxBlock = 64u << 20;
        // The limit is 64 << 20 = 67108864 bytes, and a file of exactly that size still passes.
        // The bad() test catches a read error, which would otherwise look like the end of a
        // shorter file.
        block.assign(std::istreambuf_iterator<char>(file), {});
        if (file.bad() || block.size() > kMaxBlock) {
            err << "burgercity import: cannot read '" << a.file << "'"
                << (block.size() > kMaxBlock ? ": it is far too large for a save" : "") << '\n';
            return 2;
        }
    }
    game::SaveStore store(engine::DataDirectory(a.dataDir), game::SaveLimits::Game());
    std::string error;
    // The message promises that nothing was changed, so Import must do all its checks before it
    // replaces the save.
    if (!store.Import(block, error, Now())) {
        err << "burgercity import: " << error << "; nothing was changed\n";
        return 2;
    }
    return 0;
}

// The two short overloads bind the process's own streams; the longer ones take any streams and so
// can run without a terminal.
int RunExport(const std::vector<std::string>& args) {
    return RunExport(args, std::cout, std::cerr);
}
int RunImport(const std::vector<std::string>& args) {
    return RunImport(args, std::cin, std::cout, std::cerr);
}

}  // namespace app
