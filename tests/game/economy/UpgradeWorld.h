/*
 * Sets up the game for the upgrade window's tests and reaches its parts through the game's global
 * instances. The constructor builds the scene and lets a second pass, after which the wallet can
 * be changed and the buildings hear of it. Open then presses a building's button and runs one
 * frame, so labels can be read at once. Because the accessors read global instances, they lead to
 * the game that holds these at the moment of the call.
 */
#pragma once
// A whole game (city, menu, windows) on a virtual clock, with the upgrade window at hand and
// the analytics events kept in memory.
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/city/CityController.h"
#include "game/config/Configs.h"
#include "game/economy/OpenUpgrateBtn.h"
#include "game/economy/PlayerComtext.h"
#include "game/economy/UpgradeFloorControl.h"
#include "game/scenes/GameScene.h"
#include "game/services/IAnalytics.h"
#include "game/ui/MainMenuController.h"

namespace upgradetest {

struct RecordingAnalytics : game::IAnalytics {
    std::vector<std::pair<std::string, int>> events;  // name, level (-1 without one)
    // The name is copied into a string, because a string_view does not own its text.
    void LogEvent(std::string_view name) override { events.emplace_back(std::string(name), -1); }
    void LogEvent(std::string_view name, std::string_view, int value) override {
        events.emplace_back(std::string(name), value);
    }
};

struct UpgradeWorld {
    // Must stay above the engine: members are built in order of declaration, and the engine takes
    // this clock.
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    bool is3d;

    explicit UpgradeWorld(bool threeD = false) : is3d(threeD) {
        game::GameSceneOptions options;
        options.is3d = is3d;
        options.analytics = analytics;
        game::BuildGameScene(engine, options);
        engine.AdvanceVirtual(1.0);  // the buildings subscribe to the wallet half a second in
    }

    game::CityController& city() const { return *game::CityController::instance; }
    // Floor ids start at 1 and the list at 0.
    game::Floor& floor(int id) const { return *city().Floors.at(static_cast<std::size_t>(id - 1)); }
    game::PlayerComtext& wallet() const { return *game::PlayerComtext::instance; }
    game::MainMenuController& menu() const { return *game::MainMenuController::Instance; }
    game::UpgradeFloorControl& window() const {
        return *dynamic_cast<game::UpgradeFloorControl*>(
            menu().GetInformer(game::MainMenuState::UpgradeFloor));
    }
    // The building's open button, pressed as a tap would.
    void Open(engine::Component& building) {
        building.gameObject().GetComponentInChildren<game::OpenUpgrateBtn>(true)->OnClick();
        engine.AdvanceVirtual(1.0 / 30);
    }
    const std::string& Text(engine::LabelWidget* label) const { return label->text; }
    // Names of the sounds played so far, oldest first, so back() is the latest. Looping clips are
    // left out, and with an audio device of another type the list is empty.
    std::vector<std::string> Cues() {
        std::vector<std::string> out;
        if (auto* d = dynamic_cast<engine::NullAudioDevice*>(&engine.audio()))
            for (const auto& r : d->history())
                if (!r.loop) out.push_back(r.clip);
        return out;
    }
};

}  // namespace upgradetest
