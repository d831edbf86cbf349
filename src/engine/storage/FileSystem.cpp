/*
 * Carries out file operations with POSIX calls and std::filesystem, behind the interface that
 * WriteFileAtomic and DataDirectory work through. Failed reads, creations, writes and renames come
 * back as return values with the reason in errno, which those callers turn into text. The
 * implementation holds no state of its own, so one shared instance serves every caller of Real().
 */
#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/storage/WholeFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

class RealFileSystem final : public FileSystem {
  public:
    std::optional<std::string> ReadFile(const fs::path& path) override {
        WholeFile file = ReadWholeFile(path);
        if (file.ok()) return std::move(file.bytes);
        // What is not a regular file reads as a directory would; a file cut short as it was
        // read, as an input error.
        errno = file.error != 0                                     ? file.error
                : file.status == WholeFile::Status::CannotReadWhole ? EIO
                                                                    : EISDIR;
        return std::nullopt;
    }

    bool IsFile(const fs::path& path) override {
        std::error_code ec;
        // symlink_status does not follow links, so a link to a regular file is not a file here. A
        // path that cannot be examined also gives false.
        return fs::is_regular_file(fs::symlink_status(path, ec));
    }

    bool Exists(const fs::path& path) override {
        std::error_code ec;
        return fs::exists(fs::symlink_status(path, ec));
    }

    int Create(const fs::path& path) override {
        // O_EXCL turns a taken name into EEXIST, the one error on which WriteFileAtomic tries
        // another name.
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    }

    bool Write(int file, std::string_view data) override {
        const char* p = data.data();
        std::size_t left = data.size();
        while (left > 0) {
            // write may take fewer bytes than asked: of 10 it may take 4, and the next round sends
            // the other 6.
            const ssize_t n = ::write(file, p, left);
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        return true;
    }

    bool Sync(int file) override { return ::fsync(file) == 0; }
    bool Close(int file) override { return ::close(file) == 0; }

    bool Rename(const fs::path& from, const fs::path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0;
    }

    bool SyncDirectory(const fs::path& dir) override {
        const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool ok = ::fsync(fd) == 0;
        // close may overwrite errno, so the value fsync left is put back after it.
        const int err = errno;
        ::close(fd);
        errno = err;
        return ok;
    }

    bool Remove(const fs::path& path) override { return ::unlink(path.c_str()) == 0; }

    bool CreateDirectories(const fs::path& dir) override {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) errno = ec.value();
        // create_directories itself returns false for a directory already there, so ec decides and
        // an existing one counts as success.
        return !ec;
    }
};

}  // namespace

std::shared_ptr<FileSystem> FileSystem::Real() {
    static const std::shared_ptr<FileSystem> real = std::make_shared<RealFileSystem>();
    return real;
}

}  // namespace engine
