/*
 * Builds the CSV text of a level table in memory and, as a separate step, puts a text into a file,
 * turning a storage failure into one line for the caller.
 */
#include "app/TablesCsv.h"

#include <charconv>

#include "engine/storage/AtomicFile.h"
#include "engine/util/CharConvShim.h"

namespace app {
namespace {

template <class T>
void Append(std::string& out, T value) {
    char buffer[64];
    // to_chars writes no closing zero, so result.ptr marks the end of the text. A 64-bit integer
    // takes at most 20 characters and a double in shortest form 24, well within the buffer.
    const auto result = engine::charconv::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace

std::string FormatTableCsv(std::span<const game::ConfigLevel> rows) {
    std::string out;
    // 120 bytes a row is only an estimate that spares regrowth; longer rows still fit, as the
    // string grows.
    out.reserve(kTablesCsvHeader.size() + 1 + rows.size() * 120);
    out.append(kTablesCsvHeader);
    out.push_back('\n');
    for (const game::ConfigLevel& row : rows) {
        Append(out, row.Level);
        out.push_back(',');
        Append(out, row.WorkerCount);
        out.push_back(',');
        Append(out, row.WorkerSpeed);  // float: shortest text that reads back to the float
        out.push_back(',');
        Append(out, row.LoadingSpeed);
        out.push_back(',');
        Append(out, row.MaxCapacity);
        out.push_back(',');
        Append(out, row.Price);
        out.push_back(',');
        Append(out, row.Bonus);
        out.push_back(',');
        Append(out, row.PassiveIncome);
        out.push_back('\n');
    }
    return out;
}

bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text,
                         std::string& error) {
    engine::AtomicWriteError why;
    if (engine::WriteFileAtomic(path, text, &why)) return true;
    // A refused path carries its own reason, other failures a message; error is left untouched on
    // success.
    error = why.refused ? "not writing " + path.string() + ": " + why.reason
                        : "cannot write " + path.string() + ": " + why.Message();
    return false;
}

}  // namespace app
