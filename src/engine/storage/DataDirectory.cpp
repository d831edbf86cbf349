/*
 * Maps relative names to paths under one root directory and reads, replaces, removes and copies
 * whole files there. Every operation on a name sends it through PathOf first, so a refused name
 * never reaches the file system. The std::filesystem calls take an error_code, so their failures
 * come back as false or nothing instead of as exceptions. After construction the object itself
 * does not change; the files are the only state.
 */
#include "engine/storage/DataDirectory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace fs = std::filesystem;

// Missing parent directories are created too, and a directory that already exists is no error. A
// failure is only logged, so the object is still constructed.
DataDirectory::DataDirectory(fs::path root) : root_(std::move(root)) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) Log::Error("DataDirectory: cannot create \"" + root_.string() + "\": " + ec.message());
}

// "/main.txt" gives root_/main.txt. The leading slashes have to go because joining an absolute
// path with / would throw root_ away. A name of slashes alone becomes empty and is refused.
std::optional<fs::path> DataDirectory::PathOf(std::string_view name) const {
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    fs::path rel(name);
    if (name.empty() || rel.has_root_name()) return std::nullopt;
    // Whole parts are compared, so "a..b" passes while "a/../b" is refused even though it would
    // end up inside the root.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return root_ / rel;
}

bool DataDirectory::Exists(std::string_view name) const {
    auto p = PathOf(name);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

std::optional<std::string> DataDirectory::ReadText(std::string_view name) const {
    auto p = PathOf(name);
    if (!p) {
        Log::Error("DataDirectory: \"" + std::string(name) +
                   "\" is not a name inside the data directory");
        return std::nullopt;
    }
    std::error_code ec;
    // A missing file is an ordinary case and gives nothing without a log line; so does a directory
    // of that name.
    if (!fs::is_regular_file(*p, ec)) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) {
        Log::Error("DataDirectory: cannot read \"" + p->string() + "\"");
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        Log::Error("DataDirectory: reading \"" + p->string() + "\" failed");
        return std::nullopt;
    }
    // An empty file comes back as an empty string, which callers can tell apart from nothing.
    return ss.str();
}

namespace {

// write may take only part of the data: if 6 of 10 bytes go through, data moves on by 6 and 4 are
// left for the next turn. A call interrupted by a signal is repeated. Empty text succeeds without
// a write.
bool WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void SyncDirectory(const fs::path& dir) {
    // Makes the rename itself durable; failure here loses nothing already written.
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Only the file is created, not its parent directories: for "a/b.txt" the directory "a" must
// already exist, or the open step fails.
bool DataDirectory::WriteTextAtomic(std::string_view name, std::string_view text) const {
    auto target = PathOf(name);
    if (!target) {
        Log::Error("DataDirectory: \"" + std::string(name) +
                   "\" is not a name inside the data directory");
        return false;
    }
    fs::path tmp = *target;
    // The temporary sits beside the target because rename replaces a file atomically only within
    // one file system.
    tmp += ".tmp";
    std::error_code existsEc;
    const bool hadFile = fs::is_regular_file(*target, existsEc);
    auto fail = [&](const std::string& step) {
        // Saved first, since the string building, logging and file calls below may change errno.
        int err = errno;
        Log::Error("DataDirectory: writing \"" + target->string() + "\" failed at " + step + ": " +
                   std::strerror(err) +
                   (hadFile ? "; the previous file is kept"
                            : "; there was no file before, so nothing is saved"));
        std::error_code ec;
        if (fs::is_regular_file(tmp, ec)) fs::remove(tmp, ec);
        return false;
    };
    // O_TRUNC empties a temporary left behind by an interrupted earlier write.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open of the temporary file");
    if (!WriteAll(fd, text)) {
        ::close(fd);
        return fail("write");
    }
    // Must come before the rename; otherwise the new name could reach the disk ahead of the
    // contents, and a power loss would leave an incomplete file.
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("fsync");
    }
    // Checked because some file systems report a failed write only at close.
    if (::close(fd) != 0) return fail("close");
    if (::rename(tmp.c_str(), target->c_str()) != 0) return fail("rename");
    SyncDirectory(target->parent_path());
    return true;
}

// False covers a refused name, a failed removal and a file that was not there. An empty directory
// of that name is removed as well.
bool DataDirectory::Remove(std::string_view name) const {
    auto p = PathOf(name);
    std::error_code ec;
    return p && fs::remove(*p, ec);
}

// "/settings.txt" with the tag "damaged" gives "settings.txt.damaged-1", or "-2" when the first is
// taken. The returned name is relative, so the other methods accept it.
std::optional<std::string> DataDirectory::CopyAside(std::string_view name,
                                                    std::string_view tag) const {
    auto src = PathOf(name);
    if (!src) return std::nullopt;
    std::string base(name);
    while (!base.empty() && base.front() == '/') base.erase(0, 1);
    for (int n = 1; n < 100000; ++n) {
        std::string copyName = base + "." + std::string(tag) + "-" + std::to_string(n);
        auto dst = PathOf(copyName);
        std::error_code ec;
        if (fs::exists(*dst, ec)) continue;  // never overwrite an earlier copy
        // With copy_options::none an existing target is an error, so a file that appears after the
        // check above is not overwritten either.
        fs::copy_file(*src, *dst, fs::copy_options::none, ec);
        if (ec) {
            Log::Error("DataDirectory: cannot copy \"" + src->string() +
                       "\" aside: " + ec.message());
            return std::nullopt;
        }
        return copyName;
    }
    Log::Error("DataDirectory: too many copies of \"" + src->string() + "\" aside already");
    return std::nullopt;
}

}  // namespace engine
