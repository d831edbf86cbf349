#pragma once
// A whole game started as the app starts it (the house ads and the local social profile bound),
// on a virtual clock, pressed through its buttons as a player's taps press them.
#include <memory>
#include <string>

#include "app/GameStart.h"
#include "app/SimGame.h"
#include "app/UiButtons.h"
#include "engine/Engine.h"
#include "engine/app/ApplicationSettings.h"
#include "engine/ui/Widget.h"
#include "game/buildings/BankBuilding.h"
#include "game/city/CityController.h"
#include "game/core/GameContext.h"
#include "game/economy/PlayerComtext.h"
#include "game/monetisation/AdManager.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/Tutorial.h"
#include "sdk/HouseAds.h"

namespace servicestest {

struct ServicesWorld {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    std::shared_ptr<engine::ApplicationSettings> app =
        std::make_shared<engine::ApplicationSettings>();
    game::GameContext* context = nullptr;

    explicit ServicesWorld(app::GameStartOptions options = {}) {
        options.appSettings = app;
        context = &app::StartGame(engine, options);
        // Past the first-run guide, which hides the video button until it is over.
        if (game::Tutorial::Instance) game::Tutorial::Instance->Skip();
    }

    void Seconds(double s) { engine.AdvanceVirtual(s); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.AdvanceVirtual(1.0 / 30.0);
    }
    // Empty on success, else why the button cannot be pressed.
    std::string Press(const std::string& name) { return app::UiButtons::Press(engine, name); }

    game::PlayerComtext& wallet() const { return *game::PlayerComtext::instance; }
    game::MainMenuController& menu() const { return *game::MainMenuController::Instance; }
    game::BankBuilding& bank() const { return *game::CityController::instance->Bank; }
    // The house video; null before the ads' start-up routine has run.
    sdk::HouseRewardedVideo* video() const {
        const game::AdManager* ads = game::AdManager::Instance;
        auto* house = ads ? dynamic_cast<sdk::HouseAds*>(ads->Ads.get()) : nullptr;
        return house ? house->video() : nullptr;
    }
    int ChipsWithId(int id) const {
        int n = 0;
        for (const auto& chip : bank().Boost) n += chip.Id == id;
        return n;
    }
    const std::string& Text(const engine::LabelWidget* label) const { return label->text; }
};

}  // namespace servicestest
