/*
 * Walks a dotted name one context at a time, subscribing to each member it meets. A change in the
 * last member only calls the handler; a change further up walks the whole path again.
 */
#include "engine/binding/PathBinding.h"

#include <string_view>

namespace engine {

void PathBinding::Bind(std::shared_ptr<Context> root, std::string path, Handler handler) {
    Unbind();
    root_ = std::move(root);
    path_ = std::move(path);
    handler_ = std::move(handler);
    Resolve();
}

// Release comes before the root is dropped, because the first watched member belongs to the root.
void PathBinding::Unbind() {
    Release();
    root_.reset();
    handler_ = nullptr;
}

void PathBinding::Release() {
    for (const Watch& w : watches_) w.member->OnAnyChange.Unsubscribe(w.token);
    watches_.clear();
    target_ = nullptr;
    held_.clear();  // last: the members above live in these contexts
}

void PathBinding::Resolve() {
    // Keep the old chain alive until the new one is in place: a handler may be running on it.
    auto oldHeld = std::move(held_);
    Release();
    Context* ctx = root_.get();
    std::string_view rest = path_;
    while (ctx) {
        const auto dot = rest.find('.');
        BindableBase* member = ctx->Find(rest.substr(0, dot));
        if (!member) break;
        if (dot == std::string_view::npos) {
            target_ = member;
            watches_.push_back({member, member->OnAnyChange.Subscribe([this] {
                                    if (handler_) handler_(target_);
                                })});
            break;
        }
        // Watching before looking at the child lets an empty slot recover: for "Player.CoinView"
        // with no Player yet, the handler gets null, and setting Player later resolves again.
        watches_.push_back({member, member->OnAnyChange.Subscribe([this] { Resolve(); })});
        auto child = member->SharedContext();
        ctx = child.get();
        if (child) held_.push_back(std::move(child));
        rest = rest.substr(dot + 1);
    }
    if (handler_) handler_(target_);
}

// The pointer refers to the property's own string, so it is valid only while that property lives.
const std::string* AsStringProperty(BindableBase* member) {
    auto* p = dynamic_cast<Property<std::string>*>(member);
    return p ? &p->Get() : nullptr;
}

}  // namespace engine
