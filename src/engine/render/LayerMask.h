#pragma once
// Which collider layers a ray cast or point test looks at, by layer name ("Default", "UI", ...).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LayerMask {
  public:
    // Every layer.
    static LayerMask Everything() { return LayerMask(true, {}); }
    static LayerMask Nothing() { return LayerMask(false, {}); }
    // Only the named layers.
    static LayerMask GetMask(std::initializer_list<std::string_view> names) {
        std::vector<std::string> v;
        for (auto n : names) v.emplace_back(n);
        return LayerMask(false, std::move(v));
    }
    // Every layer but the named ones.
    static LayerMask AllBut(std::initializer_list<std::string_view> names) {
        std::vector<std::string> v;
        for (auto n : names) v.emplace_back(n);
        return LayerMask(true, std::move(v));
    }

    bool Contains(std::string_view layer) const {
        bool listed = false;
        for (const auto& n : names_)
            if (n == layer) listed = true;
        return inverted_ ? !listed : listed;
    }

  private:
    LayerMask(bool inverted, std::vector<std::string> names)
        : inverted_(inverted), names_(std::move(names)) {}
    bool inverted_;  // true: the names are the excluded layers
    std::vector<std::string> names_;
};

}  // namespace engine
