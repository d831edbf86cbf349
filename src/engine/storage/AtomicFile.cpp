#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

std::string AtomicWriteError::Message() const {
    return refused ? reason : step + " failed: " + reason;
}

namespace {

std::string Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory";
    if (S_ISLNK(mode)) return "it is a symbolic link";
    if (S_ISFIFO(mode)) return "it is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a regular file";
}

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A name for the temporary that no one else uses now: the target's name (cut so the whole
// stays within a file name's 255 bytes), the process and a counter and the clock.
std::string TemporaryName(const std::string& name, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const auto now = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".tmp-%d-%u-%llx", static_cast<int>(::getpid()),
                  counter.fetch_add(1) + attempt, now & 0xffffffffull);
    return "." + name.substr(0, 180) + suffix;
}

}  // namespace

std::string NotAReplaceableFile(const fs::path& target) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return Kind(st.st_mode) + ", not a regular file";
}

bool WriteFileAtomic(const fs::path& target, std::string_view bytes, AtomicWriteError* error) {
    int savedErrno = 0;
    auto fail = [&](const char* step, std::string reason = {}, bool refused = false) {
        if (error)
            *error = {step, reason.empty() ? std::strerror(savedErrno) : std::move(reason),
                      refused};
        return false;
    };
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..")
        return fail("the target", "\"" + target.string() + "\" names no file", true);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    Fd dirFd{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dirFd.fd < 0) {
        savedErrno = errno;
        return fail("opening the directory");
    }
    struct stat st {};
    if (::fstatat(dirFd.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
        return fail("the target", Kind(st.st_mode) + ", not a regular file", true);

    std::string temp;
    Fd file;
    for (unsigned attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temp = TemporaryName(name, attempt);
        file.fd = ::openat(dirFd.fd, temp.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file.fd < 0 && errno != EEXIST) break;
    }
    if (file.fd < 0) {
        savedErrno = errno;
        return fail("creating the temporary file");
    }
    auto failRemoving = [&](const char* step) {
        savedErrno = errno;
        if (file.fd >= 0) ::close(file.fd);
        file.fd = -1;
        ::unlinkat(dirFd.fd, temp.c_str(), 0);
        return fail(step);
    };
    if (!WriteAll(file.fd, bytes)) return failRemoving("write");
    if (::fsync(file.fd) != 0) return failRemoving("fsync");
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) return failRemoving("close");
    if (::renameat(dirFd.fd, temp.c_str(), dirFd.fd, name.c_str()) != 0)
        return failRemoving("rename");
    // Makes the rename itself durable; a failure here loses nothing already written.
    ::fsync(dirFd.fd);
    return true;
}

}  // namespace engine
