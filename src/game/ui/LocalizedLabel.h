#pragma once
// Shows the localised text of a key in its object's LabelWidget (or, in the world, its Label),
// again at every language change.
#include <string>
#include <utility>

#include "game/ui/LanguageFollower.h"

namespace game {

class LocalizedLabel : public LanguageFollower {
  public:
    explicit LocalizedLabel(std::string key) : key(std::move(key)) {}

    std::string key;
    void Refresh() override;
};

}  // namespace game
