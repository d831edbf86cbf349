#pragma once
// The few file operations the data directory is built on, behind one interface: the real one
// on POSIX calls, and in tests a layer that loses what was not yet made durable (a power cut)
// to show what a write leaves behind at every moment.
//
// Failures return false (or -1, or nothing) with errno set, as the POSIX calls leave it.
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
    virtual bool IsFile(const std::filesystem::path& path) = 0;
    // Anything under that name, file or not.
    virtual bool Exists(const std::filesystem::path& path) = 0;
    // A file to write from empty (an existing one is truncated): a handle, or -1.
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

// Writes `text` to path + ".tmp", syncs it, renames it over `path` and syncs the directory, so
// that `path` holds either its old text or the new one, whatever stops the write. On failure the
// temporary file is removed, errno tells why and `step` names the operation that failed.
bool WriteFileAtomic(FileSystem& files, const std::filesystem::path& path, std::string_view text,
                     const char** step = nullptr);

}  // namespace engine
