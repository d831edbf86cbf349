#pragma once
// The language choice: one SelectLanguageBtn per language of the game, each captioned with the
// language's name for itself.
#include "game/ui/BaseControlInformer.h"

namespace game {

class SelectLanguageControl : public BaseControlInformer {
  public:
    std::vector<std::pair<std::string, const engine::LabelWidget*>> NamedLabels() const override {
        return {{"Title", Title}};
    }

    const engine::LabelWidget* Title = nullptr;  // scene value
};

}  // namespace game
