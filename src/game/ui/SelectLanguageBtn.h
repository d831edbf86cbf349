#pragma once
// One language's button: the localisation table switches to the language (the choice is kept),
// every text on the screen follows, and the menu goes one window back. The language is named
// by `Language` in the platform's list, or by `other` when the list does not have it (Language
// is then the list's catch-all, as for Hindi).
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/ui/SystemLanguage.h"

namespace engine {
class Localization;
}

namespace game {

class SelectLanguageBtn : public engine::Component, public engine::Injectable {
  public:
    engine::SystemLanguage Language = engine::SystemLanguage::Unknown;
    std::string other;

    // The name the table is switched to.
    std::string LanguageName() const;
    void OnClick();

    void Inject(engine::Container& container) override;
    bool HasFrameHooks() const override { return false; }

  protected:
    void Awake() override { RequestInjection(); }

  private:
    std::shared_ptr<engine::Localization> localization_;
};

}  // namespace game
