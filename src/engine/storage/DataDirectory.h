#pragma once
// The app's private data directory: text files read whole and replaced atomically, so a crash
// or a full disk during a write leaves the previous file intact, and nothing outside the
// directory is ever written through a link planted in it.
// Names are relative to the directory; a leading "/" is accepted ("/main.txt").
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataDirectory {
  public:
    // The directory is created when missing.
    explicit DataDirectory(std::filesystem::path root);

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
    // The full path of a name; nothing for names that leave the directory ("..", absolute drive).
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

  private:
    std::filesystem::path root_;
};

}  // namespace engine
