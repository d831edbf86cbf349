#pragma once
// The components one frame pass visits, in creation order. Walked in place: an addition waits
// in a side list and a removal leaves a hole, both until Settle, which the scene calls only
// between passes. So a pass needs no copy of its list, and steady frames allocate nothing (the
// vectors keep their capacity).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class PassList {
  public:
    struct Entry {
        std::uint64_t order;
        Component* component;  // null: removed since the last Settle
    };

    void Add(Component& c, std::uint64_t order) {
        pending_.push_back({order, &c});
        ++size_;
    }
    // A component not in the list is ignored. While the list is walked the entry stays (the
    // walk skips what is no longer live) and goes at the walk's end.
    void Remove(Component& c, std::uint64_t order) {
        for (auto p = pending_.rbegin(); p != pending_.rend(); ++p)
            if (p->component == &c) {
                pending_.erase(std::next(p).base());
                --size_;
                return;
            }
        auto it = std::lower_bound(entries_.begin(), entries_.end(), order,
                                   [](const Entry& e, std::uint64_t o) { return e.order < o; });
        if (it == entries_.end() || it->order != order || it->component != &c) return;
        --size_;
        if (walking_)
            removed_.push_back(*it);
        else
            it->component = nullptr;
        ++holes_;
    }
    // Between these the entries do not move; EndWalk applies what changed meanwhile.
    const std::vector<Entry>& BeginWalk() {
        Settle();
        walking_ = true;
        return entries_;
    }
    void EndWalk() {
        walking_ = false;
        for (const Entry& r : removed_) {
            auto it = std::lower_bound(entries_.begin(), entries_.end(), r.order,
                                       [](const Entry& e, std::uint64_t o) { return e.order < o; });
            if (it != entries_.end() && it->component == r.component) it->component = nullptr;
        }
        removed_.clear();
        Settle();
    }
    // Merges the additions in by creation order and closes the holes.
    void Settle() {
        if (pending_.empty() && holes_ == 0) return;
        std::sort(pending_.begin(), pending_.end(),
                  [](const Entry& a, const Entry& b) { return a.order < b.order; });
        if (holes_ == 0 && (entries_.empty() || pending_.front().order > entries_.back().order)) {
            // Only components newer than all listed: the usual case, an append.
            entries_.insert(entries_.end(), pending_.begin(), pending_.end());
            pending_.clear();
            return;
        }
        if (pending_.empty()) {
            std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
            holes_ = 0;
            return;
        }
        merged_.clear();
        merged_.reserve(size_);
        auto p = pending_.begin();
        for (const Entry& e : entries_) {
            if (!e.component) continue;
            for (; p != pending_.end() && p->order < e.order; ++p) merged_.push_back(*p);
            merged_.push_back(e);
        }
        merged_.insert(merged_.end(), p, pending_.end());
        entries_.swap(merged_);
        pending_.clear();
        holes_ = 0;
    }
    // Members, pending additions included.
    std::size_t size() const { return size_; }

  private:
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    std::vector<Entry> merged_;
    std::vector<Entry> removed_;  // during a walk
    std::size_t holes_ = 0;
    bool walking_ = false;
    std::size_t size_ = 0;
};

}  // namespace engine
