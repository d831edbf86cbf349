#pragma once
// The rating prompt's button: remembers that the player rated ("IsSetRaiting" 1, so the prompt
// never comes again), goes one window back and opens the game's store page with the platform's
// opener (an address, never a command line).
#include <memory>
#include <string>

#include "engine/app/ApplicationSettings.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"

namespace engine {
class SettingsStore;
}

namespace game {

class SetRaitingBtn : public engine::Component, public engine::Injectable {
  public:
    // The game's page in the app store.
    static std::string GetLinck();
    void OnClick();

    void Inject(engine::Container& container) override;
    bool HasFrameHooks() const override { return false; }

  protected:
    void Awake() override { RequestInjection(); }

  private:
    std::shared_ptr<engine::SettingsStore> settings_;
    std::shared_ptr<engine::ApplicationSettings> appSettings_;
};

}  // namespace game
