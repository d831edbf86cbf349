/*
 * Replaces a file's contents by way of a temporary in the same directory, so that the target holds
 * either the old bytes or the new ones. The target is checked first; then the temporary is
 * created, written, synced, closed and renamed, in that order. A failure after creation takes one
 * path that removes the temporary and reports the step. The errno of the failing call is kept
 * through the cleanup, for callers that log it.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/storage/FileSystem.h"

namespace engine {

namespace fs = std::filesystem;

std::string AtomicWriteError::Message() const {
    return refused ? reason : step + " failed: " + reason;
}

namespace {

// The caller has already let regular files through, so the last line covers only types not tested
// above it.
std::string Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory";
    if (S_ISLNK(mode)) return "it is a symbolic link";
    if (S_ISFIFO(mode)) return "it is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a regular file";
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
    // At most 1 + 180 + 63 = 244 bytes, since snprintf cuts the suffix to 63 characters.
    return "." + name.substr(0, 180) + suffix;
}

}  // namespace

std::string NotAReplaceableFile(const fs::path& target) {
    struct stat st {};
    // lstat looks at a link itself, not at what it points to, so a link to a regular file still
    // gets a reason.
    if (::lstat(target.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return Kind(st.st_mode) + ", not a regular file";
}

bool WriteFileAtomic(const fs::path& target, std::string_view bytes, AtomicWriteError* error) {
    return WriteFileAtomic(*FileSystem::Real(), target, bytes, error);
}

bool WriteFileAtomic(FileSystem& files, const fs::path& target, std::string_view bytes,
                     AtomicWriteError* error) {
    int savedErrno = 0;
    // An empty reason stands for strerror(savedErrno), so savedErrno has to be set before such a
    // call.
    auto fail = [&](const char* step, std::string reason = {}, bool refused = false) {
        if (error)
            *error = {step, reason.empty() ? std::strerror(savedErrno) : std::move(reason),
                      refused};
        errno = savedErrno;
        return false;
    };
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..")
        return fail("the target", "\"" + target.string() + "\" names no file", true);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (files.Exists(target) && !files.IsFile(target)) {
        savedErrno = EEXIST;
        // This asks the machine's own files, not `files`, so under another layer it can come back
        // empty; the general text then serves.
        const std::string why = NotAReplaceableFile(target);
        return fail("the target", why.empty() ? "it is not a regular file" : why, true);
    }

    fs::path temp;
    int fd = -1;
    for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = dir / TemporaryName(name, attempt);
        fd = files.Create(temp);
        // Only a taken name is worth another try; a missing directory would fail the same way 100
        // times.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        savedErrno = errno;
        return fail("creating the temporary file");
    }
    auto failRemoving = [&](const char* step, bool open) {
        // Comes first, because Close and Remove may overwrite errno.
        savedErrno = errno;
        if (open) files.Close(fd);
        files.Remove(temp);
        return fail(step);
    };
    if (!files.Write(fd, bytes)) return failRemoving("write", true);
    if (!files.Sync(fd)) return failRemoving("fsync", true);
    // A failed close is not repeated: the descriptor may already be released and its number reused
    // by another thread.
    if (!files.Close(fd)) return failRemoving("close", false);
    if (!files.Rename(temp, target)) return failRemoving("rename", false);
    // Makes the rename itself durable, so that a later write cannot reach the disk before it.
    // A directory that cannot be synced (some file systems refuse) loses nothing written.
    files.SyncDirectory(dir);
    return true;
}

}  // namespace engine
