#include "renderer/ProgramFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace renderer {
namespace {

constexpr char kMagic[8] = {'B', 'C', 'P', 'R', 'O', 'G', '1', '\n'};
constexpr std::size_t kHeader = sizeof kMagic + sizeof(std::uint32_t);

std::string Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory";
    if (S_ISFIFO(mode)) return "is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    return "is not a regular file";
}

}  // namespace

bool ParseProgramFile(std::string_view bytes, ProgramFile& out, std::string* why) {
    if (bytes.size() <= kHeader || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        if (why) *why = "is damaged";
        return false;
    }
    if (bytes.size() > kMaxProgramFileBytes) {
        if (why) *why = "is larger than any program";
        return false;
    }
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
    // writer on a FIFO; what was opened is checked, not what the name showed a moment before.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ProgramFileRead::Missing;
        if (errno == ELOOP) return unusable("is a symbolic link");
        return unusable(std::string("cannot be opened: ") + std::strerror(errno));
    }
    struct stat st {};
    std::string bytes;
    std::string reason;
    if (::fstat(fd, &st) != 0) {
        reason = std::string("cannot be read: ") + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        reason = Kind(st.st_mode);
    } else if (static_cast<std::uint64_t>(st.st_size) > kMaxProgramFileBytes) {
        reason = "is larger than any program";
    } else {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (got < bytes.size()) reason = "cannot be read whole";
    }
    ::close(fd);
    if (!reason.empty()) return unusable(reason);
    return ParseProgramFile(bytes, out, why) ? ProgramFileRead::Ok : ProgramFileRead::Unusable;
}

}  // namespace renderer
