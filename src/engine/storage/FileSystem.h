#pragma once
// The few file operations the data directory is built on, behind one interface: the real one
// on POSIX calls, and in tests a layer that loses what was not yet made durable (a power cut)
// to show what a write leaves behind at every moment.
//
// Failures return false (or -1, or nothing) with errno set, as the POSIX calls leave it. Files
// are replaced through WriteFileAtomic (engine/storage/AtomicFile.h).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // The whole file. Nothing when it is missing (errno ENOENT) or cannot be read.
    virtual std::optional<std::string> ReadFile(const std::filesystem::path& path) = 0;
    // A regular file under that name itself (a symbolic link is not one).
    virtual bool IsFile(const std::filesystem::path& path) = 0;
    // Anything under that name, file or not.
    virtual bool Exists(const std::filesystem::path& path) = 0;
    // A new file to write, created exclusively (a name already taken, even by a symbolic link,
    // fails with EEXIST): a handle, or -1.
    virtual int Create(const std::filesystem::path& path) = 0;
    virtual bool Write(int file, std::string_view data) = 0;
    // The file's data on the disk (fsync).
    virtual bool Sync(int file) = 0;
    virtual bool Close(int file) = 0;
    // Puts `from` in place of `to` in one step.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // The directory's entries on the disk: what was created, renamed or removed in it.
    virtual bool SyncDirectory(const std::filesystem::path& dir) = 0;
    virtual bool Remove(const std::filesystem::path& path) = 0;
    virtual bool CreateDirectories(const std::filesystem::path& dir) = 0;

    // The machine's own files.
    static std::shared_ptr<FileSystem> Real();
};

}  // namespace engine
