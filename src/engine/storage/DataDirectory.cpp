/*
 * Maps names to paths under one root directory and works on the files there. PathOf is the gate:
 * the methods that take a name pass it through PathOf first and give up when that returns nothing.
 * Writes go through WriteFileAtomic, while CopyAside and MoveAside first look for a numbered name
 * that is still free. Failed reads, writes, copies and moves are logged with a reason and come
 * back as false or nothing.
 */
#include "engine/storage/DataDirectory.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;

// A null `files` falls back to the machine's own. Failing to create the root is only logged, so
// the object exists either way and later writes report their own errors.
DataDirectory::DataDirectory(fs::path root, std::shared_ptr<FileSystem> files)
    : root_(std::move(root)), files_(files ? std::move(files) : FileSystem::Real()) {
    if (!files_->CreateDirectories(root_))
        Log::Error("DataDirectory: cannot create \"" + root_.string() +
                   "\": " + std::strerror(errno));
}

// Leading slashes have to go first: joining an absolute path such as "/main.txt" to root_ would
// replace root_ altogether. A ".." is refused as a whole part wherever it stands, so "a/../b"
// gives nothing while "a..b" passes.
std::optional<fs::path> DataDirectory::PathOf(std::string_view name) const {
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    fs::path rel(name);
    if (name.empty() || rel.has_root_name()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return root_ / rel;
}

bool DataDirectory::Exists(std::string_view name) const {
    auto p = PathOf(name);
    return p && files_->IsFile(*p);
}

std::optional<std::string> DataDirectory::ReadText(std::string_view name) const {
    auto p = PathOf(name);
    if (!p) {
        Log::Error("DataDirectory: \"" + std::string(name) +
                   "\" is not a name inside the data directory");
        return std::nullopt;
    }
    // A directory or a link at this name also ends here, unlogged, just like a missing file.
    if (!files_->IsFile(*p)) return std::nullopt;
    auto text = files_->ReadFile(*p);
    if (!text)
        Log::Error("DataDirectory: cannot read \"" + p->string() + "\": " + std::strerror(errno));
    return text;
}

bool DataDirectory::WriteTextAtomic(std::string_view name, std::string_view text) const {
    auto target = PathOf(name);
    if (!target) {
        Log::Error("DataDirectory: \"" + std::string(name) +
                   "\" is not a name inside the data directory");
        return false;
    }
    // Taken before the write, and used only for the wording of the error message.
    const bool hadFile = files_->IsFile(*target);
    AtomicWriteError error;
    if (WriteFileAtomic(*files_, *target, text, &error)) return true;
    if (error.refused) {
        Log::Error("DataDirectory: not writing \"" + target->string() + "\": " + error.reason +
                   "; nothing is saved");
        return false;
    }
    Log::Error("DataDirectory: writing \"" + target->string() + "\" failed at " + error.step +
               ": " + error.reason +
               (hadFile ? "; the previous file is kept"
                        : "; there was no file before, so nothing is saved"));
    return false;
}

// Empty also for a name PathOf turns down, so an empty answer does not show that the name can be
// written.
std::string DataDirectory::NotAFile(std::string_view name) const {
    auto p = PathOf(name);
    return p ? NotAReplaceableFile(*p) : std::string();
}

bool DataDirectory::Remove(std::string_view name) const {
    auto p = PathOf(name);
    return p && files_->Remove(*p);
}

std::optional<std::string> DataDirectory::CopyAside(std::string_view name,
                                                    std::string_view tag) const {
    auto src = PathOf(name);
    if (!src) return std::nullopt;
    std::string base(name);
    while (!base.empty() && base.front() == '/') base.erase(0, 1);
    // With copies 1 and 2 present, "main.txt" and the tag "bad" give "main.txt.bad-3". The number
    // of a deleted copy is used again, so a higher number need not mean a later copy.
    for (int n = 1; n < 100000; ++n) {
        std::string copyName = base + "." + std::string(tag) + "-" + std::to_string(n);
        auto dst = PathOf(copyName);
        // Never overwrite an earlier copy, nor anything else that holds the name (a link that
        // points nowhere counts: the copy would go where it points).
        if (files_->Exists(*dst)) continue;
        auto text = files_->ReadFile(*src);
        // Both calls leave their reason in errno, which the message below reads.
        if (!text || !WriteFileAtomic(*files_, *dst, *text)) {
            Log::Error("DataDirectory: cannot copy \"" + src->string() +
                       "\" aside: " + std::strerror(errno));
            return std::nullopt;
        }
        return copyName;
    }
    Log::Error("DataDirectory: too many copies of \"" + src->string() + "\" aside already");
    return std::nullopt;
}

std::optional<std::string> DataDirectory::MoveAside(std::string_view name, std::string_view tag,
                                                    DateTime stamp) const {
    auto src = PathOf(name);
    if (!src) return std::nullopt;
    std::string base(name);
    while (!base.empty() && base.front() == '/') base.erase(0, 1);
    // floor rounds down even for moments before the epoch, so the time of day left over is never
    // negative.
    const auto day = std::chrono::floor<std::chrono::days>(stamp);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss hms{std::chrono::floor<std::chrono::seconds>(stamp - day)};
    char when[32];
    std::snprintf(when, sizeof when, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    const std::string stem = base + "." + std::string(tag) + "-" + when;
    for (int n = 1; n < 100000; ++n) {
        // n = 1 tries the bare stem and n = 2 the stem with "-2", so two moves within the same
        // second get different names.
        const std::string asideName = n == 1 ? stem : stem + "-" + std::to_string(n);
        auto dst = PathOf(asideName);
        if (files_->Exists(*dst)) continue;  // never overwrite an earlier one
        // A rename replaces whatever file holds the new name, hence the check above. The content
        // is not read, so a file that ReadText cannot read can still be moved.
        if (!files_->Rename(*src, *dst)) {
            Log::Error("DataDirectory: cannot move \"" + src->string() +
                       "\" aside: " + std::strerror(errno));
            return std::nullopt;
        }
        files_->SyncDirectory(root_);
        return asideName;
    }
    Log::Error("DataDirectory: too many files aside as \"" + stem + "\" already");
    return std::nullopt;
}

}  // namespace engine
