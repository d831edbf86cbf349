#include "engine/storage/DataDirectory.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;

DataDirectory::DataDirectory(fs::path root) : root_(std::move(root)) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) Log::Error("DataDirectory: cannot create \"" + root_.string() + "\": " + ec.message());
}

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
    return ss.str();
}

bool DataDirectory::WriteTextAtomic(std::string_view name, std::string_view text) const {
    auto target = PathOf(name);
    if (!target) {
        Log::Error("DataDirectory: \"" + std::string(name) +
                   "\" is not a name inside the data directory");
        return false;
    }
    std::error_code existsEc;
    const bool hadFile = fs::is_regular_file(fs::symlink_status(*target, existsEc));
    AtomicWriteError error;
    if (WriteFileAtomic(*target, text, &error)) return true;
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

std::string DataDirectory::NotAFile(std::string_view name) const {
    auto p = PathOf(name);
    return p ? NotAReplaceableFile(*p) : std::string();
}

bool DataDirectory::Remove(std::string_view name) const {
    auto p = PathOf(name);
    std::error_code ec;
    return p && fs::remove(*p, ec);
}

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
        // Never overwrite an earlier copy, nor anything else that holds the name (a link that
        // points nowhere counts: the copy would go where it points).
        if (fs::exists(fs::symlink_status(*dst, ec))) continue;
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
