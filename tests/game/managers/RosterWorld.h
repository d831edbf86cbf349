#pragma once
// The whole game (city, menu, roster window) on a virtual clock at 30 frames a second, with a
// tutorial that counts the hires it hears of.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/city/CityController.h"
#include "game/core/RootContext.h"
#include "game/economy/PlayerComtext.h"
#include "game/managers/Manager.h"
#include "game/managers/ManagerControl.h"
#include "game/managers/ManagerWindowContext.h"
#include "game/scenes/GameScene.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/Tutorial.h"

namespace rostertest {

struct CountingTutorial : game::Tutorial {
    int hires = 0;
    void OnBuyManager() override { ++hires; }

  protected:
    void Awake() override { Instance = this; }
};

struct RosterWorld {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    CountingTutorial* tutorial = nullptr;

    explicit RosterWorld(bool is3d = false, unsigned long long seed = 7) {
        game::GameSceneOptions options;
        options.is3d = is3d;
        game::BuildGameScene(engine, options);
        // Past the first-run guide, which keeps a new city's manager figures hidden.
        if (game::Tutorial::Instance) game::Tutorial::Instance->Skip();
        tutorial = engine.scene().CreateGameObject("Tutorial")->AddComponent<CountingTutorial>();
        engine.random().Seed(seed);
        engine.AdvanceVirtual(1.0);  // the buildings subscribe to the wallet half a second in
    }
    ~RosterWorld() { engine.scene().Clear(); }

    game::CityController& city() const { return *game::CityController::instance; }
    game::Floor& floor(int id) const { return *city().Floors.at(static_cast<std::size_t>(id - 1)); }
    game::PlayerComtext& wallet() const { return *game::PlayerComtext::instance; }
    game::MainMenuController& menu() const { return *game::MainMenuController::Instance; }
    game::ManagerWindowContext& roster() const {
        return *game::RootContext::Instance->ManagerWindow.Get();
    }
    game::ManagerControl& control() const { return *game::ManagerControl::Instance(); }
    // Every building's figure: the bank, the warehouse, then the floors.
    std::vector<game::Manager*> Figures() const {
        std::vector<game::Manager*> out{city().Bank->manager, city().Storage->manager};
        for (auto* f : city().Floors) out.push_back(f->manager);
        return out;
    }

    // The figure tapped: the roster opens for its building.
    void Open(game::Manager& figure) {
        figure.OnClick();
        Frames(1);
    }
    // A hire with exactly the coins it costs.
    void HirePaid() {
        wallet().SetCoins(roster().price);
        roster().BuyManager();
    }
    void Frames(int n) { engine.AdvanceVirtual(n / 30.0); }
    void Advance(double seconds) { engine.AdvanceVirtual(seconds); }
};

}  // namespace rostertest
