#pragma once
// Multicast callbacks and the TryCall helper: every change event and timer callback of the
// game is raised through TryCall, so a missing listener is never an error.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    // Returns a token for Unsubscribe; lasting listeners simply never unsubscribe.
    std::uint32_t Subscribe(Handler h) {
        handlers_.push_back({++lastToken_, std::move(h)});
        return lastToken_;
    }
    Event& operator+=(Handler h) {
        Subscribe(std::move(h));
        return *this;
    }
    void Unsubscribe(std::uint32_t token) {
        std::erase_if(handlers_, [token](const Slot& s) { return s.token == token; });
    }
    // Listeners added while raising join the next raise; a snapshot is walked.
    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        for (auto& s : snapshot) s.fn(args...);
    }
    bool Empty() const { return handlers_.empty(); }
    std::size_t Count() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

  private:
    struct Slot {
        std::uint32_t token;
        Handler fn;
    };
    std::vector<Slot> handlers_;
    std::uint32_t lastToken_ = 0;
};

template <typename F, typename... Args>
inline void TryCall(const F& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

template <typename... EArgs, typename... Args>
inline void TryCall(const Event<EArgs...>& ev, Args&&... args) {
    ev.Raise(std::forward<Args>(args)...);
}

}  // namespace engine
