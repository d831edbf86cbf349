#pragma once
// The program cache's files, read and written without GL: a tag, the driver's binary format
// (4 bytes, native order), then the driver's bytes. The cache directory is the player's, so
// anything may stand at a file's name: only a regular file of a bounded size is read, without
// following a link and without waiting on a FIFO.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace renderer {

struct ProgramFile {
    std::uint32_t format = 0;  // the driver's binary format (a GLenum)
    std::string binary;        // the driver's bytes
};

// A linked program is some hundred kilobytes; anything larger than this is not one of ours.
inline constexpr std::size_t kMaxProgramFileBytes = std::size_t{16} << 20;

// A file's bytes as a program; false with the reason (the file is then compiled again).
bool ParseProgramFile(std::string_view bytes, ProgramFile& out, std::string* why);
// The file's bytes for a program.
std::string FormatProgramFile(const ProgramFile& program);

enum class ProgramFileRead { Missing, Ok, Unusable };
// Reads `path`. Missing when nothing is there; Unusable, with the reason, when something else
// than a readable cache file of at most kMaxProgramFileBytes stands there (a directory, a FIFO,
// a link, a device, a damaged or oversized file).
ProgramFileRead ReadProgramFile(const std::string& path, ProgramFile& out, std::string* why);

}  // namespace renderer
