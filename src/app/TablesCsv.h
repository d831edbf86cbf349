#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "game/config/ConfigLevel.h"

namespace app {

// Column line of every table file.
inline constexpr std::string_view kTablesCsvHeader =
    "Level,WorkerCount,WorkerSpeed,LoadingSpeed,MaxCapacity,Price,Bonus,PassiveIncome";

// One level table as CSV: the header, then one line per row. Numbers are written in their
// shortest round-trip form, so parsing a cell gives back the table's value bit for bit.
std::string FormatTableCsv(std::span<const game::ConfigLevel> rows);

// Replaces path with text through engine::WriteFileAtomic, so a failed write never leaves a
// half-written file and a path that is not a regular file (a directory, a FIFO, a link) is
// refused. On failure returns false and puts a one-line reason in error.
bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text,
                         std::string& error);

}  // namespace app
