#pragma once
// The one way the game replaces a file: settings, saves, screenshots, the balance tables and
// the program cache all write through WriteFileAtomic.
//
// The bytes go to a new temporary file created exclusively (O_CREAT | O_EXCL | O_NOFOLLOW)
// under a unique name in the target's own directory, are synced, and the temporary is renamed
// over the target, then the directory is synced so the rename itself survives a power cut. A
// crash or a full disk at any step leaves the previous file as it was and no temporary behind;
// nothing planted beside the target (a symbolic link where a temporary might go) is followed,
// and a target that exists but is not a regular file (a directory, a FIFO, a device, a
// symbolic link) is refused before anything is written.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class FileSystem;

struct AtomicWriteError {
    // What failed: "the target", "creating the temporary file", "write", "fsync", "rename"...
    std::string step;
    // The system's reason (strerror), or why the target was refused ("it is a directory").
    std::string reason;
    // True when the target was refused before anything was written (it is not a regular file).
    bool refused = false;

    // "<step> failed: <reason>", or "<reason>" for a refused target.
    std::string Message() const;
};

// Replaces `target` with `bytes`. False with the reason in *error (when given) on failure, in
// which case an earlier file at `target` is untouched.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                     AtomicWriteError* error = nullptr);
// The same through a file layer (the machine's own, or a test's that loses what was not yet
// durable): the one implementation.
bool WriteFileAtomic(FileSystem& files, const std::filesystem::path& target, std::string_view bytes,
                     AtomicWriteError* error = nullptr);

// Why `target` cannot be replaced by WriteFileAtomic ("it is a directory", "it is a FIFO",
// "it is a symbolic link", ...), or an empty text when it is a regular file or absent. For
// command-line options that name a file to write, checked before the work that makes it.
std::string NotAReplaceableFile(const std::filesystem::path& target);

}  // namespace engine
