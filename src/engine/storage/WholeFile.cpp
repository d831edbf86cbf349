/*
 * Opens a path once and makes every later check and read on that descriptor, so a name swapped in
 * the meantime cannot change what is read. Failures to open return early, with nothing to close;
 * the other outcomes set a status and meet at the single close.
 */
#include "engine/storage/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::string WholeFile::ErrorText() const { return std::strerror(error); }

WholeFile ReadWholeFile(const std::filesystem::path& path, WholeFileLimits limits) {
    using Status = WholeFile::Status;
    WholeFile r;
    auto failed = [&](Status status, int error) {
        r.status = status;
        r.error = error;
        return r;
    };
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait for one.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (limits.followLinks ? 0 : O_NOFOLLOW);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) return failed(Status::Missing, error);
        // With links followed, ELOOP means too many links on the way, so it is reported as an open
        // failure instead.
        if (error == ELOOP && !limits.followLinks) return failed(Status::Link, error);
        return failed(Status::CannotOpen, error);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.status = Status::CannotStat;
        r.error = errno;
    } else if (!S_ISREG(st.st_mode)) {
        r.status = S_ISDIR(st.st_mode)                          ? Status::Directory
                   : S_ISFIFO(st.st_mode)                       ? Status::Fifo
                   : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? Status::Device
                                                                : Status::NotRegular;
    } else if (r.size = static_cast<std::uintmax_t>(st.st_size); r.size > limits.maxBytes) {
        r.status = Status::TooLarge;  // said before a byte is read
    } else {
        r.bytes.resize(static_cast<std::size_t>(r.size));
        std::size_t got = 0;
        // A read may return fewer bytes than asked for, so it goes on from `got`. A file that ends
        // early leaves error at 0.
        while (got < r.bytes.size()) {
            const ssize_t n = ::read(fd, r.bytes.data() + got, r.bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) r.error = errno;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (got < r.bytes.size()) {
            r.status = Status::CannotReadWhole;
            r.bytes.clear();
        }
    }
    ::close(fd);
    return r;
}

}  // namespace engine
