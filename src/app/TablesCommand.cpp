/*
 * Turns a command line into CSV dumps of the game's level tables, either one table on the output
 * stream or the whole set as files in a directory. The arguments are checked in full before the
 * tables are built, so a bad argument leaves nothing written. Both routes take their rows from one
 * Configs object, built for the 2D or the 3D presentation, and format them with FormatTableCsv. A
 * failure comes back as exit code 2 with a message on the error stream.
 */
#include "app/TablesCommand.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "app/Cli.h"
#include "app/TablesCsv.h"
#include "game/config/Configs.h"

namespace app {
namespace {

constexpr const char* kUsage =
    "usage: burgercity tables floor N [--3d]    floor id N (1..30) as CSV on standard output\n"
    "       burgercity tables storage [--3d]    the warehouse table\n"
    "       burgercity tables bank [--3d]       the bank table\n"
    "       burgercity tables --out DIR [--3d]  write floor01.csv..floor30.csv, storage.csv and\n"
    "                                           bank.csv into DIR (created if missing)\n"
    "  --3d   speeds of the 3D presentation instead of the 2D one\n";

int Fail(std::ostream& err, const std::string& message) {
    err << "burgercity tables: " << message << '\n' << kUsage;
    return 2;
}

// The whole text must be a number: from_chars stops at the first character it cannot use, so "12x"
// leaves ptr short of the end and gives none. So do an empty text, a leading "+" or space, and a
// value too big for an int.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

int WriteAll(const game::Configs& configs, const std::filesystem::path& dir, std::ostream& err) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // An existing directory is no error for create_directories, so a second run into the same
    // place goes on. The second test catches a path that exists as something else.
    if (ec || !std::filesystem::is_directory(dir)) {
        return Fail(err, "cannot create directory " + dir.string() +
                             (ec ? ": " + ec.message() : std::string(": not a directory")));
    }
    std::string error;
    for (int id = 1; id <= configs.countFloor; ++id) {
        char name[32];
        std::snprintf(name, sizeof name, "floor%02d.csv", id);
        // Floor ids start at 1 and the array at 0: id 7 takes FloorLevels[6] and goes to
        // floor07.csv.
        const auto& rows = configs.FloorLevels[static_cast<std::size_t>(id - 1)];
        if (!WriteTextFileAtomic(dir / name, FormatTableCsv(rows), error)) return Fail(err, error);
    }
    // The first failed write ends the run with its reason in error; files written before it stay
    // in place.
    if (!WriteTextFileAtomic(dir / "storage.csv", FormatTableCsv(configs.StorageLevels), error) ||
        !WriteTextFileAtomic(dir / "bank.csv", FormatTableCsv(configs.BankLevels), error)) {
        return Fail(err, error);
    }
    return 0;
}

}  // namespace

int RunTables(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Looked for ahead of the real parse, so help wins wherever it stands: "floor 99 --help"
    // prints the usage and returns 0.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
    }

    bool is3d = false;
    std::optional<std::string> outDir;
    std::string table;
    int floorId = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--3d") {
            is3d = true;
        } else if (arg == "--out") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return Fail(err, "--out needs a directory");
            // Stepping i here consumes the directory, or the loop would next take it for a table
            // name.
            outDir = args[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return Fail(err, "unknown option '" + arg + "'");
        } else if (!table.empty()) {
            return Fail(err, "unexpected argument '" + arg + "'");
        } else if (arg == "floor") {
            if (i + 1 >= args.size()) return Fail(err, "floor needs a floor id 1..30");
            const std::string& text = args[++i];
            const std::optional<int> id = ParseInt(text);
            // This range keeps the index floorId - 1, used further down, within 0..29.
            if (!id || *id < 1 || *id > 30)
                return Fail(err, "floor id must be 1..30, got '" + text + "'");
            table = arg;
            floorId = *id;
        } else if (arg == "storage" || arg == "bank") {
            table = arg;
        } else {
            return Fail(err, "unknown table '" + arg + "'");
        }
    }
    if (outDir && !table.empty())
        return Fail(err, "--out writes every table; name no table with it");
    if (!outDir && table.empty())
        return Fail(err, "name a table (floor N, storage, bank) or use --out DIR");

    const game::Configs configs(is3d);
    if (outDir) return WriteAll(configs, *outDir, err);

    // By now table is one of three names, so the starting value serves "storage" and the two tests
    // replace it for the others. The span only refers to rows inside configs, which must outlive
    // it.
    std::span<const game::ConfigLevel> rows = configs.StorageLevels;
    if (table == "floor") rows = configs.FloorLevels[static_cast<std::size_t>(floorId - 1)];
    if (table == "bank") rows = configs.BankLevels;
    out << FormatTableCsv(rows);
    // Output may sit in a buffer until it is flushed, so the stream is tested only afterwards;
    // otherwise a full disk could still end in exit code 0.
    out.flush();
    if (!out) {
        err << "burgercity tables: cannot write to standard output\n";
        return 2;
    }
    return 0;
}

int RunTables(const std::vector<std::string>& args) {
    return RunTables(args, std::cout, std::cerr);
}

}  // namespace app
