/*
 * Turns the command line into a call of one sub-command and hands back its exit code. The first
 * argument picks the command and the rest go to it unchanged; help text goes to stdout with 0,
 * while an unknown command prints the same text to stderr with 2.
 */
#include "app/Cli.h"

#include <cstdio>
#include <string>
#include <vector>

namespace app {
namespace {

void PrintUsage(std::FILE* out) {
    std::fputs(
        "usage: burgercity <command> [options]\n"
        "commands:\n"
        "  play ...     the game in a window (the default; burgercity play --help)\n"
        "  sim [FILE]   run the headless game on a command script (burgercity sim --help)\n"
        "  tables ...   print the balance tables as CSV (burgercity tables --help)\n"
        "  export FILE  write the saved game to FILE as one text block (burgercity export --help)\n"
        "  import FILE  make the block in FILE the saved game (burgercity import --help)\n",
        out);
}

}  // namespace

int RunCli(int argc, char** argv) {
    // The program name is dropped, so args is empty when the user typed no arguments.
    std::vector<std::string> args(argv + 1, argv + argc);
    // No command, or options only: the game in a window.
    if (args.empty() ||
        (args.front().size() > 2 && args.front().rfind("--", 0) == 0 && args.front() != "--help"))
        return RunPlay(args);
    // A bare "--" has only two characters and so lands here as a command name, as does "-h";
    // "--3d" has already gone to RunPlay with its option still in args.
    const std::string command = args.front();
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "play") return RunPlay(rest);
    if (command == "tables") return RunTables(rest);
    if (command == "sim") return RunSim(rest);
    if (command == "export") return RunExport(rest);
    if (command == "import") return RunImport(rest);
    if (command == "--help" || command == "-h" || command == "help") {
        PrintUsage(stdout);
        return 0;
    }
    std::fprintf(stderr, "burgercity: unknown command '%s'\n", command.c_str());
    PrintUsage(stderr);
    return 2;
}

}  // namespace app
