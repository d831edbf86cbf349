#pragma once
// The question about the advertising experience (menu state AdExperience): a yes and a no
// button, each storing the answer under "AdExperience" with an analytics event.
#include "game/ui/BaseControlInformer.h"

namespace game {

class AdExperienceControl : public BaseControlInformer {
  public:
    std::vector<std::pair<std::string, const engine::LabelWidget*>> NamedLabels() const override {
        return {{"Title", Title}, {"Text", Text}};
    }

    // Scene values.
    const engine::LabelWidget* Title = nullptr;
    const engine::LabelWidget* Text = nullptr;
};

}  // namespace game
