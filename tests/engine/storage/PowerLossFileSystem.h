#pragma once
// An in-memory file layer that models what a power cut leaves on a disk: a file's data is
// durable once the file is synced, a directory's entries (creations, renames, removals) once
// the directory is synced. At the cut, each write not yet durable is lost or kept at random,
// the directory changes independently of each other (so a later one may survive an earlier
// one: a reordering), and lost data in the middle of a file reads as zeros. Every operation
// after the cut fails with EIO until Restore().
#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/FileSystem.h"

namespace testing_fs {

class PowerLossFileSystem final : public engine::FileSystem {
  public:
    explicit PowerLossFileSystem(std::uint64_t seed) : random_(seed) {}

    // The power goes just before the operation after `operations` more of them.
    void CutPowerAfter(int operations) { cutIn_ = operations; }
    // The power is back: the disk is as the cut left it.
    void Restore() {
        cutIn_ = -1;
        off_ = false;
    }
    bool off() const { return off_; }
    // Operations made since the start (failed ones after a cut not counted).
    int operations() const { return operations_; }
    // The durable text of a file, for tests that look at the disk itself.
    std::optional<std::string> Peek(const std::string& path) const {
        auto it = live_.find(path);
        if (it == live_.end()) return std::nullopt;
        return inodes_.at(it->second).data;
    }
    void Poke(const std::string& path, const std::string& text) {
        const int inode = NewInode();
        inodes_[inode].data = inodes_[inode].durable = text;
        live_[path] = durable_[path] = inode;
    }

    std::optional<std::string> ReadFile(const std::filesystem::path& path) override {
        if (!Step()) return std::nullopt;
        auto it = live_.find(path.string());
        if (it == live_.end()) {
            errno = ENOENT;
            return std::nullopt;
        }
        return inodes_[it->second].data;
    }
    bool IsFile(const std::filesystem::path& path) override {
        return Step() && live_.count(path.string()) > 0;
    }
    bool Exists(const std::filesystem::path& path) override {
        return Step() && live_.count(path.string()) > 0;
    }
    int Create(const std::filesystem::path& path) override {
        if (!Step()) return -1;
        const int inode = NewInode();
        live_[path.string()] = inode;
        pending_.push_back({Op::Link, path.string(), {}, inode});
        return inode;
    }
    bool Write(int file, std::string_view data) override {
        if (!Step()) return false;
        Inode& n = inodes_[file];
        n.data += data;
        n.unsynced.emplace_back(data);
        return true;
    }
    bool Sync(int file) override {
        if (!Step()) return false;
        Inode& n = inodes_[file];
        n.durable = n.data;
        n.unsynced.clear();
        return true;
    }
    bool Close(int) override { return Step(); }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (!Step()) return false;
        auto it = live_.find(from.string());
        if (it == live_.end()) {
            errno = ENOENT;
            return false;
        }
        live_[to.string()] = it->second;
        live_.erase(it);
        pending_.push_back({Op::Rename, from.string(), to.string(), 0});
        return true;
    }
    bool SyncDirectory(const std::filesystem::path& dir) override {
        if (!Step()) return false;
        std::vector<Pending> rest;
        for (const Pending& p : pending_) {
            if (std::filesystem::path(p.name).parent_path() == dir)
                Apply(p, durable_);
            else
                rest.push_back(p);
        }
        pending_ = std::move(rest);
        return true;
    }
    bool Remove(const std::filesystem::path& path) override {
        if (!Step()) return false;
        if (!live_.erase(path.string())) {
            errno = ENOENT;
            return false;
        }
        pending_.push_back({Op::Unlink, path.string(), {}, 0});
        return true;
    }
    bool CreateDirectories(const std::filesystem::path&) override { return Step(); }

  private:
    enum class Op { Link, Rename, Unlink };
    struct Pending {
        Op op;
        std::string name, to;
        int inode;
    };
    struct Inode {
        std::string data;     // what a read sees
        std::string durable;  // what survives a cut for sure
        std::vector<std::string> unsynced;
    };

    int NewInode() {
        inodes_[++lastInode_] = {};
        return lastInode_;
    }

    static void Apply(const Pending& p, std::map<std::string, int>& entries) {
        switch (p.op) {
            case Op::Link:
                entries[p.name] = p.inode;
                break;
            case Op::Rename: {
                auto it = entries.find(p.name);
                if (it == entries.end()) break;  // its creation was lost
                entries[p.to] = it->second;
                entries.erase(p.name);
                break;
            }
            case Op::Unlink:
                entries.erase(p.name);
                break;
        }
    }

    // Counts the operation; false (EIO) once the power is off.
    bool Step() {
        if (off_) {
            errno = EIO;
            return false;
        }
        if (cutIn_ == 0) {
            Cut();
            errno = EIO;
            return false;
        }
        if (cutIn_ > 0) --cutIn_;
        ++operations_;
        return true;
    }

    void Cut() {
        off_ = true;
        cutIn_ = -1;
        std::bernoulli_distribution coin(0.5);
        for (const Pending& p : pending_)
            if (coin(random_)) Apply(p, durable_);
        pending_.clear();
        for (auto& [id, n] : inodes_) {
            std::string data = n.durable;
            std::string hole;
            for (const std::string& chunk : n.unsynced) {
                if (coin(random_)) {
                    data += hole + chunk;
                    hole.clear();
                } else {
                    hole += std::string(chunk.size(), '\0');
                }
            }
            n.data = n.durable = data;
            n.unsynced.clear();
        }
        live_ = durable_;
    }

    std::mt19937_64 random_;
    std::map<std::string, int> live_, durable_;
    std::map<int, Inode> inodes_;
    std::vector<Pending> pending_;
    int lastInode_ = 0;
    int cutIn_ = -1;
    bool off_ = false;
    int operations_ = 0;
};

}  // namespace testing_fs
