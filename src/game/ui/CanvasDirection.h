#pragma once
// Lays its object's canvas out right to left while the language reads that way (Arabic), and
// left to right otherwise, again at every language change.
#include "game/ui/LanguageFollower.h"

namespace game {

class CanvasDirection : public LanguageFollower {
  public:
    void Refresh() override;
};

}  // namespace game
