/*
 * Converts between a linked program's binary and the bytes of its cache file, and reads such a
 * file from disk. ReadProgramFile fetches the bytes under a size limit, sorts out what stood at
 * the path, and passes a good read to ParseProgramFile, the inverse of FormatProgramFile. Nothing
 * here asks whether the driver will accept the binary.
 */
#include "renderer/ProgramFile.h"

#include <cstring>

#include "engine/storage/WholeFile.h"

namespace renderer {
namespace {

// No terminator is stored, so sizeof is exactly 8 and the header is 8 + 4 = 12 bytes.
constexpr char kMagic[8] = {'B', 'C', 'P', 'R', 'O', 'G', '1', '\n'};
constexpr std::size_t kHeader = sizeof kMagic + sizeof(std::uint32_t);

}  // namespace

// A file of 12 bytes or fewer has no binary after its header and counts as damaged; 13 is the
// shortest accepted. On failure `out` is left untouched.
bool ParseProgramFile(std::string_view bytes, ProgramFile& out, std::string* why) {
    if (bytes.size() <= kHeader || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        if (why) *why = "is damaged";
        return false;
    }
    if (bytes.size() > kMaxProgramFileBytes) {
        if (why) *why = "is larger than any program";
        return false;
    }
    // Copied rather than read through a pointer, as the bytes need not be aligned for a 32-bit
    // integer.
    std::memcpy(&out.format, bytes.data() + sizeof kMagic, sizeof out.format);
    out.binary.assign(bytes.substr(kHeader));
    return true;
}

std::string FormatProgramFile(const ProgramFile& program) {
    std::string bytes(kMagic, sizeof kMagic);
    bytes.append(reinterpret_cast<const char*>(&program.format), sizeof program.format);
    bytes += program.binary;
    return bytes;
}

ProgramFileRead ReadProgramFile(const std::string& path, ProgramFile& out, std::string* why) {
    auto unusable = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return ProgramFileRead::Unusable;
    };
    // Not following a link (one to /dev/zero would read without end) and not waiting for a
    // writer on a FIFO.
    const engine::WholeFile file =
        engine::ReadWholeFile(path, {.maxBytes = kMaxProgramFileBytes, .followLinks = false});
    using Status = engine::WholeFile::Status;
    // Only Ok leaves the switch. A new Status needs its own case, or it would fall through to
    // parsing.
    switch (file.status) {
        case Status::Ok:
            break;
        case Status::Missing:
            return ProgramFileRead::Missing;
        case Status::Link:
            return unusable("is a symbolic link");
        case Status::CannotOpen:
            return unusable("cannot be opened: " + file.ErrorText());
        case Status::CannotStat:
            return unusable("cannot be read: " + file.ErrorText());
        case Status::Directory:
            return unusable("is a directory");
        case Status::Fifo:
            return unusable("is a FIFO");
        case Status::Device:
            return unusable("is a device");
        case Status::NotRegular:
            return unusable("is not a regular file");
        case Status::TooLarge:
            return unusable("is larger than any program");
        case Status::CannotReadWhole:
            return unusable("cannot be read whole");
    }
    return ParseProgramFile(file.bytes, out, why) ? ProgramFileRead::Ok : ProgramFileRead::Unusable;
}

}  // namespace renderer
