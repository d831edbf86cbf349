/*
 * Rebuilds the running game's scene, either to change between 2D and 3D or to pick up replaced
 * save files. A switch copies the live state out through the game's static instances into a
 * KeptGame, clears the scene, starts the game anew and writes the copy into the new instances. The
 * copy has to be taken before the scene is cleared and can go back only once StartGame has
 * returned. A reload skips both copy steps.
 */
#include "app/PresentationSwitch.h"

#include <algorithm>

#include "game/buildings/BankBuilding.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/city/CityController.h"
#include "game/city/TimerBuilding.h"
#include "game/config/Configs.h"
#include "game/core/ICooldownItem.h"
#include "game/economy/PlayerComtext.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/SaveTransferControl.h"
#include "game/ui/Tutorial.h"

namespace app {

// A part of the game that does not exist leaves its fields at the KeptGame defaults; an empty
// floor list or an unset site makes RestoreGame skip that step.
KeptGame KeepGame() {
    KeptGame kept;
    if (const auto* wallet = game::PlayerComtext::instance) {
        kept.coins = wallet->CoinsCount;
        kept.dollars = wallet->DollarCount;
    }
    if (const auto* city = game::CityController::instance) {
        if (city->Bank) kept.bankLevel = city->Bank->level;
        if (city->Storage) kept.storageLevel = city->Storage->level;
        for (const game::Floor* f : city->Floors) kept.floorLevels.push_back(f->level);
        engine::GameObject* siteObject = city->TimerBuildingObject();
        // At least one second is kept: a site with 0.2 seconds left comes back with 1, so the new
        // scene is never asked for a timer of zero or less.
        if (auto* site = siteObject ? siteObject->GetComponentInChildren<game::TimerBuilding>(true)
                                    : nullptr;
            site && site->cooldownItem)
            kept.siteSecondsLeft = std::max(site->cooldownItem->GetTimeLeft(), 1.0f);
        // Boost and BoostCooldowns are parallel lists; the shorter one bounds the walk, and a chip
        // without a cooldown is not kept.
        if (const game::BankBuilding* bank = city->Bank)
            for (std::size_t i = 0; i < bank->Boost.size() && i < bank->BoostCooldowns.size(); ++i)
                if (bank->BoostCooldowns[i])
                    kept.chips.emplace_back(bank->Boost[i].Id,
                                            bank->BoostCooldowns[i]->GetTimeLeft());
    }
    if (const auto* guide = game::Tutorial::Instance)
        kept.guideOver = guide->currentState == game::Tutorial::State::finish;
    if (const auto* menu = game::MainMenuController::Instance)
        kept.settingsOpen = std::find(menu->StackCall.begin(), menu->StackCall.end(),
                                      game::MainMenuState::Settings) != menu->StackCall.end();
    return kept;
}

void RestoreGame(const KeptGame& kept) {
    if (auto* city = game::CityController::instance) {
        // Floors come first, because the levels below are put back by index into them. With 1
        // floor in the new city and 4 kept, CreateFloor runs three times; the size check ends the
        // loop when a call adds nothing, which would otherwise repeat forever.
        while (city->Floors.size() < kept.floorLevels.size()) {
            const std::size_t before = city->Floors.size();
            city->CreateFloor();
            if (city->Floors.size() == before) break;  // the template failed: logged
        }
        // Levels are only raised: a floor that already started at the kept level or above is left
        // alone.
        for (std::size_t i = 0; i < city->Floors.size() && i < kept.floorLevels.size(); ++i)
            if (kept.floorLevels[i] > city->Floors[i]->level)
                city->Floors[i]->SetLvl(kept.floorLevels[i]);
        if (city->Storage && kept.storageLevel > city->Storage->level)
            city->Storage->SetLvl(kept.storageLevel);
        if (city->Bank && kept.bankLevel > city->Bank->level) city->Bank->SetLvl(kept.bankLevel);
        if (kept.siteSecondsLeft) city->CreateTimerBuilding(*kept.siteSecondsLeft);
        // Chips go back by catalogue id with the seconds they had left. One that had run out, or
        // whose id FindChip does not know, is dropped.
        if (city->Bank)
            for (const auto& [id, left] : kept.chips)
                if (const game::ConfigChips* chip = game::Configs::FindChip(id); chip && left > 0)
                    city->Bank->AddBoost(*chip, left);
    }
    // The balances are set after the floor and level calls, so the result does not depend on
    // whether those touch the wallet.
    if (auto* wallet = game::PlayerComtext::instance) {
        wallet->SetCoins(kept.coins);
        wallet->SetDollar(kept.dollars);
    }
    // The start worked the guide's step out from the fresh city; the city is the kept one now.
    if (auto* guide = game::Tutorial::Instance) {
        if (kept.guideOver)
            guide->Skip();
        else
            guide->OnLoad();
    }
    if (kept.settingsOpen && game::MainMenuController::Instance)
        game::MainMenuController::Instance->ChangeState(game::MainMenuState::Settings, true, true);
}

game::GameContext& SwitchPresentation(engine::Engine& engine, GameStartOptions options, bool is3d) {
    const KeptGame kept = KeepGame();
    // Leaving the scene is leaving the app for a moment: the game saves.
    if (!engine.paused()) engine.SetPaused(true);
    engine.scene().Clear();
    // Back before the new scene exists, so its objects start awake, not resumed.
    engine.SetPaused(false);
    options.is3d = is3d;
    // The options came by value, so the caller's own keep their countStart for later.
    options.countStart = false;
    game::GameContext& context = StartGame(engine, options);
    RestoreGame(kept);
    return context;
}

game::GameContext& ReloadGame(engine::Engine& engine, GameStartOptions options) {
    engine.scene().Clear();
    options.countStart = false;
    game::GameContext& context = StartGame(engine, options);
    // The message needs the new scene's menu, so it has to wait until StartGame has built it.
    if (auto* menu = game::MainMenuController::Instance)
        menu->ShowMessageKey(game::SaveTransferControl::kLoaded);
    return context;
}

}  // namespace app
