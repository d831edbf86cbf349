#pragma once
// Reading a whole file from a place the player (or anyone) may have filled: the name is opened
// without waiting on a FIFO (and, when asked, without following a symbolic link), and what was
// opened is checked, not what the name showed a moment before: only a regular file of at most
// the given size is read, and a larger one is refused from its size before a byte is read.
// Each caller says in its own words what stood there instead.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace engine {

struct WholeFile {
    enum class Status {
        Ok,
        Missing,  // nothing under that name (ENOENT)
        Link,     // a symbolic link, where links are not followed
        Directory,
        Fifo,
        Device,           // a character or block device
        NotRegular,       // anything else that is not a regular file (a socket)
        TooLarge,         // a regular file larger than the limit: `size` says how large
        CannotOpen,       // the open failed otherwise: `error`
        CannotStat,       // what was opened cannot be looked at: `error`
        CannotReadWhole,  // a read failed (`error`) or the file ended before its size (0)
    };

    Status status = Status::Ok;
    std::string bytes;        // Ok: the file's bytes
    std::uintmax_t size = 0;  // the size the file had when opened (Ok, TooLarge)
    int error = 0;            // errno of the call that failed; 0 where none did

    bool ok() const { return status == Status::Ok; }
    // The system's text for `error` (strerror).
    std::string ErrorText() const;
};

struct WholeFileLimits {
    std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max();
    bool followLinks = true;
};

// Reads `path` whole (a read interrupted by a signal goes on), or says what it found instead.
WholeFile ReadWholeFile(const std::filesystem::path& path, WholeFileLimits limits = {});

}  // namespace engine
