#pragma once
// The app's private data directory: text files read whole and replaced atomically, so a crash
// or a full disk during a write leaves the previous file intact, and nothing outside the
// directory is ever written through a link planted in it.
// Names are relative to the directory; a leading "/" is accepted ("/main.txt").
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/FileSystem.h"
#include "engine/time/Clock.h"

namespace engine {

class DataDirectory {
  public:
    // The directory is created when missing. Every file operation goes through `files` (the
    // machine's own files unless a test passes another layer).
    explicit DataDirectory(std::filesystem::path root,
                           std::shared_ptr<FileSystem> files = FileSystem::Real());

    const std::filesystem::path& root() const { return root_; }
    bool Exists(std::string_view name) const;
    // The whole file, or nothing when missing or unreadable (unreadable is logged).
    std::optional<std::string> ReadText(std::string_view name) const;
    // Replaces the file through engine::WriteFileAtomic (a fresh temporary beside it, synced,
    // renamed over it). On failure the old file (if any) is untouched, the temporary removed,
    // the error logged (saying whether an earlier file is still there), and false returned; a
    // name held by something other than a regular file (a directory, a link) is refused.
    bool WriteTextAtomic(std::string_view name, std::string_view text) const;
    // What holds the name when it is not a regular file ("it is a directory, not a regular
    // file"); empty when it is one, or nothing is there.
    std::string NotAFile(std::string_view name) const;
    bool Remove(std::string_view name) const;
    // Copies the file to "<name>.<tag>-<n>" with the first n (from 1) not yet taken; returns
    // the copy's name, or nothing (logged) when the copy failed.
    std::optional<std::string> CopyAside(std::string_view name, std::string_view tag) const;
    // Renames the file to "<name>.<tag>-<yyyyMMdd-HHmmss>" of the given moment (with "-<n>"
    // from 2 on when that name is taken), so nothing is ever written over it; returns the new
    // name, or nothing (logged) when the rename failed.
    std::optional<std::string> MoveAside(std::string_view name, std::string_view tag,
                                         DateTime stamp) const;
    // The full path of a name; nothing for names that leave the directory ("..", absolute drive).
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;
    FileSystem& files() const { return *files_; }

  private:
    std::filesystem::path root_;
    std::shared_ptr<FileSystem> files_;
};

}  // namespace engine
