#pragma once
// Follows a binding name ("Player.CoinView") under a root context: finds the member it names
// and reports it, again whenever its value changes and whenever a variable context on the
// way gets a new child (the wallet is created after the windows that show it).
//
// The binding holds the contexts it walks through, so everything it listens to lives until it
// lets go; a widget can bind, outlive the view-model root and unbind safely.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/binding/Property.h"

namespace engine {

class PathBinding {
  public:
    // The member the path names, or null while it does not resolve.
    using Handler = std::function<void(BindableBase*)>;

    PathBinding() = default;
    ~PathBinding() { Unbind(); }
    PathBinding(const PathBinding&) = delete;
    PathBinding& operator=(const PathBinding&) = delete;

    // Replaces any earlier binding; the handler runs now and at every change.
    void Bind(std::shared_ptr<Context> root, std::string path, Handler handler);
    void Unbind();

    BindableBase* target() const { return target_; }
    const std::string& path() const { return path_; }

  private:
    struct Watch {
        BindableBase* member;
        std::uint32_t token;
    };
    void Resolve();
    void Release();

    std::shared_ptr<Context> root_;
    std::vector<std::shared_ptr<Context>> held_;  // the child contexts on the way
    std::vector<Watch> watches_;
    BindableBase* target_ = nullptr;
    std::string path_;
    Handler handler_;
};

// The text of a string property; null for a member of another kind (or none).
const std::string* AsStringProperty(BindableBase* member);

}  // namespace engine
